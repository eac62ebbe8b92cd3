#pragma once

// The assistant engine's object, one per client connection. It serves the
// engine, parameter and result interfaces (each numbered from its own base:
// 0, 100, 200) and, for the wizard and for tests:
//   300 TakeQuestion  the values the last Apply fixed, "slot=value" lines
//   301 PutAnswer     (text) the answer the next GetResult hands out
//   302 ProcessId
//   303 CallLog       the calls so far, one a line (the password as "***")

#include "platform/com/AutomationObject.h"
#include "simulators/assistant/AssistantScenario.h"

#include <map>
#include <string>

class AssistantEngineObject : public AutomationObject
{
public:
    static constexpr int PasswordSlot = 41;
    enum Member : int { TakeQuestion = 300, PutAnswer = 301, ProcessId = 302, CallLog = 303 };

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;

private:
    // Hangs or ends the process when the scenario says so for this call.
    void Misbehave(const std::string &callName) const;
    AutomationReply NextPiece(int requested);

    AssistantScenario m_scenario;
    std::map<int, std::string> m_puts;
    std::string m_answer;
    std::size_t m_answerPosition = 0;
    bool m_resultTaken = false;
};
