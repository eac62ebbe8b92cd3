#include "simulators/assistant/AssistantScenario.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Unescaped(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'r' || next == 't' || next == '\\') {
                result += next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

int Number(const std::string &text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

bool AssistantScenario::Load(AssistantScenario &scenario, std::string &error)
{
    scenario = AssistantScenario();
    const char *path = std::getenv(FileVariable);
    if (!path || !*path)
        return true;
    std::ifstream file(path);
    if (!file) {
        error = std::string("cannot read the scenario file ") + path;
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (Trimmed(line).empty() || Trimmed(line)[0] == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            error = "scenario line without \"=\": " + line;
            return false;
        }
        const std::string key = Trimmed(line.substr(0, equals));
        std::string rawValue = line.substr(equals + 1);
        if (!rawValue.empty() && rawValue.front() == ' ')
            rawValue.erase(0, 1);
        const std::string value = Trimmed(rawValue);
        if (key == "answer")
            scenario.answerLines.push_back(Unescaped(rawValue));
        else if (key == "endless")
            scenario.endless = Number(value) != 0;
        else if (key == "piece-size")
            scenario.pieceSize = Number(value);
        else if (key == "hang")
            scenario.hangCall = value;
        else if (key == "hang-ms")
            scenario.hangMs = Number(value);
        else if (key == "crash")
            scenario.crashCall = value;
        else if (key == "exit")
            scenario.exitCode = Number(value);
        else if (key == "wizard-crash")
            scenario.wizardCrash = Number(value) != 0;
        else if (key == "wizard-hang-ms")
            scenario.wizardHangMs = Number(value);
        else if (key == "commit")
            scenario.commit = Number(value) != 0;
        else if (key == "assignment-line")
            scenario.assignmentLine = Number(value);
        else if (key == "now")
            scenario.now = std::atoll(value.c_str());
        else {
            error = "unknown scenario key: " + key;
            return false;
        }
    }
    return true;
}
