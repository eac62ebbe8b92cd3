// The scheduling-assistant engine stand-in: a local automation server
// started by the first creation of "ZefAssistant.Engine" (see the program's
// server registry), or started by hand with a TCP port to serve as the
// engine of another machine. It leaves the path of its socket in the runtime
// folder, so that the wizard finds the engine that the board filled.

#include "platform/com/AutomationRuntime.h"
#include "platform/com/AutomationServer.h"
#include "simulators/assistant/AssistantEngineObject.h"
#include "simulators/assistant/AssistantRendezvous.h"

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    AutomationServer::Options options;
    std::string error;
    if (!AutomationServer::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "assistant engine: %s\n", error.c_str());
        return 2;
    }
    ::tzset();
    AutomationServer server([](const std::string &progId) -> std::shared_ptr<AutomationObject> {
        if (progId != "ZefAssistant.Engine")
            return nullptr;
        return std::make_shared<AssistantEngineObject>();
    });
    if (!server.Listen(options, error)) {
        std::fprintf(stderr, "assistant engine: %s\n", error.c_str());
        return 2;
    }
    AssistantRendezvous::Announce(options.socketPath, server.GetTcpPort());
    const int result = server.Run();
    AssistantRendezvous::Withdraw(options.socketPath);
    return result;
}
