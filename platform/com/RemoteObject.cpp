#include "platform/com/RemoteObject.h"

#include "platform/com/AutomationWire.h"

#include <atomic>
#include <random>

namespace {

std::uint64_t NextRequestId()
{
    // Ids start at a random point so that an answer meant for another
    // process or connection cannot match by chance.
    static std::atomic<std::uint64_t> counter{std::random_device{}() * 0x10000ull + 1};
    return counter.fetch_add(1);
}

} // namespace

RemoteObject::RemoteObject(std::unique_ptr<FrameConnection> connection)
    : m_interruptible(connection.get()), m_connection(std::move(connection))
{
}

void RemoteObject::Interrupt()
{
    if (m_interruptible)
        m_interruptible->Interrupt();
}

AutomationStatus RemoteObject::Create(std::unique_ptr<FrameConnection> connection, const std::string &progId,
                                      std::chrono::milliseconds timeout, std::shared_ptr<AutomationObject> &object,
                                      std::string &errorText, const std::string &secret)
{
    auto proxy = std::make_shared<RemoteObject>(std::move(connection));
    if (!secret.empty()) {
        AutomationMessage hello;
        hello.kind = AutomationMessage::Kind::Hello;
        hello.secret = secret;
        const AutomationReply reply = proxy->Request(hello, timeout);
        if (reply.status != AutomationStatus::Ok) {
            errorText = reply.errorText.empty() ? "the server did not accept the secret" : reply.errorText;
            return reply.status;
        }
    }
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Create;
    message.progId = progId;
    const AutomationReply reply = proxy->Request(message, timeout);
    errorText = reply.errorText;
    if (reply.status != AutomationStatus::Ok)
        return reply.status;
    object = std::move(proxy);
    return AutomationStatus::Ok;
}

AutomationReply RemoteObject::Invoke(const AutomationCall &call, std::chrono::milliseconds timeout)
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Invoke;
    message.call = call;
    return Request(message, timeout);
}

AutomationReply RemoteObject::InvokeScoped(const AutomationCall &call, const AutomationCallScope &scope,
                                           std::chrono::milliseconds timeout)
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Invoke;
    message.call = call;
    message.scope = scope;
    AutomationReply reply = Request(message, timeout);
    if (reply.status == AutomationStatus::Ok && reply.readValues.size() != scope.readAfter.size())
        return AutomationReply::Failure(AutomationStatus::ProtocolError, "the answer lacks properties of the scope");
    return reply;
}

bool RemoteObject::IsAlive() const
{
    std::lock_guard lock(m_mutex);
    return m_connection && m_connection->IsOpen() && !m_connection->IsPeerGone();
}

AutomationReply RemoteObject::Request(AutomationMessage &message, std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    if (!m_connection || !m_connection->IsOpen())
        return AutomationReply::Failure(AutomationStatus::NotConnected);
    // A peer that has gone is found before the request leaves, so that it counts as not
    // sent. On a local connection the send itself finds it (and costs no extra call).
    if (!m_connection->IsLocal() && m_connection->IsPeerGone()) {
        m_connection->Close();
        return AutomationReply::Failure(AutomationStatus::NotConnected, "the server has closed the connection");
    }
    const auto deadline = FrameConnection::Clock::now() + timeout;
    message.requestId = NextRequestId();
    if (m_connection->Send(AutomationWire::Encode(message), deadline) != FrameConnection::SendResult::Sent)
        return AutomationReply::Failure(AutomationStatus::NotConnected, "the request could not be sent");

    for (;;) {
        std::string payload;
        switch (m_connection->Receive(payload, deadline)) {
        case FrameConnection::ReceiveResult::Received:
            break;
        case FrameConnection::ReceiveResult::TimedOut:
            m_connection->Close();
            return AutomationReply::Failure(AutomationStatus::TimedOut, "no answer before the deadline");
        case FrameConnection::ReceiveResult::Closed:
            m_connection->Close();
            return AutomationReply::Failure(AutomationStatus::ConnectionLost, "the server closed the connection");
        case FrameConnection::ReceiveResult::Malformed:
            m_connection->Close();
            return AutomationReply::Failure(AutomationStatus::ProtocolError, "unreadable frame");
        }
        const auto answer = AutomationWire::Decode(payload);
        if (!answer || answer->kind != AutomationMessage::Kind::Reply) {
            m_connection->Close();
            return AutomationReply::Failure(AutomationStatus::ProtocolError, "unreadable answer");
        }
        if (answer->requestId != message.requestId)
            continue; // a stale answer to an earlier request
        return answer->reply;
    }
}
