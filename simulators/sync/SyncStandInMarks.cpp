#include "simulators/sync/SyncStandInMarks.h"

#include "simulators/erp/StandInDatabase.h"

#include <cstdio>
#include <exception>

SyncStandInMarks &SyncStandInMarks::Instance()
{
    static SyncStandInMarks marks;
    return marks;
}

void SyncStandInMarks::Write(StandInDatabase &database, const std::string &table, bool inUse)
{
    try {
        const std::string name = StandInDatabase::Text(table);
        const std::string value = inUse ? "1" : "0";
        if (database.QueryOne("SELECT in_use FROM tstables WHERE tablename = " + name))
            database.Execute("UPDATE tstables SET in_use = " + value + " WHERE tablename = " + name);
        else
            database.Execute("INSERT INTO tstables (tablename, in_use) VALUES (" + name + ", " + value + ")");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "sync stand-in: tstables: %s\n", error.what());
    }
}

void SyncStandInMarks::Hold(const std::string &table, StandInDatabase &database)
{
    // The lock spans the write, so that a release and a hold of one table reach the table
    // in the order they were counted.
    std::lock_guard lock(m_mutex);
    ++m_holds[table];
    Write(database, table, true);
}

void SyncStandInMarks::Release(const std::string &table, StandInDatabase &database)
{
    std::lock_guard lock(m_mutex);
    const auto held = m_holds.find(table);
    if (held == m_holds.end())
        return;
    if (--held->second > 0)
        return;
    m_holds.erase(held);
    Write(database, table, false);
}

void SyncStandInMarks::ReleaseAll(StandInDatabase &database)
{
    std::lock_guard lock(m_mutex);
    for (const auto &[table, count] : m_holds)
        Write(database, table, false);
    m_holds.clear();
}

bool SyncStandInMarks::HoldsAny() const
{
    std::lock_guard lock(m_mutex);
    return !m_holds.empty();
}
