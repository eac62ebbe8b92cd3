#include "erp/CErpServiceSession.h"

#include "erp/CErpArgumentList.h"
#include "erp/CErpCallText.h"

#include <cstring>
#include <vector>

namespace {

constexpr char Library[] = "ovodeveve400021";
constexpr char FailureValue[] = "-20";

// Shows the wait cursor for the time of a call. A failing handler never
// stops the call, and never leaves the scope by an exception.
class BusyScope
{
public:
    explicit BusyScope(const std::function<void(bool)> &handler) : m_handler(handler) { Tell(true); }
    ~BusyScope() { Tell(false); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    void Tell(bool busy) const noexcept
    {
        try {
            if (m_handler)
                m_handler(busy);
        } catch (...) {
            CErpSession::Log("the wait-cursor handler failed");
        }
    }

    const std::function<void(bool)> &m_handler;
};

} // namespace

// A whole or decimal number, blanks around it allowed.
bool CErpServiceSession::IsNumberText(const CString &text)
{
    const std::string &s = text.Str();
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos)
        return false;
    if (s[i] == '-' || s[i] == '+')
        ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digits = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            digits = true;
            ++i;
        }
    }
    return digits && s.find_first_not_of(" \t", i) == std::string::npos;
}

CErpServiceSession::CErpServiceSession() = default;
CErpServiceSession::~CErpServiceSession() = default;

void CErpServiceSession::SetCompany(int company)
{
    std::lock_guard lock(CallMutex());
    m_company = company;
}

int CErpServiceSession::GetCompany() const
{
    std::lock_guard lock(CallMutex());
    return m_company;
}

void CErpServiceSession::SetCallTimeout(long timeout)
{
    std::lock_guard lock(CallMutex());
    m_callTimeout = timeout;
}

long CErpServiceSession::GetCallTimeout() const
{
    std::lock_guard lock(CallMutex());
    return m_callTimeout;
}

void CErpServiceSession::SetConnectionLostHandler(std::function<void(const CString &)> handler)
{
    std::lock_guard lock(CallMutex());
    m_connectionLostHandler = std::move(handler);
}

void CErpServiceSession::SetBusyHandler(std::function<void(bool)> handler)
{
    std::lock_guard lock(CallMutex());
    m_busyHandler = std::move(handler);
}

bool CErpServiceSession::ConnectionLossTold() const
{
    std::lock_guard lock(CallMutex());
    return m_connectionLossTold;
}

void CErpServiceSession::OnConnectionLost()
{
    Log(ConnectionLostMessage);
    if (!m_connectionLostHandler)
        return;
    m_connectionLostHandler(ConnectionLostMessage);
    // Only a message that was shown counts: a handler that failed told nobody.
    m_connectionLossTold = true;
}

long CErpServiceSession::Execute(CErpRequest &request)
{
    m_uiThread.Check("ERP session");
    std::lock_guard lock(CallMutex());
    m_connectionLossTold = false;
    BusyScope busy(m_busyHandler);
    return CErpSession::Execute(request);
}

long CErpServiceSession::RunFunction(const CString &callText, const CString &library, long timeout, bool changesData)
{
    std::lock_guard lock(CallMutex());
    CErpRequest request;
    request.m_callText = callText;
    request.m_library = library;
    request.m_timeout = timeout;
    request.m_maxReconnectAttempts = 1;
    request.m_retryWhenSent = !changesData;
    return Execute(request);
}

int CErpServiceSession::GetOutputArgument(int n, CString &out)
{
    std::lock_guard lock(CallMutex());
    m_argumentList = std::make_unique<CErpArgumentList>(GetOutputCallText());
    if (m_argumentList->HasError())
        return 1;
    if (n < 0 || n >= m_argumentList->GetTokenCount() - 1)
        return 2;
    out = *m_argumentList->GetArgument(n);
    return 0;
}

void CErpServiceSession::FillWithSpaces(char *buffer, int size)
{
    if (size < 1)
        return;
    std::memset(buffer, ' ', static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
}

bool CErpServiceSession::AnswerRepeatsCall(const CString &callText,
                                           std::initializer_list<CErpCallArgument> arguments) const
{
    const CErpArgumentList sent(callText);
    const CErpArgumentList answer(GetOutputCallText());
    if (answer.HasError() || answer.GetTokenCount() < 1 || *answer.GetToken(0) != *sent.GetToken(0))
        return false;
    int index = 0;
    for (const CErpCallArgument &argument : arguments) {
        if (!argument.IsOutput()) {
            const CString *returned = answer.GetArgument(index);
            if (!returned || *returned != *sent.GetArgument(index))
                return false;
        }
        ++index;
    }
    return true;
}

bool CErpServiceSession::RunTypedCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments,
                                      CallKind kind, CString &result)
{
    if (!CompleteTypedCall(pattern, arguments, kind, result))
        return false;
    if (!IsNumberText(result)) {
        Log("the ERP answered no number (\"" + result + "\")");
        result = FailureValue;
        return false;
    }
    return true;
}

bool CErpServiceSession::CompleteTypedCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments,
                                           CallKind kind, CString &result)
{
    CString callText;
    CString error;
    // A call that is not sent has lost no connection.
    m_connectionLossTold = false;
    if (!CErpCallText::Build(pattern, arguments, callText, error)) {
        Log("call not sent: " + error);
        result = FailureValue;
        return false;
    }
    const long code = RunFunction(callText, Library, m_callTimeout, kind == CallKind::Change);
    if (code != 0) {
        result = code == TimedOutCode ? "-10" : FailureValue;
        return false;
    }
    if (!AnswerRepeatsCall(callText, arguments)) {
        Log("the answer does not belong to the call: " + callText);
        result = FailureValue;
        return false;
    }
    result = GetReturnValue();
    return true;
}

bool CErpServiceSession::ReadOutputTexts(std::initializer_list<std::pair<int, CString *>> outputs)
{
    std::vector<CString> values;
    for (const auto &[index, target] : outputs) {
        CString value;
        if (GetOutputArgument(index, value) != 0) {
            Log(CString::Formatted("the answer lacks output argument %d", index));
            return false;
        }
        values.push_back(value);
    }
    std::size_t i = 0;
    for (const auto &[index, target] : outputs) {
        if (target)
            *target = values[i];
        ++i;
    }
    return true;
}

void CErpServiceSession::FinishTextOutputs(bool done, CString &result, TextOutputs outputs)
{
    if (done && ReadOutputTexts(outputs))
        return;
    if (done)
        result = FailureValue;
    for (const auto &[index, target] : outputs) {
        if (target)
            target->Empty();
    }
}
