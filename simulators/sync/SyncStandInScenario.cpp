#include "simulators/sync/SyncStandInScenario.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsAction(const std::string &word)
{
    return word == "accept" || word == "refuse" || word == "fail" || word == "hang" || word == "crash";
}

bool IsStateToken(const std::string &word)
{
    if (word == "none" || word == "hang" || word == "crash")
        return true;
    if (word.empty())
        return false;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
    }
    return word.size() < 10;
}

} // namespace

bool SyncStandInScenario::Parse(const std::string &text, SyncStandInScenario &scenario, std::string &error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            error = "line " + std::to_string(number) + ": expected key = value";
            return false;
        }
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        if (key == "logon" && IsAction(value)) {
            scenario.logon = value;
        } else if (key.rfind("start.", 0) == 0 && IsAction(value)) {
            scenario.starts[key.substr(6)] = value;
        } else if (key.rfind("states.", 0) == 0) {
            std::istringstream words(value);
            std::vector<std::string> tokens;
            for (std::string word; words >> word;) {
                if (!IsStateToken(word)) {
                    error = "line " + std::to_string(number) + ": unknown state " + word;
                    return false;
                }
                tokens.push_back(word);
            }
            scenario.states[key.substr(7)] = tokens;
        } else if (key == "log") {
            scenario.logPath = value;
        } else {
            error = "line " + std::to_string(number) + ": unknown key or value";
            return false;
        }
    }
    return true;
}

SyncStandInScenario SyncStandInScenario::Load()
{
    SyncStandInScenario scenario;
    const char *path = std::getenv(FileVariable);
    if (!path || !*path)
        return scenario;
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "sync stand-in: cannot read the scenario %s\n", path);
        return scenario;
    }
    std::stringstream text;
    text << file.rdbuf();
    SyncStandInScenario read;
    std::string error;
    if (!Parse(text.str(), read, error)) {
        std::fprintf(stderr, "sync stand-in: %s: %s\n", path, error.c_str());
        return scenario;
    }
    return read;
}

std::string SyncStandInScenario::StartAction(const std::string &task) const
{
    const auto found = starts.find(task);
    return found == starts.end() ? std::string("accept") : found->second;
}

std::string SyncStandInScenario::StateToken(const std::string &task, std::size_t poll) const
{
    const auto found = states.find(task);
    if (found == states.end() || found->second.empty())
        return "4";
    return found->second[std::min(poll, found->second.size() - 1)];
}
