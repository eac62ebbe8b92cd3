#include "simulators/assistant/AssistantEngineState.h"

AssistantEngineState &AssistantEngineState::Instance()
{
    static AssistantEngineState state;
    return state;
}

void AssistantEngineState::SetQuestion(std::map<int, std::string> question)
{
    std::lock_guard lock(m_mutex);
    m_question = std::move(question);
    m_answer.clear();
}

std::map<int, std::string> AssistantEngineState::GetQuestion()
{
    std::lock_guard lock(m_mutex);
    return m_question;
}

void AssistantEngineState::SetAnswer(std::string answer)
{
    std::lock_guard lock(m_mutex);
    m_answer = std::move(answer);
}

std::string AssistantEngineState::GetAnswer()
{
    std::lock_guard lock(m_mutex);
    return m_answer;
}

void AssistantEngineState::Log(const std::string &line)
{
    std::lock_guard lock(m_mutex);
    m_log.push_back(line);
}

std::string AssistantEngineState::LogText()
{
    std::lock_guard lock(m_mutex);
    std::string text;
    for (const std::string &line : m_log)
        text += line + "\n";
    return text;
}
