#pragma once

// The planning tables the stand-in's running tasks hold in use in tstables, for the whole
// process: a table stays marked while any task that fills it runs, whichever client started
// it. A task runs at the server whether or not its client still polls it (a planner who
// stopped waiting, a board that was closed): its mark goes when a poll reports the task's
// end, or when the stand-in stops serving, since its tasks stop with it. A server that is
// gone writes no table, so it leaves none marked.

#include <map>
#include <mutex>
#include <string>

class StandInDatabase;

class SyncStandInMarks
{
public:
    static SyncStandInMarks &Instance();

    // One more running task fills table: it is marked in use (the row made when missing).
    void Hold(const std::string &table, StandInDatabase &database);
    // One task of table ended: the mark goes with the last one.
    void Release(const std::string &table, StandInDatabase &database);
    // The stand-in stops serving: every table still held is marked free on database.
    void ReleaseAll(StandInDatabase &database);
    // Whether some running task holds a table (the stand-in then needs a database at its end).
    bool HoldsAny() const;

private:
    static void Write(StandInDatabase &database, const std::string &table, bool inUse);

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_holds;
};
