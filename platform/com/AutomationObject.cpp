#include "platform/com/AutomationObject.h"

namespace {

AutomationCall PropertyCall(int dispId, InvokeKind kind)
{
    AutomationCall call;
    call.dispId = dispId;
    call.kind = kind;
    return call;
}

// A scope that cannot be set leaves the call unsent, whatever became of the property call.
AutomationReply NotRun(AutomationReply failure)
{
    if (IsConnectionFailure(failure.status))
        failure.status = AutomationStatus::NotConnected;
    return failure;
}

} // namespace

AutomationReply AutomationObject::InvokeScoped(const AutomationCall &call, const AutomationCallScope &scope,
                                               std::chrono::milliseconds timeout)
{
    std::vector<std::pair<int, AutomationValue>> held;
    auto putBack = [&] {
        // Best effort, last set first: the answer is the call's, whatever the put-back says.
        for (auto entry = held.rbegin(); entry != held.rend(); ++entry) {
            AutomationCall put = PropertyCall(entry->first, InvokeKind::PropertyPut);
            put.arguments.push_back(std::move(entry->second));
            Invoke(put, timeout);
        }
    };
    for (const auto &[dispId, value] : scope.during) {
        AutomationReply former = Invoke(PropertyCall(dispId, InvokeKind::PropertyGet), timeout);
        if (former.status != AutomationStatus::Ok) {
            putBack();
            return NotRun(std::move(former));
        }
        AutomationCall put = PropertyCall(dispId, InvokeKind::PropertyPut);
        put.arguments.push_back(value);
        AutomationReply set = Invoke(put, timeout);
        if (set.status != AutomationStatus::Ok) {
            putBack();
            return NotRun(std::move(set));
        }
        held.emplace_back(dispId, std::move(former.value));
    }
    AutomationReply reply = Invoke(call, timeout);
    if (reply.status == AutomationStatus::Ok) {
        for (int dispId : scope.readAfter) {
            AutomationReply read = Invoke(PropertyCall(dispId, InvokeKind::PropertyGet), timeout);
            if (read.status != AutomationStatus::Ok) {
                reply = std::move(read);
                reply.readValues.clear();
                break;
            }
            reply.readValues.push_back(std::move(read.value));
        }
    }
    putBack();
    return reply;
}
