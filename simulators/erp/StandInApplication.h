#pragma once

// The ERP client's application object, one per client connection (each
// connection is its own ERP session):
//   1 CallTimeout    property, milliseconds; belongs to the session
//   2 ExtraResult    property; 3 ReturnValue property; 4 OutputCall property
//   7 CloseSession   method
//   8 CallFunction   method (library, call text) -> code: 0 done, -10 the
//                    call outlasted the time-out (nothing changed)
// and, for tests:
//   100 Script(function, action, parameter)   see StandInScripts
//   101 ProcessId    property
//   102 ClearScripts method
//   103 ScreenLog    property: the screen calls so far, one a line
//   104 ClearScreenLog method (the call and refusal logs too)
//   105 CallLog      property: every function call text so far, one a line
//   106 ScriptsLeft  property: the scripts no call has used yet
//   107 RefusalLog   property: every call refused so far with the condition
//                    that refused it, "<call text><tab><condition>" a line
//
// Properties 2 to 4 are cleared at the start of every call. A function that
// changes data runs in one transaction.

#include "platform/com/AutomationMemberTable.h"
#include "platform/com/AutomationObject.h"
#include "simulators/erp/StandInDatabase.h"

#include <memory>

class StandInCall;
struct StandInScript;

class StandInApplication : public AutomationObject
{
public:
    static constexpr char Library[] = "ovodeveve400021";

    StandInApplication();

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;

private:
    AutomationReply CallFunction(const std::string &library, const std::string &text);
    // Answers the refusal of a call and logs the condition that refused it.
    AutomationReply Refused(const std::string &text, const std::string &condition);
    std::string Refusal(const std::string &function) const;
    bool EnsureDatabase();

    AutomationMemberTable m_members;
    std::int32_t m_timeout = 0;
    std::int32_t m_extraResult = 0;
    std::string m_returnValue;
    std::string m_outputCall;
    std::unique_ptr<StandInDatabase> m_database;
};
