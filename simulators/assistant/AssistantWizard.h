#pragma once

// One run of the wizard stand-in: it takes the question the board put to the engine and
// computes its proposal, shows it to the planner, and only when the planner accepts it
// writes it to the ERP tables (as the ERP would) and leaves the answer with the engine. A
// planner who closes the wizard without accepting leaves the tables and the engine's answer
// as they were, and the wizard ends with ExitNotAccepted, which the board reads as no
// proposal.

#include "simulators/assistant/AssistantScenario.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssistantProposal;

class AssistantWizard
{
public:
    static constexpr int ExitNotAccepted = 1;
    static constexpr int ExitBadArguments = 2;
    static constexpr int ExitFailed = 7;

    // Shows the planner what the wizard proposes; true when the planner accepts it.
    using Planner = std::function<bool(const std::string &shown)>;

    AssistantWizard(int kind, AssistantScenario scenario);
    ~AssistantWizard();
    AssistantWizard(const AssistantWizard &) = delete;
    AssistantWizard &operator=(const AssistantWizard &) = delete;

    // The whole run: the proposal prepared, the planner asked (no planner: headless, which
    // stands for a planner who accepts), and the accepted proposal written and answered.
    // Answers the wizard's exit code; a failure's reason goes to the standard error.
    int Run(const Planner &planner);

    // The window the planner sees: "Accept" takes the proposal; "Close", Escape or closing
    // the window leave it.
    static bool AskInWindow(const std::string &shown);
    static constexpr char AcceptText[] = "Accept";
    static constexpr char CloseText[] = "Close";

private:
    // The question read from the engine and the proposal computed (kinds 1 to 4).
    bool Prepare(std::string &error);
    // The accepted proposal written (unless the scenario says not to) and its answer left
    // with the engine.
    bool Accept(std::string &error);

    int m_kind;
    AssistantScenario m_scenario;
    std::unique_ptr<AssistantProposal> m_proposal;
    std::vector<std::string> m_lines;
    std::string m_answer;
    std::string m_shown;
};
