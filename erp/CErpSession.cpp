#include "erp/CErpSession.h"

#include "erp/CErpApplicationDispatch.h"
#include "platform/com/AutomationRegistry.h"

#include <cstdio>

namespace {

constexpr char DefaultProgId[] = "Vorn.Application";
constexpr auto CloseDeadline = std::chrono::milliseconds(2000);
// Deadline of a call that leaves the client's time-out alone.
constexpr auto DefaultCallDeadline = std::chrono::milliseconds(600000);

std::function<void(const CString &)> &LogHandler()
{
    static std::function<void(const CString &)> handler;
    return handler;
}

} // namespace

CErpSession::CErpSession() = default;

CErpSession::~CErpSession()
{
    Disconnect();
}

CString CErpSession::GetDefaultLibrary() const
{
    return "otssocdll2705";
}

void CErpSession::OnRetry(int) {}
void CErpSession::OnSuccess(const CString &, const CString &) {}
void CErpSession::OnError(const CString &, const CString &, long) {}
void CErpSession::OnTimeout(const CString &, const CString &, long) {}
void CErpSession::OnConnectionLost() {}

void CErpSession::SetLogHandler(std::function<void(const CString &)> handler)
{
    LogHandler() = std::move(handler);
}

void CErpSession::Log(const CString &line)
{
    try {
        if (LogHandler()) {
            LogHandler()(line);
            return;
        }
    } catch (...) {
        // A failing handler loses nothing: the line goes to standard error.
    }
    std::fprintf(stderr, "ERP session: %s\n", line.GetString());
}

int CErpSession::Connect(const CString &progId)
{
    std::lock_guard lock(m_mutex);
    if (m_application) {
        // The liveness test asks this end of the connection only: a client that has gone
        // away has closed it. A client that hangs is caught by the call's own deadline.
        if (m_application->IsAlive())
            return 0;
        m_application.reset();
    }
    CString chosen = progId;
    if (chosen.IsEmpty())
        chosen = m_progId;
    if (chosen.IsEmpty())
        chosen = DefaultProgId;
    if (!AutomationRegistry::Instance().IsRegistered(chosen.Str()))
        return 1;
    auto application = std::make_unique<CErpApplicationDispatch>();
    if (application->AttachActive(chosen) != AutomationStatus::Ok
        && application->CreateDispatch(chosen) != AutomationStatus::Ok) {
        Log("cannot reach the ERP client " + chosen + ": " + CString(application->GetLastErrorText()));
        return 3;
    }
    m_application = std::move(application);
    m_progId = chosen;
    return 0;
}

int CErpSession::Disconnect()
{
    std::lock_guard lock(m_mutex);
    if (!m_application)
        return 1;
    // The client may already be gone; ending the session is best effort.
    m_application->CloseSession(CloseDeadline);
    m_application.reset();
    return 0;
}

void CErpSession::DropConnection()
{
    m_application.reset();
}

long CErpSession::GetTimeout()
{
    std::lock_guard lock(m_mutex);
    if (Connect("") != 0)
        return -1;
    long timeout = -1;
    if (m_application->GetCallTimeout(timeout) != AutomationStatus::Ok)
        return -1;
    return timeout;
}

void CErpSession::SetTimeout(long timeout)
{
    std::lock_guard lock(m_mutex);
    if (Connect("") != 0)
        return;
    m_application->SetCallTimeout(timeout);
}

CErpSession::Attempt CErpSession::Classify(int value)
{
    switch (static_cast<AutomationStatus>(value)) {
    case AutomationStatus::Ok:
        return Attempt::Done;
    case AutomationStatus::ClassNotRegistered:
    case AutomationStatus::ServerStartFailed:
    case AutomationStatus::NotConnected:
        return Attempt::NotSent;
    case AutomationStatus::ConnectionLost:
    case AutomationStatus::ProtocolError:
        return Attempt::SentNoAnswer;
    case AutomationStatus::TimedOut:
        return Attempt::TimedOut;
    case AutomationStatus::Exception:
    case AutomationStatus::UnknownMember:
    case AutomationStatus::BadArguments:
        return Attempt::Refused;
    }
    return Attempt::Refused;
}

CErpSession::Attempt CErpSession::RunOnce(CErpRequest &request, const CString &library,
                                          CErpApplicationDispatch::CallAnswer &answer)
{
    // The time-out goes with the call on every connection the call runs on, and the
    // results come back with its answer.
    const auto deadline = request.m_timeout >= 0
        ? std::chrono::milliseconds(request.m_timeout) + m_deadlineMargin
        : DefaultCallDeadline + m_deadlineMargin;
    const AutomationStatus status =
        m_application->CallFunction(library, request.m_callText, request.m_timeout, answer, deadline);
    if (status != AutomationStatus::Ok)
        Log("call failed (" + CString(DescribeAutomationStatus(status)) + "): " + request.m_callText);
    return Classify(static_cast<int>(status));
}

void CErpSession::SetGivenUp(CErpRequest &request, long code)
{
    m_lastCode = code;
    m_returnValue.Format("%ld", code);
    m_outputCallText.Empty();
    m_extraResult = 0;
    request.m_code = code;
    request.m_returnValue = m_returnValue;
    request.m_outputCallText.Empty();
    request.m_extraResult = 0;
}

long CErpSession::Execute(CErpRequest &request)
{
    std::lock_guard lock(m_mutex);
    // Nothing escapes a call: a failure anywhere on its way (a hook, a log
    // handler, memory) gives up the call like a lost connection.
    try {
        return RunRequest(request);
    } catch (const std::exception &exception) {
        Log("call given up (" + CString(exception.what()) + "): " + request.m_callText);
    } catch (...) {
        Log("call given up: " + request.m_callText);
    }
    DropConnection();
    SetGivenUp(request, NotConnectedCode);
    return m_lastCode;
}

long CErpSession::RunRequest(CErpRequest &request)
{
    // An existing connection is not tested first: the call is its own test. A connection
    // that the client has closed since the last call is found before the request leaves
    // (not sent), and the one reconnect and retry below carry the call to a new one.
    if (!m_application && Connect("") != 0) {
        // No client to call: the call is not made and the caller reports it
        // through the failure value; only a call lost in flight shows a message.
        SetGivenUp(request, NotConnectedCode);
        return m_lastCode;
    }
    const CString library = request.m_library.IsEmpty() ? GetDefaultLibrary() : request.m_library;

    CErpApplicationDispatch::CallAnswer answer;
    Attempt attempt = RunOnce(request, library, answer);
    if (attempt == Attempt::NotSent && !m_application->IsAlive()) {
        // A request that never left on the call's first try because the client had closed the
        // connection since the last call found the client gone: it is reached anew as at the
        // start of any call, without a hook or a message. When none can be reached the call is
        // not made, as for a session that had no connection left, and its caller tells the
        // planner through the failure value (a change's "not saved" message). Reached, the call
        // starts over on the new connection with its one retry still to come. A request that
        // could not leave on a connection still open is a failed call like any other.
        Disconnect();
        if (Connect("") != 0) {
            SetGivenUp(request, NotConnectedCode);
            return m_lastCode;
        }
        attempt = RunOnce(request, library, answer);
    }
    // A call lost on the connection gets one disconnect, reconnect and retry; when that
    // fails too the connection is lost for this call.
    int attempts = 0;
    while (attempt == Attempt::NotSent || attempt == Attempt::SentNoAnswer) {
        ++attempts;
        const bool mayRepeat = attempt == Attempt::NotSent || request.m_retryWhenSent;
        if (!mayRepeat || attempts > request.m_maxReconnectAttempts) {
            Disconnect();
            OnConnectionLost();
            break;
        }
        OnRetry(attempts);
        Disconnect();
        if (Connect("") != 0) {
            OnConnectionLost();
            break;
        }
        attempt = RunOnce(request, library, answer);
    }

    switch (attempt) {
    case Attempt::Done:
        if (answer.code != 0) {
            // A failed call's properties may still be those of an earlier
            // call; none of them is taken.
            SetGivenUp(request, answer.code);
        } else {
            m_lastCode = request.m_code = 0;
            m_extraResult = request.m_extraResult = answer.extraResult;
            m_outputCallText = request.m_outputCallText = answer.outputCall;
            m_returnValue = request.m_returnValue = answer.returnValue;
        }
        break;
    case Attempt::TimedOut:
        // The connection was closed, so a late answer cannot be read as a
        // later call's. Whether the ERP carried the call out is unknown.
        DropConnection();
        SetGivenUp(request, TimedOutCode);
        break;
    default:
        SetGivenUp(request, NotConnectedCode);
        break;
    }

    if (m_lastCode == 0) {
        OnSuccess(library, request.m_callText);
    } else {
        if (m_lastCode == TimedOutCode)
            OnTimeout(library, request.m_callText, request.m_timeout);
        OnError(library, request.m_callText, m_lastCode);
    }
    return m_lastCode;
}

CString CErpSession::GetOutputCallText() const
{
    std::lock_guard lock(m_mutex);
    return m_outputCallText;
}

CString CErpSession::GetReturnValue() const
{
    std::lock_guard lock(m_mutex);
    return m_returnValue;
}

long CErpSession::GetLastCode() const
{
    std::lock_guard lock(m_mutex);
    return m_lastCode;
}

long CErpSession::GetExtraResult() const
{
    std::lock_guard lock(m_mutex);
    return m_extraResult;
}

CString CErpSession::GetProgId() const
{
    std::lock_guard lock(m_mutex);
    return m_progId;
}

bool CErpSession::IsConnected() const
{
    std::lock_guard lock(m_mutex);
    return m_application != nullptr;
}
