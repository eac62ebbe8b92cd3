#include "ErpStandInFixture.h"

#include "erp/CRecordTakeOver.h"

#include <clocale>
#include <functional>
#include <sstream>

namespace {

class ErpStandInScreensTest : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetUpWorld(GetParam()));
        ClearScreenLog();
        m_order.orno = "SO1";
        m_activity.orno = "SO1";
        m_activity.acln = 1;
        m_activity.asln = 2;
        m_plan.ccfg = "CFG1";
        m_plan.crac = "PM";
        m_plan.aseq = 1;
    }
    void TearDown() override
    {
        TearDownWorld();
        KillServer();
    }

    std::vector<std::string> LogLines()
    {
        std::vector<std::string> lines;
        std::istringstream log(ScreenLog());
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

    CServiceOrder m_order;
    CServiceActivity m_activity;
    CSpcPlan m_plan;
};

std::string BlankPadding(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

} // namespace

TEST_P(ErpStandInScreensTest, EveryScreenOpensOnceAndIsLogged)
{
    CServiceOrder noOrder;
    CServiceEmployee engineer;
    engineer.emno = "E1";
    CConfiguration configuration;
    configuration.ccfg = "CFG1";
    CServiceObject object;
    object.ccfg = "CFG1";
    object.crob = "OBJ1";
    object.oseq = 1;
    CString text;
    CErpServiceSession &s = m_session;
    struct Case
    {
        std::function<CString()> call;
        std::string function;
    };
    const Case cases[] = {
        {[&] { return s.ShowOrderDetails(m_order, &text); }, "show.order.details"},
        {[&] { return s.ShowOrders(m_order); }, "show.orders"},
        {[&] { return s.ShowOrders(noOrder); }, "show.orders"},
        {[&] { return s.ShowActivities(m_activity); }, "show.activities"},
        {[&] { return s.ShowEstimatedMaterialLines(m_order); }, "show.estimated.materiallines"},
        {[&] { return s.ShowActualMaterialLines(m_order); }, "show.actual.materiallines"},
        {[&] { return s.ShowEstimatedLaborLines(m_order); }, "show.estimated.laborlines"},
        {[&] { return s.ShowActualLaborLines(m_order); }, "show.actual.laborlines"},
        {[&] { return s.ShowEstimatedOtherLines(m_order); }, "show.estimated.otherlines"},
        {[&] { return s.ShowActualOtherLines(m_order); }, "show.actual.otherlines"},
        {[&] { return s.ShowOrderEngineers(m_order); }, "show.orderengineers"},
        {[&] { return s.ShowHoursAccounting(m_order); }, "show.hoursaccounting"},
        {[&] { return s.ShowHoursAccountingByEmployee(engineer); }, "show.hoursaccounting.by.emno"},
        {[&] { return s.ShowActivityDetails(m_activity, &text); }, "show.activity.details"},
        {[&] { return s.ShowObjects(configuration); }, "show.objects"},
        {[&] { return s.ShowConfigurationDetails(configuration); }, "show.configuration.details"},
        {[&] { return s.ShowEngineerDetails(engineer); }, "show.engineer.details"},
        {[&] { return s.ShowSkillsByEngineer(engineer); }, "show.skills.by.engineer"},
        {[&] { return s.ShowPlannedActivityDetails(m_plan, &text); }, "show.planned.activity.details"},
        {[&] { return s.ShowCallSession(); }, "show.tsclm1100"},
        {[&] { return s.ShowPlannedMaterialLines(m_plan); }, "show.tsspc2510"},
        {[&] { return s.ShowPlannedLaborLines(m_plan); }, "show.tsspc2511"},
        {[&] { return s.ShowPlannedOtherLines(m_plan); }, "show.tsspc2512"},
        {[&] { return s.ShowPlannedActivities(); }, "show.tsspc2500"},
        {[&] { return s.ShowObjectDetails(object); }, "show.tscfg2100"},
        {[&] { return s.ShowDetailSrp(); }, "show.DSRP"},
        {[&] { return s.ShowGlobalSrp(m_order, &text); }, "show.GSRP"},
        {[&] { return s.ShowGlobalSrp(noOrder, &text); }, "show.GSRP"},
        {[&] { return s.StartCalendars(); }, "start.calenders"},
        {[&] { return s.StartOgaBrowser(); }, "start.oga.browser"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.call(), "0") << c.function;
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("vodeveve400021." + cases[i].function + "(100", 0), 0u) << lines[i];
    // The blank edge cases arrive as sent.
    EXPECT_EQ(lines[2], "vodeveve400021.show.orders(100,\"\")");
    EXPECT_EQ(lines[20], "vodeveve400021.show.tsspc2510(100,\"CFG1\", \"PM\",1)");
    EXPECT_EQ(lines[27], "vodeveve400021.show.GSRP(100,\"\", \"" + BlankPadding(199) + "\")");

    // A screen whose signature does not fit is not opened.
    ClearScreenLog();
    CServiceOrder quoted;
    quoted.orno = "SO\"1";
    EXPECT_EQ(s.ShowOrders(quoted), "-20"); // refused before it is sent
    m_session.SetCompany(101);
    EXPECT_EQ(s.ShowDetailSrp(), "1");
    EXPECT_TRUE(LogLines().empty());
}

TEST_P(ErpStandInScreensTest, EveryScreenReachesTheStandInAsWrittenInEveryLocale)
{
    CServiceOrder noOrder;
    CServiceEmployee engineer;
    engineer.emno = "E1 "; // codes are passed as they stand, blanks included
    CConfiguration configuration;
    configuration.ccfg = "CFG1";
    CServiceObject object;
    object.ccfg = "CFG1";
    object.crob = "OBJ1";
    object.oseq = 1;
    CString text;
    CErpServiceSession &s = m_session;
    const std::string p199 = BlankPadding(199), p399 = BlankPadding(399);
    const std::vector<std::pair<std::function<void()>, std::string>> golden = {
        {[&] { s.ShowOrderDetails(m_order, &text); }, "show.order.details(100,\"SO1\", \"" + p199 + "\")"},
        {[&] { s.ShowOrders(m_order); }, "show.orders(100,\"SO1\")"},
        {[&] { s.ShowOrders(noOrder); }, "show.orders(100,\"\")"},
        {[&] { s.ShowActivities(m_activity); }, "show.activities(100,\"SO1\")"},
        {[&] { s.ShowEstimatedMaterialLines(m_order); }, "show.estimated.materiallines(100,\"SO1\")"},
        {[&] { s.ShowActualMaterialLines(m_order); }, "show.actual.materiallines(100,\"SO1\")"},
        {[&] { s.ShowEstimatedLaborLines(m_order); }, "show.estimated.laborlines(100,\"SO1\")"},
        {[&] { s.ShowActualLaborLines(m_order); }, "show.actual.laborlines(100,\"SO1\")"},
        {[&] { s.ShowEstimatedOtherLines(m_order); }, "show.estimated.otherlines(100,\"SO1\")"},
        {[&] { s.ShowActualOtherLines(m_order); }, "show.actual.otherlines(100,\"SO1\")"},
        {[&] { s.ShowOrderEngineers(m_order); }, "show.orderengineers(100,\"SO1\")"},
        {[&] { s.ShowHoursAccounting(m_order); }, "show.hoursaccounting(100,\"SO1\")"},
        {[&] { s.ShowHoursAccountingByEmployee(engineer); }, "show.hoursaccounting.by.emno(100,\"E1 \")"},
        {[&] { s.ShowActivityDetails(m_activity, &text); },
         "show.activity.details(100,\"SO1\",1,2,\"" + p399 + "\")"},
        {[&] { s.ShowObjects(configuration); }, "show.objects(100,\"CFG1\")"},
        {[&] { s.ShowConfigurationDetails(configuration); }, "show.configuration.details(100,\"CFG1\")"},
        {[&] { s.ShowEngineerDetails(engineer); }, "show.engineer.details(100,\"E1 \")"},
        {[&] { s.ShowSkillsByEngineer(engineer); }, "show.skills.by.engineer(100,\"E1 \")"},
        {[&] { s.ShowPlannedActivityDetails(m_plan, &text); },
         "show.planned.activity.details(100,\"CFG1\",\"PM\",1, \"" + p399 + "\")"},
        {[&] { s.ShowCallSession(); }, "show.tsclm1100(100)"},
        {[&] { s.ShowPlannedMaterialLines(m_plan); }, "show.tsspc2510(100,\"CFG1\", \"PM\",1)"},
        {[&] { s.ShowPlannedLaborLines(m_plan); }, "show.tsspc2511(100,\"CFG1\", \"PM\",1)"},
        {[&] { s.ShowPlannedOtherLines(m_plan); }, "show.tsspc2512(100,\"CFG1\", \"PM\",1)"},
        {[&] { s.ShowPlannedActivities(); }, "show.tsspc2500(100)"},
        {[&] { s.ShowObjectDetails(object); }, "show.tscfg2100(100,\"CFG1\",\"OBJ1\",1)"},
        {[&] { s.ShowDetailSrp(); }, "show.DSRP(100)"},
        {[&] { s.ShowGlobalSrp(m_order, &text); }, "show.GSRP(100,\"SO1\", \"" + p199 + "\")"},
        {[&] { s.ShowGlobalSrp(noOrder, &text); }, "show.GSRP(100,\"\", \"" + p199 + "\")"},
        {[&] { s.StartCalendars(); }, "start.calenders(100)"},
        {[&] { s.StartOgaBrowser(); }, "start.oga.browser(100)"},
    };
    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(std::setlocale(LC_ALL, locale)) << locale;
        ClearScreenLog();
        for (const auto &[call, expected] : golden)
            call();
        std::setlocale(LC_ALL, "C");
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), golden.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], "vodeveve400021." + golden[i].second);
    }
}

TEST_P(ErpStandInScreensTest, RecordScreensAnswerTheRecordOfTheKeysSent)
{
    CString text;
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "0");
    auto order = CRecordTakeOver::Order(text, m_order);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->emno, "E1");
    EXPECT_EQ(order->ccfg, "CFG1");

    EXPECT_EQ(m_session.ShowGlobalSrp(m_order, &text), "0");
    EXPECT_TRUE(CRecordTakeOver::Order(text, m_order).has_value());

    EXPECT_EQ(m_session.ShowActivityDetails(m_activity, &text), "0");
    const auto activity = CRecordTakeOver::Activity(text, m_activity);
    ASSERT_TRUE(activity.has_value());
    EXPECT_EQ(activity->emno, "E1");
    EXPECT_EQ(activity->dsca, "Check");

    EXPECT_EQ(m_session.ShowPlannedActivityDetails(m_plan, &text), "0");
    const auto plan = CRecordTakeOver::Plan(text, m_plan);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->dsca, "Service");

    // Unknown keys: "1" with the placeholder as sent, which is no record.
    CServiceOrder unknown;
    unknown.orno = "SO9";
    EXPECT_EQ(m_session.ShowOrderDetails(unknown, &text), "1");
    EXPECT_EQ(text.Str(), BlankPadding(199));
    EXPECT_FALSE(CRecordTakeOver::Order(text, unknown).has_value());
    CServiceActivity otherLine = m_activity;
    otherLine.asln = 9;
    EXPECT_EQ(m_session.ShowActivityDetails(otherLine, &text), "1");
    EXPECT_EQ(text.Str(), BlankPadding(399));
    CSpcPlan unknownPlan = m_plan;
    unknownPlan.aseq = 9;
    EXPECT_EQ(m_session.ShowPlannedActivityDetails(unknownPlan, &text), "1");
    EXPECT_FALSE(CRecordTakeOver::Plan(text, unknownPlan).has_value());

    // The planning run without an order names no record.
    CServiceOrder noOrder;
    EXPECT_EQ(m_session.ShowGlobalSrp(noOrder, &text), "0");
    EXPECT_EQ(text.Str(), BlankPadding(199));
    EXPECT_FALSE(CRecordTakeOver::Order(text, noOrder).has_value());
}

TEST_P(ErpStandInScreensTest, EditInTheScreenIsStoredAndAnswered)
{
    CString text;
    Script("show.order.details", "edit", "emno=E2;pstm=2024-01-09 08:00:00;osta=15");
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "0");
    const auto order = CRecordTakeOver::Order(text, m_order);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->emno, "E2");
    EXPECT_EQ(order->osta, 15);
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E2");
    EXPECT_EQ(Value("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'").substr(0, 19), "2024-01-09 08:00:00");

    Script("show.activity.details", "edit", "asta=15;tssoc206.emno=E2");
    EXPECT_EQ(m_session.ShowActivityDetails(m_activity, &text), "0");
    const auto activity = CRecordTakeOver::Activity(text, m_activity);
    ASSERT_TRUE(activity.has_value());
    EXPECT_EQ(activity->asta, 15);
    EXPECT_EQ(activity->emno, "E2");
    EXPECT_EQ(Value("SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2"), "E2");
    EXPECT_EQ(Value("SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 1"), "E1");

    Script("show.planned.activity.details", "edit", "dsca=Changed;stat=5");
    EXPECT_EQ(m_session.ShowPlannedActivityDetails(m_plan, &text), "0");
    const auto plan = CRecordTakeOver::Plan(text, m_plan);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->dsca, "Changed");
    EXPECT_EQ(Value("SELECT stat FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1"), "5");

    Script("show.GSRP", "edit", "ordu=2.5");
    EXPECT_EQ(m_session.ShowGlobalSrp(m_order, &text), "0");
    EXPECT_DOUBLE_EQ(CRecordTakeOver::Order(text, m_order)->ordu, 2.5);

    // An edit naming a column the row lacks is refused as a whole.
    Script("show.order.details", "edit", "crit=X;nosuchcolumn=1");
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "1");
    EXPECT_EQ(Value("SELECT crit FROM tssoc200 WHERE orno = 'SO1'"), "");
}

// What a details screen changes leaves the order spanning its activities, as a reschedule
// does: an order given another start takes its activities and their lines along, and an
// activity moved outside its order widens it; the engineer's order-level line follows.
TEST_P(ErpStandInScreensTest, AnEditInTheScreenKeepsTheOrderSpanningItsActivities)
{
    const auto times = [&](const std::string &table, const std::string &where) {
        return Value("SELECT pstm FROM " + table + " WHERE " + where).substr(0, 16) + " - "
            + Value("SELECT pftm FROM " + table + " WHERE " + where).substr(0, 16);
    };
    CString text;
    Script("show.activity.details", "edit", "pstm=2024-01-08 22:00:00;pftm=2024-01-08 23:00:00");
    ASSERT_EQ(m_session.ShowActivityDetails(m_activity, &text), "0");
    EXPECT_EQ(times("tssoc200", "orno = 'SO1'"), "2024-01-08 08:00 - 2024-01-08 23:00") << "the order widens";
    EXPECT_EQ(times("tssoc206", "orno = 'SO1' AND asln = 1"), "2024-01-08 08:00 - 2024-01-08 23:00");

    Script("show.order.details", "edit", "pstm=2024-01-10 08:00:00;pftm=2024-01-10 23:00:00");
    ASSERT_EQ(m_session.ShowOrderDetails(m_order, &text), "0");
    EXPECT_EQ(times("tssoc200", "orno = 'SO1'"), "2024-01-10 08:00 - 2024-01-10 23:00");
    EXPECT_EQ(times("tssoc210", "orno = 'SO1' AND acln = 1"), "2024-01-10 22:00 - 2024-01-10 23:00")
        << "the activity moves with its order";
    EXPECT_EQ(times("tssoc206", "orno = 'SO1' AND asln = 2"), "2024-01-10 08:00 - 2024-01-10 12:00")
        << "the activity's line moves with it";
    EXPECT_EQ(times("tssoc206", "orno = 'SO1' AND asln = 1"), "2024-01-10 08:00 - 2024-01-10 23:00");
}

TEST_P(ErpStandInScreensTest, ScriptedFailuresOfARecordScreenLeaveNoRecord)
{
    struct Case
    {
        const char *action;
        std::string parameter;
        const char *expected;
        bool blankText; // the placeholder came back; otherwise empty or not a record
    };
    std::string otherLine;
    {
        CServiceActivity other = m_activity;
        other.acln = 2;
        other.asln = 0;
        CString text;
        ASSERT_EQ(m_session.ShowActivityDetails(other, &text), "0");
        otherLine = text.Str();
    }
    const Case cases[] = {
        {"fail", "", "-20", false},
        {"foreign", "", "-20", false},
        {"drop-outputs", "", "0", false},
        {"return", "", "-20", true},
        {"output", "4=" + otherLine, "0", false},
        {"output", "4=SO1\x01" "1\x01" "15", "0", false},
    };
    for (const Case &c : cases) {
        Script("show.activity.details", c.action, c.parameter);
        CString text = "previous";
        EXPECT_EQ(m_session.ShowActivityDetails(m_activity, &text), c.expected) << c.action;
        if (c.blankText) {
            EXPECT_EQ(text.Str(), BlankPadding(399)) << c.action;
        }
        EXPECT_FALSE(CRecordTakeOver::Activity(text, m_activity).has_value()) << c.action;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_P(ErpStandInScreensTest, ScreenOutlastingItsTimeOutAnswersNoRecord)
{
    m_session.SetCallTimeout(100);
    Script("show.order.details", "slow", "400");
    CString text = "previous";
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "-10");
    EXPECT_TRUE(text.IsEmpty());
    m_session.SetCallTimeout(200);
    m_session.SetDeadlineMargin(std::chrono::milliseconds(200));
    Script("show.order.details", "hang", "1500");
    text = "previous";
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "-10");
    EXPECT_TRUE(text.IsEmpty());
}

TEST_P(ErpStandInScreensTest, ScreenWhoseClientDiesIsNotOpenedAgain)
{
    Script("show.orders", "die");
    EXPECT_EQ(m_session.ShowOrders(m_order), "-20");
    ASSERT_EQ(m_messages.size(), 1u);
    // The next call starts a new client; the lost screen was not repeated on it.
    EXPECT_EQ(m_session.ShowDetailSrp(), "0");
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "vodeveve400021.show.DSRP(100)");
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpStandInScreensTest, ::testing::ValuesIn(TestEngines()), TestEngineName());
