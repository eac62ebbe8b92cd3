#pragma once

// Client proxy of an object that lives in another process: every call (with its
// scope, when it has one) is one request on the object's own connection, answered by a reply carrying the
// same request id. Replies with another id (left over from an earlier call)
// are dropped. A call that gets no answer before its deadline closes the
// connection, so a late answer can never be taken for a later call's.

#include "platform/com/AutomationObject.h"
#include "platform/com/FrameConnection.h"

#include <memory>
#include <mutex>

class RemoteObject : public AutomationObject
{
public:
    explicit RemoteObject(std::unique_ptr<FrameConnection> connection);

    // Creates the object of the ProgID on the connection's server; with a secret, the
    // connection is introduced with it first.
    static AutomationStatus Create(std::unique_ptr<FrameConnection> connection, const std::string &progId,
                                   std::chrono::milliseconds timeout, std::shared_ptr<AutomationObject> &object,
                                   std::string &errorText, const std::string &secret = std::string());

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;
    // The call and its scope in one request.
    AutomationReply InvokeScoped(const AutomationCall &call, const AutomationCallScope &scope,
                                 std::chrono::milliseconds timeout) override;
    bool IsAlive() const override;
    void Interrupt() override;

private:
    AutomationReply Request(struct AutomationMessage &message, std::chrono::milliseconds timeout);

    mutable std::mutex m_mutex;
    // Set once; Interrupt reaches the connection without the call lock.
    FrameConnection *m_interruptible = nullptr;
    std::unique_ptr<FrameConnection> m_connection;
};
