// The wizard stand-in's window, in this process, with the engine stand-in in its own: while
// the window shows the proposal nothing is written; the planner's Accept writes it to the
// ERP tables and leaves the answer with the engine, and every way of closing the window
// without accepting leaves the tables and the answer as they were.

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "services/IAssistantEngine.h"
#include "services/IAssistantParameters.h"
#include "services/IAssistantResult.h"
#include "simulators/assistant/AssistantScenario.h"
#include "simulators/assistant/AssistantWizard.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// What the planner does with the open window.
enum class Planner { Accepts, ClosesWithItsButton, ClosesTheWindow, PressesEscape };

struct WindowCase
{
    const char *name;
    Planner planner;
};

const WindowCase kCases[] = {
    {"Accept", Planner::Accepts},
    {"the Close button", Planner::ClosesWithItsButton},
    {"the window closed", Planner::ClosesTheWindow},
    {"Escape", Planner::PressesEscape},
};

constexpr char kProposal[] = "SO7;0;2024/03/04 09:00:00;2024/03/04 11:00:00;E1";

class AssistantWizardTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        AutomationRegistry::Instance().RegisterLocalServer("ZefAssistant.Engine", PLANDORA_ASSISTANT_ENGINE);
        std::ofstream(std::getenv("PLANDORA_ASSISTANT_SCENARIO"), std::ios::trunc) << "";
    }

    void ResetWorld()
    {
        m_database->ExecuteScript("DELETE FROM tsmdm140; DELETE FROM tssoc200; DELETE FROM tssoc206; "
                                  "DELETE FROM tssoc200_audit; DELETE FROM tssoc206_audit");
        m_database->ExecuteScript(
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E1', 'Anna', 'C1', 'A1');"
            "INSERT INTO tssoc200 (orno, osta, cwoc, csar, emno, ordu) VALUES ('SO7', 5, 'C1', 'A1', '', 2)");
    }

    // The board's part before it starts the wizard: the engine filled with the question for
    // an engineer for SO7 from 9:00; the engine stays with the board meanwhile.
    void AskEngine()
    {
        m_engine = std::make_unique<IAssistantEngine>(std::chrono::milliseconds(5000));
        ASSERT_EQ(m_engine->CreateLocal(), AutomationStatus::Ok);
        ASSERT_EQ(m_engine->Initialize(), AutomationStatus::Ok);
        std::unique_ptr<IAssistantParameters> parameters;
        ASSERT_EQ(m_engine->GetParameters(parameters), AutomationStatus::Ok);
        const std::string connection = m_database->ConnectionString();
        for (const AutomationStatus status :
             {parameters->PutLogin(ConnectionValue(connection, "uid").c_str()),
              parameters->PutPassword(ConnectionValue(connection, "pwd").c_str()),
              parameters->PutDataSource(m_database->Dsn().c_str()), parameters->PutDatabase("plandora"),
              parameters->PutDatabaseKind("SQL"), parameters->PutServiceCenters("C1;"),
              parameters->PutServiceAreas("A1;"), parameters->PutParameter16(""),
              parameters->PutStartTime("2024/03/04 09:00:00"), parameters->PutOrderKeys("SO7;"), parameters->Apply()})
            ASSERT_EQ(status, AutomationStatus::Ok);
    }

    // The answer the engine hands the board.
    std::string Answer()
    {
        std::shared_ptr<IAssistantResult> result;
        EXPECT_EQ(m_engine->GetResult(0, result), AutomationStatus::Ok);
        CString text;
        if (result)
            EXPECT_EQ(result->GetText(800, text), AutomationStatus::Ok);
        return text.Str();
    }

    std::string Value(const std::string &sql)
    {
        return m_database->Value(sql);
    }
    // The rows the proposal writes.
    std::string Stored()
    {
        return Value("SELECT emno FROM tssoc200 WHERE orno = 'SO7'") + "|"
            + Value("SELECT osta FROM tssoc200 WHERE orno = 'SO7'") + "|"
            + Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO7'") + "|"
            + Value("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = 'SO7'");
    }

    // Runs the wizard for a question of kind 2 with its window; once the window shows, what
    // the tables hold and what the window says are noted, and the planner acts.
    int RunWizardWindow(Planner planner, std::string &storedWhileShown, std::string &shownText)
    {
        AssistantScenario scenario;
        std::string error;
        EXPECT_TRUE(AssistantScenario::Load(scenario, error)) << error;
        AssistantWizard wizard(2, scenario);
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            timer.stop();
            storedWhileShown = Stored();
            shownText = box->text().toStdString();
            QPushButton *accept = nullptr;
            QPushButton *close = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == AssistantWizard::AcceptText)
                    accept = qobject_cast<QPushButton *>(button);
                if (button->text() == AssistantWizard::CloseText)
                    close = qobject_cast<QPushButton *>(button);
            }
            if (!accept || !close) {
                ADD_FAILURE() << "the window offers no Accept and Close";
                box->close();
                return;
            }
            switch (planner) {
            case Planner::Accepts:
                QTest::mouseClick(accept, Qt::LeftButton);
                break;
            case Planner::ClosesWithItsButton:
                QTest::mouseClick(close, Qt::LeftButton);
                break;
            case Planner::ClosesTheWindow:
                box->close();
                break;
            case Planner::PressesEscape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            }
        });
        timer.start();
        return wizard.Run(AssistantWizard::AskInWindow);
    }

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<IAssistantEngine> m_engine;
};

} // namespace

TEST_P(AssistantWizardTest, OnlyTheAcceptedProposalIsWrittenAndAnswered)
{
    for (const WindowCase &test : kCases) {
        SCOPED_TRACE(test.name);
        ResetWorld();
        const std::string untouched = Stored();
        ASSERT_NO_FATAL_FAILURE(AskEngine());

        std::string storedWhileShown, shownText;
        const int exitCode = RunWizardWindow(test.planner, storedWhileShown, shownText);

        EXPECT_NE(shownText.find(kProposal), std::string::npos) << "the window shows: " << shownText;
        EXPECT_EQ(storedWhileShown, untouched) << "written while the window showed the proposal";
        if (test.planner == Planner::Accepts) {
            EXPECT_EQ(exitCode, 0);
            EXPECT_EQ(Stored(), "E1|10|1|1");
            EXPECT_EQ(Answer(), std::string(kProposal) + "\n");
        } else {
            EXPECT_EQ(exitCode, AssistantWizard::ExitNotAccepted);
            EXPECT_EQ(Stored(), untouched);
            EXPECT_EQ(Answer(), "");
        }
        m_engine.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, AssistantWizardTest, ::testing::ValuesIn(TestEngines()), TestEngineName());
