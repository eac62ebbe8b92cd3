#include "tests/support/RefusedWrites.h"

#include <utility>

namespace {

std::string TriggerName(const std::string &table)
{
    return "refuse_inserts_" + table;
}

} // namespace

void RefuseInsertsInto(TestDatabase &database, const std::string &table)
{
    const std::string name = TriggerName(table);
    if (database.Engine() == "sqlite") {
        database.Execute("DROP TRIGGER IF EXISTS " + name);
        database.Execute("CREATE TRIGGER " + name + " BEFORE INSERT ON " + table
                         + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        return;
    }
    database.Execute("CREATE OR REPLACE FUNCTION refuse_inserts() RETURNS trigger AS $$ BEGIN "
                     "RAISE EXCEPTION 'refused'; END; $$ LANGUAGE plpgsql");
    database.Execute("DROP TRIGGER IF EXISTS " + name + " ON " + table);
    database.Execute("CREATE TRIGGER " + name + " BEFORE INSERT ON " + table
                     + " FOR EACH ROW EXECUTE FUNCTION refuse_inserts()");
}

void AllowInsertsInto(TestDatabase &database, const std::string &table)
{
    const std::string name = TriggerName(table);
    database.Execute(database.Engine() == "sqlite" ? "DROP TRIGGER IF EXISTS " + name
                                                   : "DROP TRIGGER IF EXISTS " + name + " ON " + table);
}

void RefuseUpdatesKeeping(TestDatabase &database, const std::string &table, const std::vector<std::string> &columns)
{
    const std::string name = "refuse_updates_" + table;
    const bool sqlite = database.Engine() == "sqlite";
    std::string unchanged;
    for (const std::string &column : columns) {
        unchanged += (unchanged.empty() ? "" : " AND ") + ("NEW." + column)
            + (sqlite ? " IS OLD." : " IS NOT DISTINCT FROM OLD.") + column;
    }
    if (sqlite) {
        database.Execute("DROP TRIGGER IF EXISTS " + name);
        database.Execute("CREATE TRIGGER " + name + " BEFORE UPDATE ON " + table + " WHEN " + unchanged
                         + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        return;
    }
    database.Execute("CREATE OR REPLACE FUNCTION " + name + "() RETURNS trigger AS $$ BEGIN IF " + unchanged
                     + " THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END; $$ LANGUAGE plpgsql");
    database.Execute("DROP TRIGGER IF EXISTS " + name + " ON " + table);
    database.Execute("CREATE TRIGGER " + name + " BEFORE UPDATE ON " + table + " FOR EACH ROW EXECUTE FUNCTION " + name
                     + "()");
}

void AllowUpdatesOf(TestDatabase &database, const std::string &table)
{
    const std::string name = "refuse_updates_" + table;
    database.Execute(database.Engine() == "sqlite" ? "DROP TRIGGER IF EXISTS " + name
                                                   : "DROP TRIGGER IF EXISTS " + name + " ON " + table);
}

ScopedRefusedInserts::ScopedRefusedInserts(TestDatabase &database, std::string table)
    : m_database(database), m_table(std::move(table))
{
    RefuseInsertsInto(m_database, m_table);
}

ScopedRefusedInserts::~ScopedRefusedInserts()
{
    AllowInsertsInto(m_database, m_table);
}
