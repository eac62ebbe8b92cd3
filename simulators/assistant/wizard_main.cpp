// The scheduling-assistant wizard stand-in, "ZEFWizard.exe". It takes the question the
// board put to the engine, computes a proposal and shows it to the planner; only a proposal
// the planner accepts is written to the ERP tables as the ERP would and left with the engine
// as its answer (see AssistantWizard). It ends with the scenario's exit code (see
// AssistantScenario), or with AssistantWizard::ExitNotAccepted when the planner closed it
// without accepting.
//
// Arguments: "/SCHTYPE:<code>" and "/SERVERNAME:<machine>", as separate arguments or joined
// in one text (" /SCHTYPE:FBEA /SERVERNAME:host").
// With PLANDORA_ASSISTANT_HEADLESS=1 it opens no window and stands for a planner who accepts
// the proposal; otherwise it shows its proposal until the planner accepts or closes it.

#include "simulators/assistant/AssistantScenario.h"
#include "simulators/assistant/AssistantWizard.h"
#include "platform/afx/SystemClock.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace {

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

} // namespace

int main(int argc, char **argv)
{
    ::tzset();
    const std::map<std::string, std::string> switches = ReadSwitches(argc, argv);
    const auto type = switches.find("SCHTYPE");
    const int kind = type == switches.end() ? 0 : KindOf(type->second);
    if (kind == 0) {
        std::fprintf(stderr, "ZEFWizard: no valid /SCHTYPE\n");
        return AssistantWizard::ExitBadArguments;
    }
    AssistantScenario scenario;
    std::string error;
    if (!AssistantScenario::Load(scenario, error)) {
        std::fprintf(stderr, "ZEFWizard: %s\n", error.c_str());
        return AssistantWizard::ExitFailed;
    }
    if (scenario.wizardCrash)
        std::raise(SIGKILL);
    if (scenario.now >= 0)
        SystemClock::Hold(scenario.now);

    AssistantWizard wizard(kind, scenario);
    const char *headless = std::getenv("PLANDORA_ASSISTANT_HEADLESS");
    if (headless && std::string(headless) == "1")
        return wizard.Run(nullptr);
    return wizard.Run([&argc, argv](const std::string &shown) {
        QApplication application(argc, argv);
        return AssistantWizard::AskInWindow(shown);
    });
}
