#include "DocTestSupport.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char R = '\x01'; // between records (and the fields of an order record)
const char F = '\x02'; // between the fields of a list record

std::string T(const char *localTime)
{
    return std::to_string(LocalTime(localTime));
}

// Fields joined by a separator.
std::string Join(const std::vector<std::string> &fields, char separator)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? std::string(1, separator) : std::string()) + fields[i];
    return text;
}

// An order record of the ERP for SO1: released, moved to E2 and to 10:00, with an
// appointment. emno is the fifth field.
std::vector<std::string> OrderFields(const std::string &engineer)
{
    return {"CFG1", "15", "C1", "A1", engineer, "2", "2", "2", "0.5", "0.25", T("2024-01-08 10:00:00"),
            T("2024-01-08 22:00:00"), "0", "0", "2", "1", "2", "0", "0", "0", "0", ""};
}

// Activity records of SO1: line 1 released and moved to 09:00 with an appointment,
// line 2 planned at 13:00.
std::vector<std::string> FirstActivity(const std::string &earliest)
{
    return {"1", earliest, T("2024-01-08 09:00:00"), T("2024-01-08 13:00:00"), T("2024-01-10 18:00:00"), "15", "1"};
}
const std::vector<std::string> SecondActivity{"2", "0", T("2024-01-08 13:00:00"), T("2024-01-08 15:00:00"), "0",
                                              "10", "2"};

// Assignment lines of SO1: line 2 goes to E2, line 3 is new.
std::vector<std::string> MovedLine(const std::string &engineer)
{
    return {"2", "1", engineer, "0", "0", "0", T("2024-01-08 09:00:00"), T("2024-01-08 13:00:00"), "0", "0", "0", "0"};
}
const std::vector<std::string> NewLine{"3", "2", "E2", "0", "0", "0", T("2024-01-08 13:00:00"),
                                       T("2024-01-08 15:00:00"), "0", "0", "0", "0"};

std::string Activities(const std::vector<std::string> &first, const std::vector<std::string> &second)
{
    return Join(first, F) + R + Join(second, F);
}

std::vector<std::string> Cut(std::vector<std::string> fields)
{
    fields.pop_back();
    return fields;
}

using Checks = std::vector<std::pair<std::string, std::string>>; // query -> value (timestamps to the second)

struct Operation
{
    const char *name;
    const char *function; // the ERP function it calls
    std::function<int(CPlandoraDoc &, CServiceOrder)> run;
    std::string okText;
    Checks okChecks;
    std::string shortText;
    // A record with an empty field in its middle (emno where the record has one).
    std::string emptyFieldText;
    int emptyFieldAnswer;
    Checks emptyFieldChecks; // none: nothing changes
    // A line of another order; empty: the session is answered with another call's text.
    std::string foreignText;
    Checks foreignChecks;
};

std::vector<Operation> Operations()
{
    const std::string activities = Activities(FirstActivity(T("2024-01-07 08:00:00")), SecondActivity);
    const Checks activityChecks{
        {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "15"},
        {"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-08 09:00:00"},
        {"SELECT estm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-07 08:00:00"},
        {"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "2024-01-08 13:00:00"},
        {"SELECT dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "Check"},
        {"SELECT COUNT(*) FROM tssoc210_audit WHERE orno = 'SO1' AND action = 'U'", "2"},
    };
    const std::string emptyEarliest = Activities(FirstActivity(""), SecondActivity);
    const Checks emptyEarliestChecks{
        {"SELECT estm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", ""},
        {"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-08 09:00:00"},
        {"SELECT pftm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-08 13:00:00"},
        {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "15"},
    };
    Checks releasedChecks = activityChecks;
    releasedChecks.push_back({"SELECT appo FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "1"});
    Checks releasedEmptyChecks = emptyEarliestChecks;
    releasedEmptyChecks.push_back({"SELECT appo FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "1"});

    const Checks orderChecks{
        {"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "15"},
        {"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"},
        {"SELECT pstm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-08 10:00:00"},
        {"SELECT appo FROM tssoc200 WHERE orno = 'SO1'", "1"},
        {"SELECT action FROM tssoc200_audit WHERE orno = 'SO1'", "U"},
        {"SELECT COUNT(*) FROM tssoc200_audit", "1"},
    };
    const Checks orderWithoutEngineerChecks{
        {"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "15"},
        {"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", ""},
        {"SELECT blyn FROM tssoc200 WHERE orno = 'SO1'", "0"},
        {"SELECT pstm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-08 10:00:00"},
        {"SELECT appo FROM tssoc200 WHERE orno = 'SO1'", "1"},
    };

    std::vector<Operation> operations;
    operations.push_back({"activities", "Get.All.Activities.Details",
                          [](CPlandoraDoc &d, CServiceOrder o) { return d.SyncOrderActivitiesFromErp(o); },
                          activities, activityChecks,
                          Activities(FirstActivity(T("2024-01-07 08:00:00")), Cut(SecondActivity)), emptyEarliest,
                          1, emptyEarliestChecks, "", {}});
    operations.push_back(
        {"assignment lines", "Get.All.Assignments.Details",
         [](CPlandoraDoc &d, CServiceOrder o) { return d.SyncOrderAssignmentsFromErp(o); },
         Join(MovedLine("E2"), F) + R + Join(NewLine, F),
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "2024-01-08 09:00:00"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "E2"},
          {"SELECT acln FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "2"},
          {"SELECT action FROM tssoc206_audit WHERE orno = 'SO1' AND asln = 2", "U"},
          {"SELECT action FROM tssoc206_audit WHERE orno = 'SO1' AND asln = 3", "I"}},
         Join(MovedLine("E2"), F) + R + Join(Cut(NewLine), F), Join(MovedLine(""), F) + R + Join(NewLine, F), 0, {},
         "", {}});
    operations.push_back(
        {"engineer lines", "get.all.engineer.details",
         [](CPlandoraDoc &d, CServiceOrder o) { return d.SyncEngineerDetailsFromErp(o); },
         Join({"SO1", "1", "E2", "0"}, F) + R + Join({"SO1", "2", "E2", "1"}, F),
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 1", "E2"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E2"},
          {"SELECT acln FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "1"},
          {"SELECT COUNT(*) FROM tssoc206_audit WHERE orno = 'SO1' AND action = 'U'", "2"}},
         Join({"SO1", "1", "E2", "0"}, F) + R + Join({"SO1", "2", "E2"}, F),
         Join({"SO1", "1", "", "0"}, F) + R + Join({"SO1", "2", "E2", "1"}, F), 0, {},
         Join({"SO1", "1", "E2", "0"}, F) + R + Join({"SO2", "2", "E2", "1"}, F),
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 1", "E2"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO2' AND asln = 2", "E1"},
          {"SELECT COUNT(*) FROM tssoc206_audit WHERE orno = 'SO2'", "0"},
          {"SELECT COUNT(*) FROM tssoc206_audit WHERE orno = 'SO1'", "1"}}});
    for (const char *name : {"order", "saved order"}) {
        const bool saved = std::string(name) == "saved order";
        operations.push_back({name, "Get.Full.Order.Details",
                              [saved](CPlandoraDoc &d, CServiceOrder o) {
                                  return saved ? d.RefreshSavedOrderFromErp(o) : d.RefreshOrderFromErp(o);
                              },
                              Join(OrderFields("E2"), R), orderChecks, Join(Cut(OrderFields("E2")), R),
                              Join(OrderFields(""), R), 1, orderWithoutEngineerChecks, "", {}});
    }
    operations.push_back({"released activities", "Get.All.Activities.Details",
                          [](CPlandoraDoc &d, CServiceOrder o) { return d.RefreshReleasedActivitiesFromErp(o, 0); },
                          activities, releasedChecks,
                          Activities(FirstActivity(T("2024-01-07 08:00:00")), Cut(SecondActivity)), emptyEarliest,
                          1, releasedEmptyChecks, "", {}});
    return operations;
}

// The ERP answers of the table, scripted into the stand-in for one call.
enum class Answer { Ok, AsTheErpGivesIt, Fail, Hang, Refusal, ShortRecord, EmptyField, ForeignLine };

const char *AnswerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return "ok";
    case Answer::AsTheErpGivesIt: return "as the ERP gives it";
    case Answer::Fail: return "fail";
    case Answer::Hang: return "hang";
    case Answer::Refusal: return "refusal";
    case Answer::ShortRecord: return "short record";
    case Answer::EmptyField: return "empty middle field";
    case Answer::ForeignLine: return "foreign";
    }
    return "";
}

} // namespace

// The read-back against the ERP stand-in as its own process: what each operation writes
// for each kind of answer, and that nothing but a whole answer is written.
class ReadBackTest : public DocWorldTest
{
public:
    void SetUp() override
    {
        DocWorldTest::SetUp();
        ConnectDocument();
    }

    void TearDown() override
    {
        m_document.reset();
        m_reader.reset();
        DocWorldTest::TearDown();
    }

    void ConnectDocument()
    {
        m_document = ConnectedDocument();
        m_document->m_erpSession.SetConnectionLostHandler([this](const CString &message) {
            m_messages.push_back(message);
        });
        m_document->m_erpSession.SetDeadlineMargin(std::chrono::milliseconds(200));
        ASSERT_EQ(0, m_document->m_erpSession.Connect("Vorn.Application"));
        m_document->m_erpSession.SetCompany(100);
    }

    // One connection for the checks of a test (a new one per query costs more than the
    // read-back itself on PostgreSQL).
    CAdoConnection &Reader()
    {
        if (!m_reader)
            m_reader = m_database->Connect();
        return *m_reader;
    }

    // The single value a query answers, timestamps to the second ("" for NULL or no row).
    std::string Checked(const std::string &sql)
    {
        CAdoRecordsetPtr result = Reader().Execute(sql.c_str());
        if (result->IsEOF() || result->IsNull(0))
            return {};
        const std::string value = result->GetText(0).Str();
        return value.size() > 19 && value[4] == '-' && value[10] == ' ' ? value.substr(0, 19) : value;
    }

    // Every row of the planning tables and the number of audit rows, as one text.
    std::string Snapshot()
    {
        std::string text;
        CAdoConnection &connection = Reader();
        for (const char *sql : {"SELECT * FROM tssoc200 ORDER BY orno", "SELECT * FROM tssoc210 ORDER BY orno, acln",
                                "SELECT * FROM tssoc206 ORDER BY orno, asln",
                                "SELECT COUNT(*) FROM tssoc200_audit", "SELECT COUNT(*) FROM tssoc210_audit",
                                "SELECT COUNT(*) FROM tssoc206_audit"}) {
            CAdoRecordsetPtr rows = connection.Execute(sql);
            for (; !rows->IsEOF(); rows->MoveNext()) {
                for (int i = 0; i < rows->GetFieldCount(); ++i)
                    text += (rows->IsNull(i) ? std::string("<null>") : rows->GetText(i).Str()) + "|";
                text += "\n";
            }
        }
        return text;
    }

    // The read-back's lines in the error log of the test's directory.
    static std::vector<std::string> ReadBackLog()
    {
        std::vector<std::string> lines;
        std::istringstream log(ReadWholeFile("errlog.txt"));
        for (std::string line; std::getline(log, line);) {
            if (line.find("FromErp: ") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    static void ClearLog()
    {
        std::error_code ignored;
        std::filesystem::remove("errlog.txt", ignored);
    }

    int AuditRows()
    {
        return std::stoi(Checked("SELECT COUNT(*) FROM tssoc200_audit"))
            + std::stoi(Checked("SELECT COUNT(*) FROM tssoc210_audit"))
            + std::stoi(Checked("SELECT COUNT(*) FROM tssoc206_audit"));
    }

    static CServiceOrder Order(const char *orno)
    {
        CServiceOrder order;
        order.orno = orno;
        return order;
    }

    std::unique_ptr<CPlandoraDoc> m_document;
    CAdoConnectionPtr m_reader;
};

TEST_P(ReadBackTest, EachAnswerOfTheErpWritesAWholeRecordOrNothing)
{
    const Answer answers[] = {Answer::Ok,      Answer::AsTheErpGivesIt, Answer::Fail,       Answer::Hang,
                              Answer::Refusal, Answer::ShortRecord,     Answer::EmptyField, Answer::ForeignLine};
    const std::string pristine = Snapshot();
    for (const Operation &operation : Operations()) {
        for (const Answer answer : answers) {
            const std::string label = std::string(operation.name) + " / " + AnswerName(answer);
            SCOPED_TRACE(label);
            // Each case starts from the rows the fixture made and no audit rows.
            if (Snapshot() != pristine) {
                ASSERT_TRUE(SetUpWorld(GetParam()));
                m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc210_audit; "
                                          "DELETE FROM tssoc206_audit");
                ASSERT_EQ(pristine, Snapshot());
            }
            ClearLog();
            CErpServiceSession &session = m_document->m_erpSession;
            session.SetCallTimeout(CErpServiceSession::DefaultCallTimeout);

            int expectedAnswer = 0;
            const Checks *checks = nullptr; // none: nothing may change
            switch (answer) {
            case Answer::Ok:
                Script(operation.function, "output", "2=" + operation.okText);
                expectedAnswer = 1;
                checks = &operation.okChecks;
                break;
            case Answer::AsTheErpGivesIt:
                expectedAnswer = 1;
                break;
            case Answer::Fail:
                Script(operation.function, "fail");
                break;
            case Answer::Hang:
                session.SetCallTimeout(100);
                Script(operation.function, "hang", "600");
                break;
            case Answer::Refusal:
                Script(operation.function, "return", "1");
                break;
            case Answer::ShortRecord:
                Script(operation.function, "output", "2=" + operation.shortText);
                break;
            case Answer::EmptyField:
                Script(operation.function, "output", "2=" + operation.emptyFieldText);
                expectedAnswer = operation.emptyFieldAnswer;
                checks = operation.emptyFieldChecks.empty() ? nullptr : &operation.emptyFieldChecks;
                break;
            case Answer::ForeignLine:
                if (operation.foreignText.empty()) {
                    Script(operation.function, "foreign");
                } else {
                    Script(operation.function, "output", "2=" + operation.foreignText);
                    expectedAnswer = 1;
                    checks = &operation.foreignChecks;
                }
                break;
            }

            const std::string before = Snapshot();
            EXPECT_EQ(expectedAnswer, operation.run(*m_document, Order("SO1")));

            if (answer == Answer::AsTheErpGivesIt) {
                // The stand-in's own texts are whole records; they hold what the tables hold.
                EXPECT_GT(AuditRows(), 0);
                EXPECT_EQ(std::vector<std::string>{}, ReadBackLog());
                continue;
            }
            if (!checks) {
                EXPECT_TRUE(before == Snapshot()) << "rows changed";
                EXPECT_EQ(0, AuditRows());
                EXPECT_EQ(1u, ReadBackLog().size()); // every failure leaves its line
                continue;
            }
            for (const auto &[sql, value] : *checks)
                EXPECT_EQ(value, Checked(sql)) << sql;
            // A skipped foreign line is logged; a whole answer is not.
            EXPECT_EQ(answer == Answer::ForeignLine ? 1u : 0u, ReadBackLog().size());
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_P(ReadBackTest, OrderIsNotWrittenWhenItCannotBeReadFromTheTables)
{
    // The order's re-read joins the addresses; without them it fails, while the ERP still
    // answers and the order row could still be written.
    m_database->Execute("ALTER TABLE tccom130 RENAME TO tccom130_away");
    Script("Get.Full.Order.Details", "output", "2=" + Join(OrderFields("E2"), R));
    const std::string before = Snapshot();
    EXPECT_EQ(0, m_document->RefreshOrderFromErp(Order("SO1")));
    EXPECT_EQ(0, m_document->RefreshSavedOrderFromErp(Order("SO1")));
    EXPECT_TRUE(before == Snapshot()) << "rows changed";
    EXPECT_EQ("E1", Checked("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ(0, AuditRows());
    EXPECT_EQ(2u, ReadBackLog().size());
}

TEST_P(ReadBackTest, ReleaseReadBackKeepsWhatOthersChangedAndUpdatesEveryListElement)
{
    CPlandoraDoc &d = *m_document;
    // The chart holds activity SO1/1 twice (one element per engineer line), the queue once;
    // activity SO1/2 is in neither list.
    CServiceActivity first;
    first.orno = "SO1";
    first.acln = 1;
    ASSERT_EQ(1, d.m_dataAccess.LoadActivity(&first));
    CServiceActivity firstLineOne = first;
    firstLineOne.asln = 2;
    firstLineOne.emno = "E1";
    CServiceActivity firstLineTwo = first;
    firstLineTwo.asln = 5;
    firstLineTwo.emno = "E2";
    d.m_chartActivities.AddActivity(firstLineOne);
    d.m_chartActivities.AddActivity(firstLineTwo);
    d.m_queueActivities.AddActivity(first);

    // Others change the activity after the lists were loaded.
    m_database->Execute("UPDATE tssoc210 SET dsca = 'Changed elsewhere', skla = 'S9', prpr = 7 "
                        "WHERE orno = 'SO1' AND acln = 1");

    Script("Get.All.Activities.Details", "output",
           "2=" + Activities(FirstActivity(T("2024-01-07 08:00:00")), SecondActivity));
    EXPECT_EQ(1, d.RefreshReleasedActivitiesFromErp(Order("SO1"), 0));

    EXPECT_EQ("Changed elsewhere", Checked("SELECT dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
    EXPECT_EQ("S9", Checked("SELECT skla FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
    EXPECT_EQ("7", Checked("SELECT prpr FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
    EXPECT_EQ("15", Checked("SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
    EXPECT_EQ("1", Checked("SELECT appo FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
    EXPECT_EQ("2024-01-08 13:00:00", Checked("SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 2"));
    EXPECT_EQ("Repair", Checked("SELECT dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 2"));

    // Both chart elements took the ERP's fields in place and kept their own lines.
    ASSERT_EQ(2, d.m_chartActivities.GetCount());
    std::vector<int> lines;
    for (POSITION pos = d.m_chartActivities.GetHeadPosition(); pos;) {
        const CServiceActivity &element = d.m_chartActivities.GetNext(pos);
        lines.push_back(element.asln);
        EXPECT_EQ(15, element.asta);
        EXPECT_EQ(1, element.appo);
        EXPECT_EQ(COleDateTime(2024, 1, 8, 9, 0, 0), element.activityPstm);
        EXPECT_EQ(COleDateTime(2024, 1, 7, 8, 0, 0), element.estm);
        EXPECT_EQ(CString("Check"), element.dsca); // the list's own copy is the caller's
    }
    EXPECT_EQ((std::vector<int>{2, 5}), lines);
    // List flag 0: the queue is not looked at.
    EXPECT_EQ(10, d.m_queueActivities.GetHead().asta);

    // List flag 10 looks in the queue when the chart holds no element of the activity.
    d.m_chartActivities.RemoveAll();
    Script("Get.All.Activities.Details", "output",
           "2=" + Activities(FirstActivity(T("2024-01-06 08:00:00")), SecondActivity));
    EXPECT_EQ(1, d.RefreshReleasedActivitiesFromErp(Order("SO1"), 10));
    EXPECT_EQ(15, d.m_queueActivities.GetHead().asta);
    EXPECT_EQ(COleDateTime(2024, 1, 6, 8, 0, 0), d.m_queueActivities.GetHead().estm);
    EXPECT_EQ(1, d.m_queueActivities.GetCount());
    EXPECT_EQ(std::vector<std::string>{}, ReadBackLog());
}

TEST_P(ReadBackTest, ActivityThatTheTablesDoNotHoldIsLoggedAndTheOthersAreWritten)
{
    std::vector<std::string> unknown = SecondActivity;
    unknown[0] = "9";
    for (int pass = 0; pass < 2; ++pass) {
        Script("Get.All.Activities.Details", "output",
               "2=" + Activities(FirstActivity(T("2024-01-07 08:00:00")), unknown));
        const int answer = pass == 0 ? m_document->SyncOrderActivitiesFromErp(Order("SO1"))
                                     : m_document->RefreshReleasedActivitiesFromErp(Order("SO1"), 0);
        EXPECT_EQ(0, answer) << pass;
        EXPECT_EQ("15", Checked("SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
        EXPECT_EQ("", Checked("SELECT orno FROM tssoc210 WHERE orno = 'SO1' AND acln = 9"));
        const std::vector<std::string> log = ReadBackLog();
        ASSERT_EQ(static_cast<std::size_t>(pass + 1), log.size());
        EXPECT_NE(std::string::npos, log.back().find("SO1/9")) << log.back();
    }
}

TEST_P(ReadBackTest, BlankListAndRecordsWithStraySeparatorsWriteNothing)
{
    struct Case
    {
        std::string text;
        int answer;
        std::size_t logLines;
    };
    std::vector<std::string> noLine = FirstActivity("0");
    noLine[0] = "0";
    const Case cases[] = {
        {"   ", 1, 0}, // the ERP lists nothing: nothing to write, and nothing wrong to log
        {Join(FirstActivity("0"), F) + F, 0, 1},           // one field too many
        {Join(FirstActivity("0"), F) + R + R + "x", 0, 1}, // a record that is no record
        {Join(FirstActivity("8 a.m."), F), 0, 1},          // not a time
        {Join(noLine, F), 0, 1},                           // no activity line
    };
    for (const Case &c : cases) {
        ClearLog();
        Script("Get.All.Activities.Details", "output", "2=" + c.text);
        const std::string before = Snapshot();
        EXPECT_EQ(c.answer, m_document->SyncOrderActivitiesFromErp(Order("SO1"))) << c.text;
        EXPECT_TRUE(before == Snapshot()) << "rows changed: " << c.text;
        EXPECT_EQ(0, AuditRows());
        EXPECT_EQ(c.logLines, ReadBackLog().size()) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadBackTest, testing::ValuesIn(TestEngines()), TestEngineName());
