#include "simulators/assistant/AssistantWizard.h"

#include "platform/com/AutomationDriver.h"
#include "platform/com/RemoteObject.h"
#include "simulators/assistant/AssistantProposal.h"
#include "simulators/assistant/AssistantRendezvous.h"

#include <QMessageBox>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

namespace {

// The engine's methods for the wizard: the question the board applied, and the answer.
constexpr int QuestionMethod = 300;
constexpr int AnswerMethod = 301;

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

// A connection to the engine the board filled, over which the wizard works with it.
bool ConnectEngine(AutomationDriver &engine, std::string &error)
{
    std::unique_ptr<FrameConnection> connection = AssistantRendezvous::Connect(error);
    if (!connection)
        return false;
    std::shared_ptr<AutomationObject> object;
    if (RemoteObject::Create(std::move(connection), "ZefAssistant.Engine", std::chrono::milliseconds(10000), object,
                             error)
        != AutomationStatus::Ok)
        return false;
    engine.Attach(object);
    return true;
}

} // namespace

AssistantWizard::AssistantWizard(int kind, AssistantScenario scenario) : m_kind(kind), m_scenario(std::move(scenario))
{
}

AssistantWizard::~AssistantWizard() = default;

int AssistantWizard::Run(const Planner &planner)
{
    std::string error;
    const bool proposes = m_kind >= 1 && m_kind <= 4;
    if (proposes) {
        if (!Prepare(error)) {
            std::fprintf(stderr, "ZEFWizard: %s\n", error.c_str());
            return ExitFailed;
        }
    } else {
        if (m_scenario.wizardHangMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_scenario.wizardHangMs));
        m_shown = "Global schedule done.";
    }
    if (planner && !planner(m_shown))
        return ExitNotAccepted;
    if (proposes && !Accept(error)) {
        std::fprintf(stderr, "ZEFWizard: %s\n", error.c_str());
        return ExitFailed;
    }
    return m_scenario.exitCode;
}

bool AssistantWizard::Prepare(std::string &error)
{
    std::map<int, std::string> question;
    {
        AutomationDriver engine;
        if (!ConnectEngine(engine, error))
            return false;
        AutomationValue questionText;
        if (engine.InvokeMethod(QuestionMethod, {}, &questionText) != AutomationStatus::Ok) {
            error = "the engine gives no question";
            return false;
        }
        question = ReadQuestion(questionText.AsText());
    }
    // The planner works in the wizard for a while before it proposes.
    if (m_scenario.wizardHangMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_scenario.wizardHangMs));
    m_proposal = std::make_unique<AssistantProposal>(m_kind, std::move(question), m_scenario.assignmentLine);
    if (!m_proposal->Open(error))
        return false;
    m_lines = m_proposal->Compute(m_scenario.answerLines);
    m_answer.clear();
    for (const std::string &line : m_lines)
        m_answer += line + "\n";
    m_shown = m_answer.empty() ? std::string("No proposal.") : "Proposal of the assistant:\n\n" + m_answer;
    return true;
}

bool AssistantWizard::Accept(std::string &error)
{
    if (m_scenario.commit)
        m_proposal->Commit(m_lines);
    // The engine is reached again: the planner may have kept the window open for longer than
    // the engine keeps a quiet connection.
    AutomationDriver engine;
    if (!ConnectEngine(engine, error))
        return false;
    if (engine.InvokeMethod(AnswerMethod, {AutomationValue::FromText(m_answer)}) != AutomationStatus::Ok) {
        error = "the engine does not take the answer";
        return false;
    }
    return true;
}

bool AssistantWizard::AskInWindow(const std::string &shown)
{
    QMessageBox box(QMessageBox::Information, "Zef Service Plandora Assistant", QString::fromStdString(shown));
    QPushButton *accept = box.addButton(AcceptText, QMessageBox::AcceptRole);
    QPushButton *close = box.addButton(CloseText, QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == accept;
}
