// The capacity calculator against the ERP stand-in in its own process: the stand-in's
// figures, the type selection, the week walk, and runs whose ERP calls fail.

#include "CapacityErpRecorder.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CCapacityDetailsDlg.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/support/LanguageStrings.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Figures[] = {IDC_CAPACITY_AVAILABLE,   IDC_CAPACITY_ORDER_WORK,  IDC_CAPACITY_ORDER_TRAVEL,
                           IDC_CAPACITY_ORDER_TOTAL, IDC_CAPACITY_PLAN_WORK,   IDC_CAPACITY_PLAN_TRAVEL,
                           IDC_CAPACITY_PLAN_TOTAL,  IDC_CAPACITY_REQUIRED_TOTAL};

COleDateTime Day(int year, int month, int day)
{
    COleDateTime date;
    date.SetDateTime(year, month, day, 12, 0, 0);
    return date;
}

class CapacityCalculatorErp : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        ASSERT_TRUE(SetUpWorld(GetParam()));
        // E2 has a calendar of its own with a line of no availability type.
        m_database->ExecuteScript(
            "UPDATE tsmdm140 SET ccal = 'CAL2' WHERE emno = 'E2';"
            "INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('CAL2', 'AV', '2024-01-08 08:00:00', '2024-01-08 16:00:00', 8, '2024-01-08 08:00:00', '2024-01-08 16:00:00');"
            "INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('CAL2', '', '2024-01-09 08:00:00', '2024-01-09 14:00:00', 6, '2024-01-09 08:00:00', '2024-01-09 14:00:00')");
        m_recorder = CapacityErpRecorder::Register();
        CErpServiceSession &erp = m_doc.m_erpSession;
        erp.SetConnectionLostHandler([this](const CString &message) { m_messages.push_back(message); });
        erp.SetDeadlineMargin(std::chrono::milliseconds(2000));
        ASSERT_EQ(0, erp.Connect(CapacityErpRecorder::ProgId));
        erp.SetCompany(100);
        Engineers({"E1", "E2"});
        m_dialog.m_pDoc = &m_doc;
        ASSERT_TRUE(m_dialog.Create(IDD_CAPACITY_CALCULATOR));
        m_dialog.SetWindow(Day(2024, 1, 8), Day(2024, 1, 14));
        m_recorder->Clear();
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        m_doc.m_erpSession.Disconnect();
        TearDownWorld();
        CMessageBoxService::Install(nullptr);
    }

    void Engineers(const std::vector<const char *> &codes)
    {
        const char *names[] = {"Anna", "Ben", "Cara", "Dan"};
        m_doc.m_engineers.RemoveAll();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            CServiceEmployee engineer;
            engineer.emno = codes[i];
            engineer.dsca = names[i % 4];
            m_doc.m_engineers.AddTail(engineer);
        }
    }

    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (int id : Figures)
            texts.push_back(m_dialog.GetDlgItemText(id).Str());
        return texts;
    }
    CCheckComboBox &Types() { return *dynamic_cast<CCheckComboBox *>(m_dialog.GetDlgItem(IDC_CAPACITY_TYPES)); }
    std::vector<std::string> TypeItems()
    {
        std::vector<std::string> items;
        for (int i = 0; i < Types().GetCount(); ++i)
            items.push_back(Types().GetLBText(i).Str());
        return items;
    }
    // The capacity lines as "code type hours".
    std::vector<std::string> Lines(const CAvailabilityLineList &list)
    {
        std::vector<std::string> lines;
        POSITION position = list.GetHeadPosition();
        while (position) {
            const CAvailabilityLine &line = list.GetNext(position);
            lines.push_back(line.text2.Str() + " " + line.text4.Str() + " " + DoubleToString(line.hours).Str()
                            + (line.text1.IsEmpty() ? "" : " " + line.text1.Str()));
        }
        return lines;
    }
    void ExpectEverythingEmpty(const char *why)
    {
        SCOPED_TRACE(why);
        EXPECT_EQ(std::vector<std::string>(8, ""), Shown());
        EXPECT_TRUE(TypeItems().empty());
        const CCapacityCalculation &calculation = m_dialog.GetCalculation();
        EXPECT_TRUE(Lines(calculation.GetLines()).empty());
        EXPECT_TRUE(Lines(calculation.GetWeeklyLines()).empty());
        EXPECT_EQ("", calculation.GetWeekNumbers().Str());
        EXPECT_EQ("", calculation.GetOrderWorkByWeek().Str());
        EXPECT_EQ("", calculation.GetPlanTravelByWeek().Str());
    }

    // The figures of the fixture's week of 8 January 2024 for E1 and E2: the available hours,
    // and the stand-in's durations in its duration unit, hours, as they come.
    const std::vector<std::string> m_weekFigures = {"34.00", "84.00", "6.00",  "90.00",
                                                    "24.00", "2.40",  "26.40", "116.40"};
    const std::vector<std::string> m_weekLines = {"E1 AV 16.00", "E1 TR 4.00", "E2 AV 8.00", "E2  6.00"};

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::shared_ptr<CapacityErpRecorder> m_recorder;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CCapacityCalculatorDlg m_dialog;
};

TEST_P(CapacityCalculatorErp, CalculateShowsTheStandInsFiguresAndTheTypesAndTheirSums)
{
    EXPECT_EQ("Required Capacity for Service Order ( Hours )",
              m_dialog.GetDlgItemText(IDC_CAPACITY_ORDER_LABEL).Str());
    EXPECT_EQ(0, m_dialog.GetDlgItem(IDC_CAPACITY_TYPES)->IsWindowVisible()) << "hidden until the first Calculate";
    m_dialog.OnCalculate();
    EXPECT_EQ(m_weekFigures, Shown());
    EXPECT_EQ(m_weekLines, Lines(m_dialog.GetCalculation().GetLines()));
    EXPECT_EQ((std::vector<std::string>{"[  ALL  ]", "AV", "TR", "[BLANK]"}), TypeItems());
    EXPECT_EQ(1, Types().GetCheck(0));
    // The window passed as time values from 00:00:00 to 23:59:59.
    const std::vector<std::string> capacity = m_recorder->CallsOf("Get.Actual.Capacity");
    ASSERT_EQ(2u, capacity.size());
    EXPECT_NE(capacity[0].find(",\"E1\"," + std::to_string(LocalTime("2024-01-08 00:00:00")) + ","
                               + std::to_string(LocalTime("2024-01-14 23:59:59")) + ","),
              std::string::npos)
        << capacity[0];

    // The type selection's sum replaces the available figure.
    struct Case
    {
        std::vector<int> ticks;
        const char *available;
    };
    for (const Case &c : {Case{{2}, "4.00"}, Case{{1}, "24.00"}, Case{{3}, "6.00"}, Case{{1, 3}, "30.00"},
                          Case{{0, 3}, "34.00"}}) {
        for (int item = 0; item < Types().GetCount(); ++item)
            Types().SetCheck(item, std::find(c.ticks.begin(), c.ticks.end(), item) != c.ticks.end());
        CWnd::NotifyParent(m_dialog.GetDlgItemWidget(IDC_CAPACITY_TYPES), CBN_CLOSEUP);
        EXPECT_EQ(c.available, m_dialog.GetDlgItemText(IDC_CAPACITY_AVAILABLE).Str()) << c.ticks.size();
    }
}

TEST_P(CapacityCalculatorErp, SkillsAndPlacesReachTheStandInAndAQuotedSkillCodeIsAccepted)
{
    m_database->ExecuteScript("UPDATE tssoc210 SET skla = 'O''B' WHERE orno = 'SO2'");
    m_doc.m_settings.skse = "^O'B";
    m_doc.m_settings.scse = "^C1";
    auto *mode = dynamic_cast<CComboBox *>(m_dialog.GetDlgItem(IDC_CAPACITY_SKILL_MODE));
    mode->SetCurSel(CCapacityQuery::FullSkillMatch);
    m_dialog.OnCalculate();
    // Only SO2 (centre C1) has an activity whose one skill is O'B; no plan has a skill.
    EXPECT_EQ((std::vector<std::string>{"34.00", "24.00", "0.00", "24.00", "0.00", "0.00", "0.00", "24.00"}), Shown());

    // More than three skills in a full match: the required figures show 0.00, unasked.
    m_doc.m_settings.skse = "^S1^S2^S3^S4";
    m_recorder->Clear();
    m_dialog.OnCalculate();
    EXPECT_EQ((std::vector<std::string>{"34.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}), Shown());
    EXPECT_TRUE(m_recorder->CallsOf("Get.Cumulative.Order.Duration.ByWeek").empty());
    EXPECT_EQ(0, m_boxes->Count());
}

TEST_P(CapacityCalculatorErp, AQueryBeyondTheLimitShowsTheMessageAndAsksForNoDurations)
{
    m_dialog.OnCalculate();
    CString centres;
    for (int i = 0; i < 700; ++i)
        centres += CString::Formatted("^C%04d", i);
    m_doc.m_settings.scse = centres;
    m_recorder->Clear();
    m_dialog.OnCalculate();
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Query exceeded maximum size", m_boxes->Last().request.text.Str());
    EXPECT_TRUE(m_recorder->CallsOf("Get.Cumulative.Order.Duration.ByWeek").empty());
    EXPECT_EQ(std::vector<std::string>(8, ""), Shown()) << "no figure of the earlier run stays";
}

// The skill conditions and the message are the language's texts, as its language library
// gives them.
TEST_P(CapacityCalculatorErp, TheSkillConditionsAndTheMessageAreTheLanguages)
{
    const LanguageCase<> place = {
        "the skill conditions of a new dialog, then the message on a query beyond the limit",
        {{IDS_SKILL_ANY, "Irgendeine"},
         {IDS_SKILL_FULL_MATCH, "Alle"},
         {IDS_SKILL_WITHIN_RANGE, "Im Bereich"},
         {IDS_QUERY_TOO_LONG, "Abfrage zu lang"}},
        [this](ShownTexts &shown) {
            CCapacityCalculatorDlg dialog;
            dialog.m_pDoc = &m_doc;
            ASSERT_TRUE(dialog.Create(IDD_CAPACITY_CALCULATOR));
            const auto *mode = dynamic_cast<CComboBox *>(dialog.GetDlgItem(IDC_CAPACITY_SKILL_MODE));
            for (int i = 0; mode && i < mode->GetCount(); ++i)
                shown.push_back(mode->GetLBText(i).Str());
            dialog.DestroyWindow();
            CString centres;
            for (int i = 0; i < 700; ++i)
                centres += CString::Formatted("^C%04d", i);
            m_doc.m_settings.scse = centres;
            m_dialog.OnCalculate();
            ASSERT_EQ(1, m_boxes->Count());
            shown.push_back(m_boxes->Last().request.text.Str());
        },
        {"Irgendeine", "Alle", "Im Bereich", "Abfrage zu lang"}};
    ExpectTheLanguagesTexts(place);
}

// A window from Wednesday 10 to Tuesday 16 January 2024 lies in parts of weeks 2 and 3. Each
// week's work is asked for its days inside the window, as its available hours are: the orders
// of Monday 8 and Tuesday 9 lie before the window and count neither in the calculator's
// figures nor in week 2, and the weeks add up to the calculator's figures.
TEST_P(CapacityCalculatorErp, TheWeeksOfAWindowThatStartsAndEndsInsideWeeksAskForTheWindowsDaysOnly)
{
    m_dialog.SetWindow(Day(2024, 1, 10), Day(2024, 1, 16));
    m_dialog.OnCalculate();
    EXPECT_EQ((std::vector<std::string>{"4.00", "0.00", "0.00", "0.00", "24.00", "2.40", "26.40", "26.40"}), Shown());
    m_recorder->Clear();
    m_dialog.OnCalculateWeekly();
    const std::vector<std::string> durations = m_recorder->CallsOf("Get.Cumulative.Order.Duration.ByWeek");
    ASSERT_EQ(2u, durations.size());
    EXPECT_NE(durations[0].find("," + std::to_string(LocalTime("2024-01-10 00:00:00")) + ","
                                + std::to_string(LocalTime("2024-01-14 23:59:59")) + ","),
              std::string::npos)
        << durations[0];
    EXPECT_NE(durations[1].find("," + std::to_string(LocalTime("2024-01-15 00:00:00")) + ","
                                + std::to_string(LocalTime("2024-01-16 23:59:59")) + ","),
              std::string::npos)
        << durations[1];
    const CCapacityCalculation &calculation = m_dialog.GetCalculation();
    EXPECT_EQ("0.00\x01" "0.00\x01", calculation.GetOrderWorkByWeek().Str());
    EXPECT_EQ("0.00\x01" "0.00\x01", calculation.GetOrderTravelByWeek().Str());
    EXPECT_EQ("24.00\x01" "0.00\x01", calculation.GetPlanWorkByWeek().Str());
    EXPECT_EQ("2.40\x01" "0.00\x01", calculation.GetPlanTravelByWeek().Str());
    EXPECT_EQ((std::vector<std::string>{"E1 TR 4.00 4.00\x01" "0.00"}), Lines(calculation.GetWeeklyLines()));
}

TEST_P(CapacityCalculatorErp, TheWeekWalkCrossesTheYearAndAsksForEachWeek)
{
    m_dialog.SetWindow(Day(2024, 12, 16), Day(2025, 1, 12));
    m_dialog.OnCalculate();
    m_recorder->Clear();
    m_dialog.OnCalculateWeekly();
    const std::vector<std::string> weekNumbers = m_recorder->CallsOf("Get.Week.Numbers");
    ASSERT_EQ(1u, weekNumbers.size());
    EXPECT_EQ("vodeveve400021.Get.Week.Numbers(" + std::to_string(LocalTime("2024-12-16 00:00:00")) + ",0,0)",
              weekNumbers[0]);
    std::vector<std::string> starts;
    for (const std::string &call : m_recorder->CallsOf("Get.Start.Of.First.Week"))
        starts.push_back(call.substr(0, call.find(",\"")));
    // The ERP's weeks begin on Monday, week 1 being the first whole week: 2024 has 53.
    EXPECT_EQ((std::vector<std::string>{"vodeveve400021.Get.Start.Of.First.Week(100,51,2024",
                                        "vodeveve400021.Get.Start.Of.First.Week(100,52,2024",
                                        "vodeveve400021.Get.Start.Of.First.Week(100,53,2024",
                                        "vodeveve400021.Get.Start.Of.First.Week(100,1,2025"}),
              starts);
    // Each week's durations are asked for that week, Monday to Sunday.
    const std::vector<std::string> durations = m_recorder->CallsOf("Get.Cumulative.Order.Duration.ByWeek");
    ASSERT_EQ(4u, durations.size());
    EXPECT_NE(durations[2].find("," + std::to_string(LocalTime("2024-12-30 00:00:00")) + ","
                                + std::to_string(LocalTime("2025-01-05 23:59:59")) + ","),
              std::string::npos)
        << durations[2];
    const CCapacityCalculation &calculation = m_dialog.GetCalculation();
    EXPECT_EQ((std::vector<CString>{"51", "52", "53", "1"}), CCapacityTable::Pieces(calculation.GetWeekNumbers()));
    EXPECT_EQ("0.00\x01" "0.00\x01" "0.00\x01" "0.00\x01", calculation.GetOrderWorkByWeek().Str());
}

TEST_P(CapacityCalculatorErp, FailedCallsLeaveNoFigureOfAnotherEngineerOrRunAndALaterRunFillsAgain)
{
    // The third engineer is unknown to the ERP: only the other two have lines.
    Engineers({"E1", "E2", "EX"});
    m_dialog.OnCalculate();
    EXPECT_EQ(m_weekLines, Lines(m_dialog.GetCalculation().GetLines()));
    EXPECT_EQ(m_weekFigures, Shown());
    m_dialog.OnCalculateWeekly();
    EXPECT_EQ((std::vector<std::string>{"E1 AV 16.00 16.00", "E1 TR 4.00 4.00", "E2 AV 8.00 8.00",
                                        "E2  6.00 6.00"}),
              Lines(m_dialog.GetCalculation().GetWeeklyLines()));
    EXPECT_EQ("84.00\x01", m_dialog.GetCalculation().GetOrderWorkByWeek().Str());

    // The session is lost on the second engineer; the answer carries the first one's text.
    struct Failure
    {
        const char *function;
        const char *action;
        const char *parameter;
        bool weekly;
    };
    const Failure failures[] = {
        {"Get.Actual.Capacity", "code", "-20", false},
        {"Get.Actual.Capacity", "return", "-10", false},
        {"Get.Cumulative.Order.Duration.ByWeek", "return", "1", false},
        {"Get.Cumulative.Plans.Duration.ByWeek", "return", "1", false},
        {"Get.Actual.CapacityPerWeek", "code", "-20", true},
        {"Get.Week.Numbers", "return", "1", true},
        {"Get.Actual.Weeks", "return", "1", true},
        {"Get.Start.Of.First.Week", "return", "1", true},
        {"Get.Cumulative.Plans.Duration.ByWeek", "return", "1", true},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(std::string(failure.function) + " " + failure.parameter + (failure.weekly ? " weekly" : ""));
        m_dialog.OnCalculate();
        ASSERT_EQ(m_weekFigures, Shown());
        if (failure.weekly) {
            m_dialog.OnCalculateWeekly();
            ASSERT_FALSE(m_dialog.GetCalculation().GetWeekNumbers().IsEmpty());
        }
        // The first capacity call succeeds; the second one fails.
        if (std::string(failure.function) == "Get.Actual.Capacity"
            || std::string(failure.function) == "Get.Actual.CapacityPerWeek")
            Script(failure.function, "output", "99=ignored");
        Script(failure.function, failure.action, failure.parameter);
        if (failure.weekly)
            m_dialog.OnCalculateWeekly();
        else
            m_dialog.OnCalculate();
        ExpectEverythingEmpty("after the failed run");
    }

    // A later run fills everything again.
    m_dialog.OnCalculate();
    m_dialog.OnCalculateWeekly();
    EXPECT_EQ(m_weekFigures, Shown());
    EXPECT_EQ(4u, TypeItems().size());
    EXPECT_EQ(4u, Lines(m_dialog.GetCalculation().GetWeeklyLines()).size());
    EXPECT_EQ("24.00\x01", m_dialog.GetCalculation().GetPlanWorkByWeek().Str());
    EXPECT_EQ(0, m_boxes->Count());
}

TEST_P(CapacityCalculatorErp, DetailsAndWeeklyViewShowTheLastRuns)
{
    m_dialog.OnCalculate();
    m_dialog.OnCalculateWeekly();
    std::string details;
    std::string weekly;
    CDialog::SetModalHook([&](CDialog &shown) {
        if (auto *d = dynamic_cast<CCapacityDetailsDlg *>(&shown))
            details = d->GetTable().CopyText(true).Str();
        if (auto *w = dynamic_cast<CWeeklyAnalysisDlg *>(&shown))
            weekly = w->GetTable().CopyText(true).Str();
        QTimer::singleShot(0, [&shown] { shown.EndDialog(IDOK); });
    });
    m_dialog.OnDetails();
    m_dialog.OnWeeklyView();
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ("Engineer\tAV\tTR\t[BLANK]\n[ TOTAL ]\t24.00\t4.00\t6.00\n", details);
    EXPECT_EQ("Engineer\tAvailability Types\t2\n"
              "[ TOTAL ]\t\t34.00\n\t\t\n\t\t\n"
              "Order\t\t84.00\nOrder Travel\t\t6.00\nPlanned Activity\t\t24.00\nPlanned Activity Travel\t\t2.40\n"
              "[ TOTAL ]\t\t116.40\n\t\t\n[ GAP ]\t\t-82.40\n\t\t\n",
              weekly);
}

INSTANTIATE_TEST_SUITE_P(Engines, CapacityCalculatorErp, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
