#pragma once

// The automation session with the ERP Windows client: one connection to the
// client's application object and one call at a time over it.
//
// Execute connects when needed, runs the call and fills in its results. A
// call that fails on the connection is repeated once on a new connection,
// but only when it was not sent, or when the request allows repeating a
// call that was sent (reads): a change that the ERP may already have made is
// never made twice. A client found gone when a call starts is reached anew
// without a message, and the call on the new connection still has its one
// retry; when none can be reached the call is not made (-20) and only its
// caller tells the planner, through the failure value. A call that
// gets no answer in time gives code -10 and closes the connection. Every
// other failure gives code -20 with the return value "-20" and an empty
// output call text; nothing is thrown, not even when a hook or handler
// throws.

#include "erp/CErpApplicationDispatch.h"
#include "erp/CErpRequest.h"
#include "platform/afx/CString.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class CErpSession
{
public:
    static constexpr long NotConnectedCode = -20;
    static constexpr long TimedOutCode = -10;

    CErpSession();
    virtual ~CErpSession();
    CErpSession(const CErpSession &) = delete;
    CErpSession &operator=(const CErpSession &) = delete;

    virtual CString GetDefaultLibrary() const;
    virtual void OnRetry(int attempt);
    virtual void OnSuccess(const CString &library, const CString &callText);
    virtual void OnError(const CString &library, const CString &callText, long code);
    virtual void OnTimeout(const CString &library, const CString &callText, long timeout);
    virtual void OnConnectionLost();

    // 0 connected, 1 no class registered for the ProgID, 2 no driver,
    // 3 no client reachable. An empty ProgID stands for the last one used.
    virtual int Connect(const CString &progId);
    // 1 when there was no connection, 0 after ending one.
    virtual int Disconnect();
    virtual long Execute(CErpRequest &request);

    long GetTimeout();
    void SetTimeout(long timeout);

    CString GetOutputCallText() const;
    CString GetReturnValue() const;
    long GetLastCode() const;
    long GetExtraResult() const;
    CString GetProgId() const;
    bool IsConnected() const;

    // Time the client gets beyond the call's own time-out before the call is
    // given up (default 5 s).
    void SetDeadlineMargin(std::chrono::milliseconds margin) { m_deadlineMargin = margin; }

    // Where log lines go (standard error by default).
    static void SetLogHandler(std::function<void(const CString &)> handler);
    static void Log(const CString &line);

protected:
    // Held for a whole call, output reads included.
    std::recursive_mutex &CallMutex() const { return m_mutex; }

private:
    enum class Attempt { Done, NotSent, SentNoAnswer, TimedOut, Refused };

    long RunRequest(CErpRequest &request);
    Attempt RunOnce(CErpRequest &request, const CString &library, CErpApplicationDispatch::CallAnswer &answer);
    static Attempt Classify(int status);
    void DropConnection();
    void SetGivenUp(CErpRequest &request, long code);

    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<CErpApplicationDispatch> m_application;
    long m_lastCode = 0;
    CString m_returnValue;
    CString m_outputCallText;
    CString m_progId;
    long m_extraResult = 0;
    std::chrono::milliseconds m_deadlineMargin{5000};
};
