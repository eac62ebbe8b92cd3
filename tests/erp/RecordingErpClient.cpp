#include "RecordingErpClient.h"

#include "erp/CErpArgumentList.h"
#include "platform/com/AutomationRegistry.h"

AutomationReply RecordingErpClient::Invoke(const AutomationCall &call, std::chrono::milliseconds)
{
    switch (call.dispId) {
    case 1:
        if (call.kind == InvokeKind::PropertyPut) {
            timeout = call.arguments.at(0).AsInt();
            return AutomationReply::Success();
        }
        return AutomationReply::Success(AutomationValue::FromInt(timeout));
    case 2:
        return AutomationReply::Success(AutomationValue::FromInt(0));
    case 3:
        return AutomationReply::Success(AutomationValue::FromText(returnValue));
    case 4:
        return AutomationReply::Success(AutomationValue::FromText(lastOutputCall));
    case 7:
        timeout = 0; // the next session starts with the client's own time-out
        return AutomationReply::Success();
    case 8: {
        libraries.push_back(call.arguments.at(0).AsText());
        const std::string text = call.arguments.at(1).AsText();
        calls.push_back(text);
        timeoutsDuringCalls.push_back(timeout);
        if (failure != AutomationStatus::Ok && failureCount != 0) {
            if (failureCount > 0)
                --failureCount;
            return AutomationReply::Failure(failure);
        }
        if (!outputCall.empty()) {
            lastOutputCall = outputCall;
        } else {
            // Rebuild the call with the prepared outputs in place.
            const CErpArgumentList tokens(text.c_str());
            std::string rebuilt = tokens.GetToken(0)->Str() + "(";
            const std::size_t open = text.find('(');
            std::string rest = text.substr(open + 1, text.size() - open - 2);
            // Split the original at top-level commas, keeping each argument's own spelling.
            std::vector<std::string> arguments;
            std::string current;
            bool quoted = false;
            for (char c : rest) {
                if (c == '"')
                    quoted = !quoted;
                if (c == ',' && !quoted) {
                    arguments.push_back(current);
                    current.clear();
                } else {
                    current += c;
                }
            }
            arguments.push_back(current);
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                const auto output = outputs.find(static_cast<int>(i));
                rebuilt += (i ? "," : "") + (output != outputs.end() ? output->second : arguments[i]);
            }
            lastOutputCall = rebuilt + ")";
        }
        return AutomationReply::Success(AutomationValue::FromInt(code));
    }
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember);
    }
}

std::shared_ptr<RecordingErpClient> RecordingErpClient::Register()
{
    auto client = std::make_shared<RecordingErpClient>();
    AutomationRegistry::Instance().RegisterInProcess("Test.Recorder", [client] { return client; });
    AutomationRegistry::Instance().RevokeActiveObject("Test.Recorder");
    return client;
}
