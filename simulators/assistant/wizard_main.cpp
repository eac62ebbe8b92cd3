// The scheduling-assistant wizard stand-in, "ZEFWizard.exe". It takes the
// question the board put to the engine, computes a proposal, writes it to
// the ERP tables as the ERP would, leaves the answer with the engine and
// ends with the scenario's exit code (see AssistantScenario).
//
// Arguments: "/SCHTYPE:<code>" and "/SERVERNAME:<machine>", as separate
// arguments or joined in one text (" /SCHTYPE:FBEA /SERVERNAME:host").
// With PLANDORA_ASSISTANT_HEADLESS=1 it opens no window; otherwise it shows
// its proposal until the planner closes it.

#include "platform/com/AutomationDriver.h"
#include "platform/com/RemoteObject.h"
#include "simulators/assistant/AssistantProposal.h"
#include "simulators/assistant/AssistantRendezvous.h"
#include "simulators/assistant/AssistantScenario.h"

#include <QApplication>
#include <QMessageBox>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int ExitBadArguments = 2;
constexpr int ExitFailed = 7;

// Every "/NAME:value" part of the arguments, whether they came one by one
// or joined with blanks.
std::map<std::string, std::string> ReadSwitches(int argc, char **argv)
{
    std::map<std::string, std::string> switches;
    for (int index = 1; index < argc; ++index) {
        std::string text = argv[index];
        std::size_t position = 0;
        while (position < text.size()) {
            const std::size_t start = text.find('/', position);
            if (start == std::string::npos)
                break;
            std::size_t end = text.find(" /", start + 1);
            if (end == std::string::npos)
                end = text.size();
            const std::string part = text.substr(start + 1, end - start - 1);
            const auto colon = part.find(':');
            if (colon != std::string::npos)
                switches[part.substr(0, colon)] = part.substr(colon + 1);
            position = end;
        }
    }
    return switches;
}

int KindOf(const std::string &code)
{
    static const std::map<std::string, int> kinds = {{"FBEA", 1}, {"FBEH", 2}, {"FBOA", 3},
                                                     {"FBOH", 4}, {"GLOBALH", 5}, {"GLOBALA", 6}};
    const auto found = kinds.find(code);
    return found == kinds.end() ? 0 : found->second;
}

std::map<int, std::string> ReadQuestion(const std::string &text)
{
    std::map<int, std::string> question;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(position, end - position);
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            question[std::atoi(line.substr(0, equals).c_str())] = line.substr(equals + 1);
        position = end + 1;
    }
    return question;
}

// Asks the engine for its question, proposes, writes and answers. The text
// shown to the planner comes back in `shown`.
bool Propose(int kind, const AssistantScenario &scenario, std::string &shown, std::string &error)
{
    std::unique_ptr<FrameConnection> connection = AssistantRendezvous::Connect(error);
    if (!connection)
        return false;
    std::shared_ptr<AutomationObject> object;
    if (RemoteObject::Create(std::move(connection), "ZefAssistant.Engine", std::chrono::milliseconds(10000), object,
                             error)
        != AutomationStatus::Ok)
        return false;
    AutomationDriver engine;
    engine.Attach(object);
    AutomationValue questionText;
    if (engine.InvokeMethod(300, {}, &questionText) != AutomationStatus::Ok) {
        error = "the engine gives no question";
        return false;
    }
    // The planner works in the wizard for a while before it proposes; the
    // wizard stays connected to its engine meanwhile.
    if (scenario.wizardHangMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(scenario.wizardHangMs));
    AssistantProposal proposal(kind, ReadQuestion(questionText.AsText()));
    if (!proposal.Open(error))
        return false;
    const std::vector<std::string> lines = proposal.Compute(scenario.answerLines);
    if (scenario.commit)
        proposal.Commit(lines);
    std::string answer;
    for (const std::string &line : lines)
        answer += line + "\n";
    shown = answer.empty() ? std::string("No proposal.") : answer;
    if (engine.InvokeMethod(301, {AutomationValue::FromText(answer)}) != AutomationStatus::Ok) {
        error = "the engine does not take the answer";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    ::tzset();
    const std::map<std::string, std::string> switches = ReadSwitches(argc, argv);
    const auto type = switches.find("SCHTYPE");
    const int kind = type == switches.end() ? 0 : KindOf(type->second);
    if (kind == 0) {
        std::fprintf(stderr, "ZEFWizard: no valid /SCHTYPE\n");
        return ExitBadArguments;
    }
    AssistantScenario scenario;
    std::string error;
    if (!AssistantScenario::Load(scenario, error)) {
        std::fprintf(stderr, "ZEFWizard: %s\n", error.c_str());
        return ExitFailed;
    }
    if (scenario.wizardCrash)
        std::raise(SIGKILL);

    std::string shown = "Global schedule done.";
    if (kind > 4 && scenario.wizardHangMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(scenario.wizardHangMs));
    if (kind <= 4 && !Propose(kind, scenario, shown, error)) {
        std::fprintf(stderr, "ZEFWizard: %s\n", error.c_str());
        return ExitFailed;
    }

    const char *headless = std::getenv("PLANDORA_ASSISTANT_HEADLESS");
    if (!(headless && std::string(headless) == "1")) {
        QApplication application(argc, argv);
        QMessageBox box(QMessageBox::Information, "Zef Service Plandora Assistant",
                        QString::fromStdString("Proposal of the assistant:\n\n" + shown));
        box.exec();
    }
    return scenario.exitCode;
}
