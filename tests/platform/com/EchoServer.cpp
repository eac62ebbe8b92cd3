#include "EchoServer.h"

#include "platform/com/AutomationMemberTable.h"
#include "platform/com/AutomationObject.h"
#include "platform/com/AutomationServer.h"

#include <thread>
#include <unistd.h>

namespace {

class EchoObject : public AutomationObject
{
public:
    EchoObject()
    {
        m_members.Add(1, "Echo");
        m_members.Add(2, "Sleep");
        m_members.Add(3, "Die");
        m_members.Add(4, "ProcessId");
        m_members.Add(5, "Fail");
        m_members.Add(6, "Value");
    }

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds) override
    {
        switch (m_members.Resolve(call)) {
        case 1:
            if (call.arguments.size() != 1)
                return AutomationReply::Failure(AutomationStatus::BadArguments);
            return AutomationReply::Success(call.arguments[0]);
        case 2:
            std::this_thread::sleep_for(std::chrono::milliseconds(call.arguments.at(0).AsInt()));
            return AutomationReply::Success(AutomationValue::FromText("slept"));
        case 3:
            ::_exit(3);
        case 4:
            return AutomationReply::Success(AutomationValue::FromInt(::getpid()));
        case 5:
            return AutomationReply::Failure(AutomationStatus::Exception, "asked to fail");
        case 6:
            if (call.kind == InvokeKind::PropertyPut) {
                m_value = call.arguments.at(0);
                return AutomationReply::Success();
            }
            return AutomationReply::Success(m_value);
        default:
            return AutomationReply::Failure(AutomationStatus::UnknownMember);
        }
    }

private:
    AutomationMemberTable m_members;
    AutomationValue m_value;
};

} // namespace

std::shared_ptr<AutomationObject> CreateEchoObject()
{
    return std::make_shared<EchoObject>();
}

int RunEchoServer(int argc, char **argv)
{
    AutomationServer::Options options;
    std::string error;
    if (!AutomationServer::ParseArguments(argc, argv, options, error))
        return 2;
    AutomationServer server([](const std::string &progId) -> std::shared_ptr<AutomationObject> {
        return progId == "Test.Echo" ? CreateEchoObject() : nullptr;
    });
    if (!server.Listen(options, error))
        return 2;
    return server.Run();
}
