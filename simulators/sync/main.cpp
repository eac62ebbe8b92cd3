// The synchronisation-server stand-in: a local automation server started by the first
// creation of its ProgID (see the program's server registry), or by hand with a TCP port
// for a server on "another machine".

#include "platform/com/AutomationServer.h"
#include "simulators/sync/SyncStandIn.h"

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
    return server.Run();
}
