#pragma once

// The members of the ERP client's application object that the session
// uses, over one automation connection:
//   1 call time-out (property, milliseconds)   2 extra result (property)
//   3 return value (property)                  4 output call text (property)
//   7 end the session (method)                 8 run one function of a library (method)

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

#include <chrono>

class CErpApplicationDispatch
{
public:
    enum DispatchId { CallTimeout = 1, ExtraResult = 2, ReturnValue = 3, OutputCall = 4, CloseSessionId = 7, CallFunctionId = 8 };

    AutomationStatus AttachActive(const CString &progId) { return m_driver.AttachActive(progId.Str()); }
    AutomationStatus CreateDispatch(const CString &progId) { return m_driver.CreateDispatch(progId.Str()); }

    AutomationStatus GetCallTimeout(long &timeout);
    AutomationStatus SetCallTimeout(long timeout);
    AutomationStatus GetExtraResult(long &result);
    AutomationStatus GetReturnValue(CString &value);
    AutomationStatus GetOutputCall(CString &text);
    AutomationStatus CloseSession(std::chrono::milliseconds deadline);
    // Waits for the answer until the deadline.
    AutomationStatus CallFunction(const CString &library, const CString &callText, long &code,
                                  std::chrono::milliseconds deadline);

    const std::string &GetLastErrorText() const { return m_driver.GetLastErrorText(); }

private:
    AutomationDriver m_driver;
};
