#pragma once

// The members of the ERP client's application object that the session
// uses, over one automation connection:
//   1 call time-out (property, milliseconds)   2 extra result (property)
//   3 return value (property)                  4 output call text (property)
//   7 end the session (method)                 8 run one function of a library (method)
// A function call carries its time-out (set for the call's length) and comes back with
// properties 2 to 4: one round trip in all.

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

#include <chrono>

class CErpApplicationDispatch
{
public:
    enum DispatchId { CallTimeout = 1, ExtraResult = 2, ReturnValue = 3, OutputCall = 4, CloseSessionId = 7, CallFunctionId = 8 };

    AutomationStatus AttachActive(const CString &progId) { return m_driver.AttachActive(progId.Str()); }
    AutomationStatus CreateDispatch(const CString &progId) { return m_driver.CreateDispatch(progId.Str()); }

    // What one function call answers.
    struct CallAnswer
    {
        long code = 0;
        long extraResult = 0;
        CString outputCall;
        CString returnValue;
    };

    // True while the connection to the client stands, as far as this end can tell
    // without asking the client.
    bool IsAlive() const { return m_driver.IsAlive(); }

    AutomationStatus GetCallTimeout(long &timeout);
    AutomationStatus SetCallTimeout(long timeout);
    AutomationStatus CloseSession(std::chrono::milliseconds deadline);
    // Runs the function with property 1 holding the time-out for the call's length (a
    // negative time-out leaves it alone) and reads properties 2, 4 and 3 after it; waits
    // for the answer until the deadline.
    AutomationStatus CallFunction(const CString &library, const CString &callText, long timeout, CallAnswer &answer,
                                  std::chrono::milliseconds deadline);

    const std::string &GetLastErrorText() const { return m_driver.GetLastErrorText(); }

private:
    AutomationDriver m_driver;
};
