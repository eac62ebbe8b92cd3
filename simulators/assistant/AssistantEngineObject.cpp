#include "simulators/assistant/AssistantEngineObject.h"

#include "simulators/assistant/AssistantEngineState.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

constexpr int ParametersBase = 100;
constexpr int ResultBase = 200;

std::string SlotName(int dispId)
{
    return std::to_string(dispId);
}

} // namespace

void AssistantEngineObject::Misbehave(const std::string &callName) const
{
    if (m_scenario.crashCall == callName)
        std::_Exit(3);
    if (m_scenario.hangCall == callName)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_scenario.hangMs));
}

AutomationReply AssistantEngineObject::NextPiece(int requested)
{
    if (!m_resultTaken)
        return AutomationReply::Failure(AutomationStatus::Exception, "no result was asked for");
    int size = m_scenario.pieceSize > 0 ? m_scenario.pieceSize : requested;
    if (size <= 0)
        size = 800;
    if (m_scenario.endless)
        return AutomationReply::Success(AutomationValue::FromText("SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1\n"));
    if (m_answerPosition >= m_answer.size())
        return AutomationReply::Success(AutomationValue::FromText(""));
    // Pieces end at a line end whenever a line fits; a longer line is cut.
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(size), m_answer.size() - m_answerPosition);
    if (m_answerPosition + length < m_answer.size()) {
        const std::size_t lineEnd = m_answer.rfind('\n', m_answerPosition + length - 1);
        if (lineEnd != std::string::npos && lineEnd >= m_answerPosition)
            length = lineEnd - m_answerPosition + 1;
    }
    std::string piece = m_answer.substr(m_answerPosition, length);
    m_answerPosition += length;
    return AutomationReply::Success(AutomationValue::FromText(piece));
}

AutomationReply AssistantEngineObject::Invoke(const AutomationCall &call, std::chrono::milliseconds)
{
    AssistantEngineState &state = AssistantEngineState::Instance();
    const int id = call.dispId;
    auto argumentText = [&call]() { return call.arguments.empty() ? std::string() : call.arguments[0].AsText(); };

    if (id == 9) {
        std::string error;
        if (!AssistantScenario::Load(m_scenario, error))
            return AutomationReply::Failure(AutomationStatus::Exception, error);
        state.Log("Initialize");
        Misbehave("Initialize");
        m_puts.clear();
        return AutomationReply::Success();
    }
    if (id == 8) {
        state.Log("GetParameters");
        Misbehave("GetParameters");
        return AutomationReply::Success();
    }
    if (id == 10) {
        state.Log("GetResult " + argumentText());
        Misbehave("GetResult");
        m_answer = state.GetAnswer();
        m_answerPosition = 0;
        m_resultTaken = true;
        return AutomationReply::Success();
    }
    if (id == ParametersBase + 27) {
        state.Log("Apply");
        Misbehave("Apply");
        state.SetQuestion(m_puts);
        // A new question has no answer until a wizard gives one.
        state.SetAnswer(std::string());
        return AutomationReply::Success();
    }
    if (id > ParametersBase && id < ParametersBase + 100) {
        const int slot = id - ParametersBase;
        if (slot < 12 || slot > 47 || call.arguments.size() != 1)
            return AutomationReply::Failure(AutomationStatus::UnknownMember, "no such parameter " + SlotName(slot));
        m_puts[slot] = argumentText();
        state.Log("Put " + SlotName(slot) + " " + (slot == PasswordSlot ? std::string("***") : m_puts[slot]));
        return AutomationReply::Success();
    }
    if (id == ResultBase + 8) {
        state.Log("GetText " + argumentText());
        Misbehave("GetText");
        std::int32_t requested = 0;
        if (!call.arguments.empty())
            call.arguments[0].ToInt(requested);
        return NextPiece(requested);
    }
    switch (id) {
    case TakeQuestion: {
        std::string text;
        for (const auto &[slot, value] : state.GetQuestion())
            text += std::to_string(slot) + "=" + value + "\n";
        return AutomationReply::Success(AutomationValue::FromText(text));
    }
    case PutAnswer:
        state.SetAnswer(argumentText());
        state.Log("PutAnswer");
        return AutomationReply::Success();
    case ProcessId:
        return AutomationReply::Success(AutomationValue::FromInt(static_cast<std::int32_t>(::getpid())));
    case CallLog:
        return AutomationReply::Success(AutomationValue::FromText(state.LogText()));
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember, "no member " + SlotName(id));
    }
}
