// The ERP client stand-in: a local automation server started by the first
// creation of "Vorn.Application" or "Vorn.Configuration" (see the program's
// server registry). It runs in the environment of its creator, so time
// values are read and written in the creator's time zone.

#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationServer.h"
#include "simulators/erp/StandInApplication.h"
#include "simulators/erp/StandInConfiguration.h"

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    AutomationServer::Options options;
    std::string error;
    if (!AutomationServer::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "erp stand-in: %s\n", error.c_str());
        return 2;
    }
    ::tzset();
    AutomationServer server([](const std::string &progId) -> std::shared_ptr<AutomationObject> {
        if (progId == "Vorn.Configuration")
            return std::make_shared<StandInConfiguration>();
        if (!AutomationRegistry::IsValidProgId(progId))
            return nullptr;
        return std::make_shared<StandInApplication>();
    });
    if (!server.Listen(options, error)) {
        std::fprintf(stderr, "erp stand-in: %s\n", error.c_str());
        return 2;
    }
    return server.Run();
}
