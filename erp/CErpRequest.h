#pragma once

// One ERP call: what to run and, filled in by CErpSession::Execute, what came back.

#include "platform/afx/CString.h"

class CErpRequest
{
public:
    CString m_library;
    CString m_callText;
    long m_timeout = -1;           // milliseconds; negative leaves the client's time-out alone
    int m_maxReconnectAttempts = 1;
    // A call that may have reached the ERP is repeated only when repeating
    // it cannot change data twice (reads).
    bool m_retryWhenSent = false;

    long m_code = 0;
    CString m_returnValue;
    CString m_outputCallText;
    long m_extraResult = 0;
};
