#pragma once

// One synchronisation as its worker runs it: value copies of the planner's choices and of
// the document's login values, taken on the user-interface thread when the job starts. The
// worker never reads the document itself.

#include <chrono>
#include <string>

struct SyncJob
{
    enum class Kind { Tables, Calendar };

    Kind kind = Kind::Tables;
    // The tables ticked in the Synchronize Planning Data dialog and its two method flags
    // (non-zero means on).
    int serviceExecutionAssignments = 1;
    int serviceOrders = 1;
    int serviceOrderActivities = 1;
    int fullTable = 0;
    int changedData = 1;
    // The engineer of a calendar synchronisation.
    std::string engineer;

    // From the document: where "ZARIRA.INI" lies, and the logon values.
    std::string startDirectory;
    std::string databaseName;
    std::string databaseServerName;
    int company = 0;

    // How long one call on the server may take before the connection is given up.
    std::chrono::milliseconds callTimeout{30000};

    // 2 (changed data) when the changed-data flag is on, else 1 (full table).
    int Method() const { return changedData ? 2 : 1; }
    std::string Name() const;
};

// How a synchronisation ended; the status text shows all but Cancelled.
enum class SyncOutcome { Done, Failed, Timeout, Cancelled };
