// The synchronisation-server stand-in: a local automation server started by the first
// creation of its ProgID (see the program's server registry), or by hand with a TCP port
// for a server on "another machine". When it stops, the tables its running tasks still held
// in use are free again.

#include "platform/com/AutomationServer.h"
#include "simulators/erp/StandInDatabase.h"
#include "simulators/sync/SyncStandIn.h"
#include "simulators/sync/SyncStandInMarks.h"

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    AutomationServer::Options options;
    std::string error;
    if (!AutomationServer::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "sync stand-in: %s\n", error.c_str());
        return 2;
    }
    ::tzset();
    AutomationServer server([](const std::string &progId) -> std::shared_ptr<AutomationObject> {
        if (progId != "Zef.Concordix.SyncServer")
            return nullptr;
        return std::make_shared<SyncStandIn>();
    });
    if (!server.Listen(options, error)) {
        std::fprintf(stderr, "sync stand-in: %s\n", error.c_str());
        return 2;
    }
    const int exitCode = server.Run();
    // The tasks still running stop with the server: the tables they held are free again.
    if (SyncStandInMarks::Instance().HoldsAny()) {
        StandInDatabase database;
        if (database.Open(error))
            SyncStandInMarks::Instance().ReleaseAll(database);
        else
            std::fprintf(stderr, "sync stand-in: %s\n", error.c_str());
    }
    return exitCode;
}
