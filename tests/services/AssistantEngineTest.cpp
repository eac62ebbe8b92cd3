// The scheduling assistant against its stand-ins, each its own process: the
// engine as a local server, the wizard started from the assistant folder,
// both on a fresh ERP database.

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "model/ValueConversions.h"
#include "res/Resource.h"
#include "services/RunAssistantWizard.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/TestDatabase.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string RealPath(const char *path)
{
    char resolved[PATH_MAX];
    return ::realpath(path, resolved) ? std::string(resolved) : std::string(path);
}

class AssistantEngineTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        AutomationRegistry::Instance().RegisterLocalServer("ZefAssistant.Engine",
                                                           RealPath(PLANDORA_ASSISTANT_ENGINE));
        WriteScenario("");
    }

    // Durations are in hours, the ERP's unit: SO7 takes two hours, its lines an hour and a half
    // and half an hour.
    void ResetWorld()
    {
        m_database->ExecuteScript(
            "DELETE FROM tsmdm140; DELETE FROM tssoc200; DELETE FROM tssoc210; DELETE FROM tssoc206; "
            "DELETE FROM tssoc200_audit; DELETE FROM tssoc210_audit; DELETE FROM tssoc206_audit");
        m_database->ExecuteScript(
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E2', 'Ben', 'C1', 'A1');"
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E1', 'Anna', 'C1', 'A1');"
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('A0', 'Carl', 'C2', 'A1');"
            "INSERT INTO tssoc200 (orno, osta, cwoc, csar, emno, ordu, pstm, pftm) VALUES ('SO1', 10, 'C1', 'A1', 'E1', 1, '2024-03-04 08:00:00', '2024-03-04 09:00:00');"
            "INSERT INTO tssoc200 (orno, osta, cwoc, csar, emno, ordu) VALUES ('SO7', 5, 'C1', 'A1', '', 2);"
            "INSERT INTO tssoc200 (orno, osta, cwoc, csar, emno, ordu) VALUES ('SO6', 5, 'C2', 'A1', '', 1);"
            "INSERT INTO tssoc210 (orno, acln, asta, acdu, pstm, pftm) VALUES ('SO1', 1, 10, 1, '2024-03-04 08:00:00', '2024-03-04 09:00:00');"
            "INSERT INTO tssoc210 (orno, acln, asta, acdu) VALUES ('SO7', 1, 5, 1.5);"
            "INSERT INTO tssoc210 (orno, acln, asta, acdu) VALUES ('SO7', 2, 5, 0.5);"
            "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', 1, 0, 'E1', '2024-03-04 08:00:00', '2024-03-04 09:00:00');"
            "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', 2, 1, 'E1', '2024-03-04 08:00:00', '2024-03-04 09:00:00')");
    }

    static void WriteScenario(const std::string &text)
    {
        std::ofstream(std::getenv("PLANDORA_ASSISTANT_SCENARIO"), std::ios::trunc) << text;
    }

    CAssistantContext Context()
    {
        const std::string connection = m_database->ConnectionString();
        CAssistantContext context;
        context.login = ConnectionValue(connection, "uid").c_str();
        context.password = ConnectionValue(connection, "pwd").c_str();
        context.dataSource = m_database->Dsn().c_str();
        context.database = "plandora";
        context.zefpath = PLANDORA_ASSISTANT_WIZARD_DIR;
        context.scse = "^C1 ";
        context.sase = "^A1";
        context.hostName = "boardhost";
        context.callTimeout = std::chrono::milliseconds(5000);
        context.showMessage = [this](int id, const CString &text) { m_messages.emplace_back(id, text.Str()); };
        return context;
    }

    std::string Value(const std::string &sql)
    {
        return m_database->Value(sql);
    }

    std::string CallLog()
    {
        AutomationDriver control;
        EXPECT_EQ(control.AttachActive("ZefAssistant.Engine"), AutomationStatus::Ok);
        AutomationValue log;
        EXPECT_EQ(control.InvokeMethod(303, {}, &log), AutomationStatus::Ok);
        return log.AsText();
    }

    std::unique_ptr<TestDatabase> m_database;
    std::vector<std::pair<int, std::string>> m_messages;
};

struct Proposal
{
    int result = 0;
    std::string order;
    int line = 0;
    std::string engineer;
    std::string start;
    std::string finish;
};

struct ScenarioCase
{
    const char *what;
    std::string scenario;
    int kind;
    Proposal given;    // the keys put to the engine
    Proposal expected; // result and outputs
    int message;       // 0: none
    const char *messageText;
    std::vector<std::pair<std::string, std::string>> rows; // SQL -> value afterwards
};

const char *const kUnset = "2000/01/01 00:00:00";

TEST_P(AssistantEngineTest, ScenariosGiveTheirProposalsMessagesAndRows)
{
    const std::string orderLines = "answer = SO1;1;2024/03/04 08:00:00;2024/03/04 09:00:00;E1\n"
                                   "answer = SO1;0;2024/03/04 10:00:00;2024/03/04 12:00:00;E2\n";
    const ScenarioCase cases[] = {
        {"computed engineer for an order", "", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {1, "SO7", 0, "E1", "2024/03/04 09:00:00", "2024/03/04 11:00:00"}, 0, "",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO7'", "E1"},
          {"SELECT osta FROM tssoc200 WHERE orno = 'SO7'", "10"},
          {"SELECT action FROM tssoc200_audit WHERE orno = 'SO7'", "U"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO7' AND acln = 0", "E1"},
          {"SELECT action FROM tssoc206_audit WHERE orno = 'SO7' AND acln = 0", "I"}}},
        {"computed engineer for an activity", "", AssistantKindActivityEngineer,
         {0, "SO7", 2, "", kUnset, kUnset},
         {1, "SO7", 2, "E1", "2024/03/04 09:00:00", "2024/03/04 09:30:00"}, 0, "",
         {{"SELECT asta FROM tssoc210 WHERE orno = 'SO7' AND acln = 2", "10"},
          {"SELECT action FROM tssoc210_audit WHERE orno = 'SO7' AND acln = 2", "U"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO7' AND acln = 2", "E1"},
          {"SELECT action FROM tssoc206_audit WHERE orno = 'SO7' AND acln = 2", "I"},
          {"SELECT COUNT(*) FROM tssoc206_audit", "1"}}},
        {"computed activity for an engineer", "", AssistantKindEngineerActivity,
         {0, "", 0, "E2  ", kUnset, kUnset},
         {1, "SO7", 1, "E2  ", "2024/03/04 09:00:00", "2024/03/04 10:30:00"}, 0, "",
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO7' AND acln = 1", "E2"}}},
        {"computed order for an engineer", "", AssistantKindEngineerOrder,
         {0, "", 0, "E2", kUnset, kUnset},
         {1, "SO7", 0, "E2", "2024/03/04 09:00:00", "2024/03/04 11:00:00"}, 0, "",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO7'", "E2"},
          {"SELECT emno FROM tssoc200 WHERE orno = 'SO6'", ""}}},
        {"order and activity lines, order kind: the order line wins", orderLines, AssistantKindOrderEngineer,
         {0, "SO1", 0, "E1", kUnset, kUnset},
         {1, "SO1", 0, "E2", "2024/03/04 10:00:00", "2024/03/04 12:00:00"}, 0, "",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"},
          {"SELECT action FROM tssoc200_audit WHERE orno = 'SO1'", "U"},
          {"SELECT action FROM tssoc206_audit WHERE orno = 'SO1' AND asln = 1", "U"}}},
        {"order and activity lines, activity kind: the last line wins", orderLines,
         AssistantKindActivityEngineer,
         {0, "SO1", 1, "E1", kUnset, kUnset},
         {1, "SO1", 1, "E2", "2024/03/04 10:00:00", "2024/03/04 12:00:00"}, 0, "", {}},
        {"an empty first line ends the answer", "answer =\n" + orderLines, AssistantKindOrderEngineer,
         {0, "SO1", 0, "E1", kUnset, kUnset},
         {0, "SO1", 0, "E1", kUnset, kUnset}, 0, "", {}},
        {"malformed lines are passed over",
         "answer = SO1;0;2024/03/04\n"
         "answer = 1234567890;0;2024/03/04 10:00:00;2024/03/04 12:00:00;E2\n"
         "answer = SO1;0;2024/03/04 10:00:00;2024/03/04 12:00:00;ENGINEER56789012\n"
         "answer = SO1;0;2024/02/30 10:00:00;2024/03/04 12:00:00;E2\n"
         "answer = SO1;0;2024/03/04 13:00:00;2024/03/04 14:00:00;A0\\r\n"
         "answer = SO1;0;2024/03/04 15:00\n",
         AssistantKindOrderEngineer,
         {0, "SO1", 0, "E1", kUnset, kUnset},
         {1, "SO1", 0, "A0", "2024/03/04 13:00:00", "2024/03/04 14:00:00"}, 0, "",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "A0"}}},
        {"an engineer code longer than the engineer column proposes nothing",
         "answer = SO7;0;2024/03/04 10:00:00;2024/03/04 12:00:00;ENGINE7\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED,
         "Zef Service Scheduling Assistant: the answer holds no usable line: "
         "SO7;0;2024/03/04 10:00:00;2024/03/04 12:00:00;ENGINE7", {}},
        {"an empty engineer code proposes nothing", "answer = SO1;1;2024/03/04 10:00:00;2024/03/04 12:00:00;\n",
         AssistantKindActivityEngineer,
         {0, "SO1", 1, "E1", kUnset, kUnset},
         {0, "SO1", 1, "E1", kUnset, kUnset}, IDS_ZEF_CALL_FAILED,
         "Zef Service Scheduling Assistant: the answer holds no usable line: "
         "SO1;1;2024/03/04 10:00:00;2024/03/04 12:00:00;", {}},
        {"an engineer code followed by blanks",
         "commit = 0\nanswer = SO7;0;2024/03/04 10:00:00;2024/03/04 12:00:00;E2             \n",
         AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {1, "SO7", 0, "E2", "2024/03/04 10:00:00", "2024/03/04 12:00:00"}, 0, "", {}},
        {"an order for an engineer from lines that name no engineer",
         "commit = 0\nanswer = SO7;1;2024/03/04 08:00:00;2024/03/04 09:00:00;\n"
         "answer = SO7;0;2024/03/04 10:00:00;2024/03/04 12:00:00;\n",
         AssistantKindEngineerOrder,
         {0, "", 0, "E2", kUnset, kUnset},
         {1, "SO7", 0, "E2", "2024/03/04 10:00:00", "2024/03/04 12:00:00"}, 0, "", {}},
        {"an activity for an engineer from a line that names no engineer",
         "commit = 0\nanswer = SO7;1;2024/03/04 08:00:00;2024/03/04 09:00:00;\n",
         AssistantKindEngineerActivity,
         {0, "", 0, "E2", kUnset, kUnset},
         {1, "SO7", 1, "E2", "2024/03/04 08:00:00", "2024/03/04 09:00:00"}, 0, "", {}},
        {"an answer cut into small pieces", "piece-size = 7\n" + orderLines, AssistantKindOrderEngineer,
         {0, "SO1", 0, "E1", kUnset, kUnset},
         {1, "SO1", 0, "E2", "2024/03/04 10:00:00", "2024/03/04 12:00:00"}, 0, "", {}},
        {"an endless result", "endless = 1\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED,
         "Zef Service Scheduling Assistant: the answer did not end after 1000 pieces", {}},
        {"an engine that hangs while answering", "hang = GetText\nhang-ms = 1500\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED, nullptr, {}},
        {"an engine that hangs when initialised", "hang = Initialize\nhang-ms = 1500\n",
         AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED, nullptr,
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO7'", ""}}},
        {"an engine that crashes on Apply", "crash = Apply\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED, nullptr,
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO7'", ""}}},
        {"an engine that crashes while answering", "crash = GetText\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_CALL_FAILED, nullptr, {}},
        {"a wizard that fails", "exit = 22\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_WIZARD_ERROR,
         "An error occurred when attempting to run the Zef Service Plandora Assistant Wizard", {}},
        {"a wizard that crashes", "wizard-crash = 1\n", AssistantKindOrderEngineer,
         {0, "SO7", 0, "", kUnset, kUnset},
         {0, "SO7", 0, "", kUnset, kUnset}, IDS_ZEF_WIZARD_ERROR, nullptr,
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO7'", ""}}},
    };
    for (const ScenarioCase &test : cases) {
        SCOPED_TRACE(test.what);
        ResetWorld();
        WriteScenario(test.scenario);
        m_messages.clear();
        CAssistantContext context = Context();
        context.callTimeout = std::chrono::milliseconds(test.message == IDS_ZEF_CALL_FAILED ? 700 : 5000);

        CString order = test.given.order.c_str();
        int line = test.given.line;
        CString engineer = test.given.engineer.c_str();
        COleDateTime start = ParseDateTimeString(kUnset);
        COleDateTime finish = ParseDateTimeString(kUnset);
        const int result = ScheduleWithAssistant(context, order, line, engineer, start, finish, test.kind,
                                                 COleDateTime(2024, 3, 4, 9, 0, 0));
        EXPECT_EQ(result, test.expected.result);
        EXPECT_EQ(order.Str(), test.expected.order);
        EXPECT_EQ(line, test.expected.line);
        EXPECT_EQ(engineer.Str(), test.expected.engineer);
        EXPECT_EQ(FormatDateTimeString(start).Str(), test.expected.start);
        EXPECT_EQ(FormatDateTimeString(finish).Str(), test.expected.finish);
        if (test.message == 0) {
            EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? "" : m_messages[0].second);
        } else {
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].first, test.message) << m_messages[0].second;
            if (test.messageText)
                EXPECT_EQ(m_messages[0].second, test.messageText);
            else
                EXPECT_GT(m_messages[0].second.size(), std::string("Zef Service Scheduling Assistant: ").size());
        }
        for (const auto &[sql, value] : test.rows)
            EXPECT_EQ(Value(sql), value) << sql;
    }
}

// An activity's proposal goes onto one assignment line: the line of the bar the planner asked
// on, else the proposed engineer's own line; where that would give him a second line of the
// activity, or nothing tells which line, the wizard proposes nothing and writes nothing.
TEST_P(AssistantEngineTest, AnActivitysProposalGoesOntoTheLineAskedOnOrNone)
{
    struct LineCase
    {
        const char *what;
        std::string scenario;
        int result;
        std::string engineer;
        // The engineer and start of lines 2 and 3 afterwards.
        std::string line2, line3;
    };
    const std::string times = ";2024/03/05 08:00:00;2024/03/05 09:00:00;";
    const std::string before2 = "E1 2024-03-04 08:00:00";
    const std::string before3 = "E2 2024-03-04 10:00:00";
    const LineCase cases[] = {
        {"the line asked on goes to the new engineer", "assignment-line = 3\nanswer = SO1;1" + times + "A0\n", 1, "A0",
         before2, "A0 2024-03-05 08:00:00"},
        {"the line asked on goes to its own engineer at the new times", "assignment-line = 3\nanswer = SO1;1" + times + "E2\n",
         1, "E2", before2, "E2 2024-03-05 08:00:00"},
        {"an engineer who holds another line of the activity", "assignment-line = 3\nanswer = SO1;1" + times + "E1\n", 0,
         "E2", before2, before3},
        {"a line asked on that is gone", "assignment-line = 9\nanswer = SO1;1" + times + "A0\n", 0, "E2", before2, before3},
        {"no line asked on: the engineer's own", "answer = SO1;1" + times + "E1\n", 1, "E1", "E1 2024-03-05 08:00:00",
         before3},
        {"no line asked on, a new engineer for two lines", "answer = SO1;1" + times + "A0\n", 0, "E2", before2, before3},
    };
    for (const LineCase &test : cases) {
        SCOPED_TRACE(test.what);
        ResetWorld();
        m_database->ExecuteScript("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', 3, 1, 'E2', "
                                  "'2024-03-04 10:00:00', '2024-03-04 11:00:00')");
        WriteScenario(test.scenario);
        m_messages.clear();
        CString order = "SO1";
        int line = 1;
        CString engineer = "E2";
        COleDateTime start = ParseDateTimeString(kUnset);
        COleDateTime finish = ParseDateTimeString(kUnset);
        EXPECT_EQ(ScheduleWithAssistant(Context(), order, line, engineer, start, finish, AssistantKindActivityEngineer,
                                        COleDateTime(2024, 3, 4, 9, 0, 0)),
                  test.result);
        EXPECT_EQ(engineer.Str(), test.engineer);
        EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? "" : m_messages[0].second);
        const auto lineText = [&](int asln) {
            const std::string where = " FROM tssoc206 WHERE orno = 'SO1' AND asln = " + std::to_string(asln);
            return Value("SELECT emno" + where) + " " + Value("SELECT pstm" + where).substr(0, 19);
        };
        EXPECT_EQ(lineText(2), test.line2);
        EXPECT_EQ(lineText(3), test.line3);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND acln = 1"), "2");
        if (test.result == 0)
            EXPECT_EQ(Value("SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1").substr(0, 19),
                      "2024-03-04 08:00:00")
                << "nothing written";
    }
}

// The note on an answer without a usable line is the language's text, as its language
// library gives it.
TEST_P(AssistantEngineTest, TheNoteOnAnAnswerWithoutAUsableLineIsTheLanguages)
{
    WriteScenario("commit = 0\nanswer = SO7;0;2024/03/04\n");
    const LanguageCase<> place = {
        "the note on the answer's line",
        {{IDS_ZEF_CALL_FAILED, "Assistent: "}, {IDS_ZEF_NO_USABLE_LINE, "keine brauchbare Zeile: "}},
        [this](ShownTexts &shown) {
            CString order = "SO7";
            int line = 0;
            CString engineer;
            COleDateTime start = ParseDateTimeString(kUnset);
            COleDateTime finish = start;
            EXPECT_EQ(0, ScheduleWithAssistant(Context(), order, line, engineer, start, finish,
                                               AssistantKindOrderEngineer, COleDateTime(2024, 3, 4, 9, 0, 0)));
            for (const auto &[id, text] : m_messages)
                shown.push_back(text);
        },
        {"Assistent: keine brauchbare Zeile: SO7;0;2024/03/04"}};
    ExpectTheLanguagesTexts(place);
}

TEST_P(AssistantEngineTest, TheEngineGetsTheQuestionInOrderAndNeverLogsThePassword)
{
    ResetWorld();
    CAssistantContext context = Context();
    context.password = "pw-never-logged"; // the SQLite driver ignores it; PostgreSQL needs the real one
    if (GetParam() != "sqlite")
        context.password = ConnectionValue(m_database->ConnectionString(), "pwd").c_str();
    CString order = "SO7";
    int line = 0;
    CString engineer;
    COleDateTime start;
    COleDateTime finish;
    ASSERT_EQ(ScheduleWithAssistant(context, order, line, engineer, start, finish, AssistantKindOrderEngineer,
                                    COleDateTime(2024, 3, 4, 9, 0, 0)),
              1);
    const std::string log = CallLog();
    const std::string expected = "Initialize\nGetParameters\n"
                                 "Put 39 " + context.login.Str() + "\nPut 41 ***\n"
                                 "Put 43 " + context.dataSource.Str() + "\nPut 45 plandora\nPut 47 SQL\n"
                                 "Put 12 C1;\nPut 14 A1;\nPut 16 \nPut 26 2024/03/04 09:00:00\nPut 32 SO7;\nApply\n";
    const auto begin = log.rfind("Initialize\n");
    ASSERT_NE(begin, std::string::npos) << log;
    EXPECT_EQ(log.substr(begin, expected.size()), expected);
    EXPECT_NE(log.find("PutAnswer\nGetResult 0\nGetText 800\n", begin), std::string::npos) << log;
    if (GetParam() == "sqlite") {
        EXPECT_EQ(log.find(context.password.Str()), std::string::npos);
    }
}

TEST_P(AssistantEngineTest, LocalhostIsThisComputerForAQuestionOnly)
{
    ResetWorld();
    CAssistantContext context = Context();
    context.zefEngineMachine = "localhost";
    context.enginePort = 1; // no engine listens there
    context.callTimeout = std::chrono::milliseconds(1000);
    CString order = "SO7";
    int line = 0;
    CString engineer;
    COleDateTime start;
    COleDateTime finish;
    EXPECT_EQ(ScheduleWithAssistant(context, order, line, engineer, start, finish, AssistantKindOrderEngineer,
                                    COleDateTime(2024, 3, 4, 9, 0, 0)),
              1);
    EXPECT_TRUE(m_messages.empty());

    // The global schedule asks the machine named "localhost" over the network.
    EXPECT_EQ(RunAssistantWizard(context, 1, AssistantKindGlobalOrders), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].first, IDS_ZEF_CANNOT_CONNECT);
    EXPECT_EQ(m_messages[0].second, "Cannot connect to the Zef Service Plandora Assistant Engine");

    // This computer's own name is this computer for both.
    m_messages.clear();
    context.zefEngineMachine = context.hostName;
    EXPECT_EQ(RunAssistantWizard(context, 1, AssistantKindGlobalActivities), 1);
    EXPECT_TRUE(m_messages.empty());
}

TEST_P(AssistantEngineTest, ACancelledRunStopsWaitingForTheWizardAndProposesNothing)
{
    ResetWorld();
    WriteScenario("wizard-hang-ms = 3000\n");
    CAssistantContext context = Context();
    context.cancelFlag = std::make_shared<std::atomic<bool>>(false);
    std::thread canceller([flag = context.cancelFlag] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        flag->store(true);
    });
    CString order = "SO7";
    int line = 0;
    CString engineer = "unchanged";
    COleDateTime start;
    COleDateTime finish;
    EXPECT_EQ(ScheduleWithAssistant(context, order, line, engineer, start, finish, AssistantKindOrderEngineer,
                                    COleDateTime(2024, 3, 4, 9, 0, 0)),
              0);
    canceller.join();
    EXPECT_STREQ(engineer, "unchanged");
    EXPECT_TRUE(m_messages.empty());
    // The run ended the wizard while it was still open: nothing of its work is taken over,
    // and nothing reaches the tables, not even once its time in the window would have run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO7'"), "");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO7'"), "0");
}

INSTANTIATE_TEST_SUITE_P(Engines, AssistantEngineTest, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
