#pragma once

// What the engine process keeps between its connections: the question that
// the last Apply fixed (the wizard takes it over its own connection) and the
// answer the wizard left for the next GetResult, plus a call log for tests.
// The password is kept in memory only and never enters the log.

#include <map>
#include <mutex>
#include <string>
#include <vector>

class AssistantEngineState
{
public:
    static AssistantEngineState &Instance();

    void SetQuestion(std::map<int, std::string> question);
    std::map<int, std::string> GetQuestion();
    void SetAnswer(std::string answer);
    std::string GetAnswer();

    void Log(const std::string &line);
    std::string LogText();

private:
    std::mutex m_mutex;
    std::map<int, std::string> m_question;
    std::string m_answer;
    std::vector<std::string> m_log;
};
