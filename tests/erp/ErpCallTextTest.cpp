#include "RecordingErpClient.h"

#include "erp/CErpArgumentList.h"
#include "erp/CErpServiceSession.h"

#include <clocale>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string Blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

class ErpCallTextTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        m_previousLocale = std::setlocale(LC_ALL, nullptr);
        ASSERT_TRUE(std::setlocale(LC_ALL, GetParam())) << GetParam();
        m_client = RecordingErpClient::Register();
        ASSERT_EQ(m_session.Connect("Test.Recorder"), 0);
        m_session.SetCompany(100);
        m_order.orno = "SO1";
        m_order.osta = 10;
        m_order.emno = "E9";
        m_activity.orno = "SO1";
        m_activity.acln = 2;
        m_activity.asln = 3;
        m_activity.asta = 10;
        m_plan.ccfg = "CFG";
        m_plan.crac = "ACT";
        m_plan.aseq = 4;
        m_plan.stat = 5;
        m_configuration.ccfg = "CFG "; // codes are passed as they stand, blanks included
        m_from.emno = "E1";
        m_to.emno = "E2";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previousLocale.c_str()); }

    std::string m_previousLocale;
    std::shared_ptr<RecordingErpClient> m_client;
    CErpServiceSession m_session;
    CServiceOrder m_order;
    CServiceActivity m_activity;
    CSpcPlan m_plan;
    CConfiguration m_configuration;
    CServiceEmployee m_from;
    CServiceEmployee m_to;
};

} // namespace

TEST_P(ErpCallTextTest, EveryFunctionWritesItsTemplateInTheOneLibrary)
{
    CString text;
    CString second;
    int i1 = 0, i2 = 0;
    long l1 = 0, l2 = 0;
    double d1 = 12.5, d2 = 0, d3 = 0;
    CString list = " and tssoc200.cwoc in ('C1')";
    CString emptyList;
    const std::string p399 = Blanks(399), p131 = Blanks(131);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { m_session.RescheduleOrder(m_order, m_from, m_to, 1000, 2000, 0, &text, &second); },
         "vodeveve400021.rescheduleorder(100,\"SO1\",10, \"E1\",\"E2\",1000,2000,0, \"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.RescheduleOrderForCopy(m_order, 1, m_from, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.rescheduleorderforcopy(100,\"SO1\",\"E9\",10, \"E1\",\"E2\",1000,2000, \"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.RescheduleOrderForCopy(m_order, 2, m_from, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.rescheduleorderforcopy(100,\"SO1\",\"\",10, \"E1\",\"E2\",1000,2000, \"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.RescheduleActivity(m_activity, m_from, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.rescheduleactivity(100,\"SO1\", 2,3,10,\"E1\",\"E2\",1000,2000, \"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.RescheduleActivityWithCopy(m_activity, m_from, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.rescheduleactivitywithcopy(100,\"SO1\", 2,3,10,\"E1\",\"E2\",1000,2000, \"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.ReleaseOrder(m_order, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.releaseorder(100,\"SO1\",10, \"E2\",1000,2000,\"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.ReleaseActivity(m_activity, m_to, 1000, 2000, &text, &second); },
         "vodeveve400021.releaseactivity(100,\"SO1\",2,3,10,\"E2\",1000,2000,\"" + p399 + "\", \"" + p131 + "\")"},
        {[&] { m_session.InterruptOrder(m_order, 15, 1); }, "vodeveve400021.interruptorder(100,\"SO1\",15,1)"},
        {[&] { m_session.SetAppointment(m_order, 2, 10, 1); }, "vodeveve400021.setappointment(100,\"SO1\",2,10,1)"},
        {[&] { m_session.RemoveAllEngineers(m_order); }, "vodeveve400021.Remove.allengineers(100,\"SO1\")"},
        {[&] { m_session.RemoveOnlyHeaderEngineer(m_order); }, "vodeveve400021.Remove.only.header.engineer(100,\"SO1\")"},
        {[&] { m_session.RemoveEngineerForActivity(m_activity, "E1", &text); },
         "vodeveve400021.Remove.engineerforactivity(100,\"SO1\",2,3,\"E1\",\"" + Blanks(6) + "\")"},
        {[&] { m_session.ReschedulePlannedActivity(m_plan, 1000, 2000, &text); },
         "vodeveve400021.rescheduleplannedactivity(100,\"CFG\",\"ACT\", 4,5,1000,2000, \"" + p399 + "\")"},
        {[&] { m_session.ReschedulePlannedActivityWithDuration(m_plan, 1000, 2000, &text); },
         "vodeveve400021.rescheduleplannedactivitywithduration(100,\"CFG\",\"ACT\", 4,5,1000,2000, \"" + p399 + "\")"},
        {[&] { m_session.TransferPlansToServiceOrder(); }, "vodeveve400021.transfer.plans.to.service.order(100)"},
        {[&] { m_session.GetFullOrderDetails(m_order, &text); },
         "vodeveve400021.Get.Full.Order.Details(100,\"SO1\", \"" + Blanks(99) + "\")"},
        {[&] { m_session.GetFullActivityDetails(m_activity, &text); },
         "vodeveve400021.Get.Full.Activity.Details(100,\"SO1\", 2,3,\"" + p399 + "\")"},
        {[&] { m_session.GetAllActivitiesDetails(m_order, &text); },
         "vodeveve400021.Get.All.Activities.Details(100,\"SO1\", \"" + Blanks(999) + "\")"},
        {[&] { m_session.GetAllAssignmentsDetails(m_order, &text); },
         "vodeveve400021.Get.All.Assignments.Details(100,\"SO1\", \"" + Blanks(999) + "\")"},
        {[&] { m_session.GetAllEngineerDetails(m_order, &text); },
         "vodeveve400021.get.all.engineer.details(100,\"SO1\", \"" + Blanks(599) + "\")"},
        {[&] { m_session.GetFirstDayOfWeek(&i1, &i2); }, "vodeveve400021.get.firstday.week(100,0,0)"},
        {[&] { m_session.GetPlanningMethod(&l1); }, "vodeveve400021.get.planning.method(100)"},
        {[&] { m_session.GetParameterData(&text); }, "vodeveve400021.get.parameter.data(100,\"" + Blanks(99) + "\")"},
        {[&] { m_session.GetMaximumInterruption(&d2); }, "vodeveve400021.get.maximum.interruption(100)"},
        {[&] { m_session.GetLaborRateTimeUnit(&text); }, "vodeveve400021.get.labor.rate.time.unit(100,\"" + Blanks(9) + "\")"},
        {[&] { m_session.GetActualCapacity("E1", 1000, 2000, &text); },
         "vodeveve400021.Get.Actual.Capacity(100,\"E1\",1000,2000,\"" + Blanks(599) + "\")"},
        {[&] { m_session.GetActualCapacityPerWeek("E1", 1000, 2000, "AV", &text); },
         "vodeveve400021.Get.Actual.CapacityPerWeek(100,\"E1\",1000,2000,\"AV\",\"" + Blanks(999) + "\")"},
        {[&] { m_session.GetActualWeeks(1000, 2000, &text); },
         "vodeveve400021.Get.Actual.Weeks(100,1000,2000,\"" + Blanks(999) + "\")"},
        {[&] { i1 = 7; i2 = 2024; m_session.GetWeekNumbers(1000, &i1, &i2); }, "vodeveve400021.Get.Week.Numbers(1000,7,2024)"},
        {[&] { m_session.GetStartOfFirstWeek(5, 2024, &l1, &l2); },
         "vodeveve400021.Get.Start.Of.First.Week(100,5,2024,\"" + Blanks(14) + "\",\"" + Blanks(14) + "\")"},
        {[&] { m_session.GetCumulativeOrderDurationByWeek(list, "", 1000, 2000, &d2, &d3); },
         "vodeveve400021.Get.Cumulative.Order.Duration.ByWeek(100,\" and tssoc200.cwoc in ('C1')\",\"\",28,1,1000,2000,\""
             + Blanks(19) + "\",\"" + Blanks(19) + "\")"},
        {[&] { m_session.GetCumulativePlansDurationByWeek(emptyList, 1000, 2000, &d2, &d3); },
         "vodeveve400021.Get.Cumulative.Plans.Duration.ByWeek(100,\"\", 0,1,1000,2000,\"" + Blanks(19) + "\",\""
             + Blanks(19) + "\")"},
        {[&] { m_session.GetOvertimeActualTime("E1", 2024, 5, &d1, &d2, &d3); },
         "vodeveve400021.get.overtime.actual.time(100,\"E1\",2024,5,0.1,0.1,0.1)"},
        {[&] { d1 = 12.5; d2 = 0; m_session.GetActivityProgress(m_activity, &d1, &d2); },
         "vodeveve400021.get.activity.progress(100,\"SO1\",2,12.5,0)"},
        {[&] { m_session.GetEfficiencyFactorForServiceOrder(m_order, &l1, &i1); },
         "vodeveve400021.get.efficiency.factor.for.service.order(100,\"SO1\",0,0)"},
        {[&] { m_session.GetEfficiencyFactorForServiceActivity(m_activity, &l1, &i1); },
         "vodeveve400021.get.efficiency.factor.for.service.activity(100,\"SO1\",2,0,0)"},
        {[&] { m_session.ShowObjects(m_configuration); }, "vodeveve400021.show.objects(100,\"CFG \")"},
        {[&] { m_session.ShowConfigurationDetails(m_configuration); },
         "vodeveve400021.show.configuration.details(100,\"CFG \")"},
        {[&] { m_session.ShowSkillsByEngineer(m_from); }, "vodeveve400021.show.skills.by.engineer(100,\"E1\")"},
        {[&] { m_session.ShowHoursAccountingByEmployee(m_from); },
         "vodeveve400021.show.hoursaccounting.by.emno(100,\"E1\")"},
    };
    for (const auto &[call, expected] : cases) {
        const std::size_t before = m_client->calls.size();
        call();
        ASSERT_EQ(m_client->calls.size(), before + 1) << expected;
        EXPECT_EQ(m_client->calls.back(), expected);
        EXPECT_EQ(m_client->libraries.back(), "ovodeveve400021");
    }
}

TEST_P(ErpCallTextTest, EveryScreenWritesItsTemplate)
{
    CString text;
    CServiceOrder noOrder;
    CServiceEmployee engineer;
    engineer.emno = "E1 "; // codes are passed as they stand, blanks included
    CServiceObject object;
    object.ccfg = "CFG";
    object.crob = "OB ";
    object.oseq = 3;
    const std::string p199 = Blanks(199), p399 = Blanks(399);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { m_session.ShowOrderDetails(m_order, &text); },
         "vodeveve400021.show.order.details(100,\"SO1\", \"" + p199 + "\")"},
        {[&] { m_session.ShowOrders(m_order); }, "vodeveve400021.show.orders(100,\"SO1\")"},
        {[&] { m_session.ShowOrders(noOrder); }, "vodeveve400021.show.orders(100,\"\")"},
        {[&] { m_session.ShowActivities(m_activity); }, "vodeveve400021.show.activities(100,\"SO1\")"},
        {[&] { m_session.ShowEstimatedMaterialLines(m_order); },
         "vodeveve400021.show.estimated.materiallines(100,\"SO1\")"},
        {[&] { m_session.ShowActualMaterialLines(m_order); }, "vodeveve400021.show.actual.materiallines(100,\"SO1\")"},
        {[&] { m_session.ShowEstimatedLaborLines(m_order); }, "vodeveve400021.show.estimated.laborlines(100,\"SO1\")"},
        {[&] { m_session.ShowActualLaborLines(m_order); }, "vodeveve400021.show.actual.laborlines(100,\"SO1\")"},
        {[&] { m_session.ShowEstimatedOtherLines(m_order); }, "vodeveve400021.show.estimated.otherlines(100,\"SO1\")"},
        {[&] { m_session.ShowActualOtherLines(m_order); }, "vodeveve400021.show.actual.otherlines(100,\"SO1\")"},
        {[&] { m_session.ShowOrderEngineers(m_order); }, "vodeveve400021.show.orderengineers(100,\"SO1\")"},
        {[&] { m_session.ShowHoursAccounting(m_order); }, "vodeveve400021.show.hoursaccounting(100,\"SO1\")"},
        {[&] { m_session.ShowHoursAccountingByEmployee(engineer); },
         "vodeveve400021.show.hoursaccounting.by.emno(100,\"E1 \")"},
        {[&] { m_session.ShowActivityDetails(m_activity, &text); },
         "vodeveve400021.show.activity.details(100,\"SO1\",2,3,\"" + p399 + "\")"},
        {[&] { m_session.ShowObjects(m_configuration); }, "vodeveve400021.show.objects(100,\"CFG \")"},
        {[&] { m_session.ShowConfigurationDetails(m_configuration); },
         "vodeveve400021.show.configuration.details(100,\"CFG \")"},
        {[&] { m_session.ShowEngineerDetails(engineer); }, "vodeveve400021.show.engineer.details(100,\"E1 \")"},
        {[&] { m_session.ShowSkillsByEngineer(engineer); }, "vodeveve400021.show.skills.by.engineer(100,\"E1 \")"},
        {[&] { m_session.ShowPlannedActivityDetails(m_plan, &text); },
         "vodeveve400021.show.planned.activity.details(100,\"CFG\",\"ACT\",4, \"" + p399 + "\")"},
        {[&] { m_session.ShowCallSession(); }, "vodeveve400021.show.tsclm1100(100)"},
        {[&] { m_session.ShowPlannedMaterialLines(m_plan); }, "vodeveve400021.show.tsspc2510(100,\"CFG\", \"ACT\",4)"},
        {[&] { m_session.ShowPlannedLaborLines(m_plan); }, "vodeveve400021.show.tsspc2511(100,\"CFG\", \"ACT\",4)"},
        {[&] { m_session.ShowPlannedOtherLines(m_plan); }, "vodeveve400021.show.tsspc2512(100,\"CFG\", \"ACT\",4)"},
        {[&] { m_session.ShowPlannedActivities(); }, "vodeveve400021.show.tsspc2500(100)"},
        {[&] { m_session.ShowObjectDetails(object); }, "vodeveve400021.show.tscfg2100(100,\"CFG\",\"OB \",3)"},
        {[&] { m_session.ShowDetailSrp(); }, "vodeveve400021.show.DSRP(100)"},
        {[&] { m_session.ShowGlobalSrp(m_order, &text); }, "vodeveve400021.show.GSRP(100,\"SO1\", \"" + p199 + "\")"},
        {[&] { m_session.ShowGlobalSrp(noOrder, &text); }, "vodeveve400021.show.GSRP(100,\"\", \"" + p199 + "\")"},
        {[&] { m_session.StartCalendars(); }, "vodeveve400021.start.calenders(100)"},
        {[&] { m_session.StartOgaBrowser(); }, "vodeveve400021.start.oga.browser(100)"},
    };
    for (const auto &[call, expected] : cases) {
        const std::size_t before = m_client->calls.size();
        call();
        ASSERT_EQ(m_client->calls.size(), before + 1) << expected;
        EXPECT_EQ(m_client->calls.back(), expected);
        EXPECT_EQ(m_client->libraries.back(), "ovodeveve400021");
    }
}

TEST_P(ErpCallTextTest, ScreensAreNotOpenedTwiceAfterALostAnswer)
{
    // The first call may have opened the screen: a second screen would open.
    m_client->failure = AutomationStatus::ConnectionLost;
    m_client->failureCount = -1;
    CString text = "previous";
    EXPECT_EQ(m_session.ShowOrders(m_order), "-20");
    EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(m_client->calls.size(), 2u);
}

TEST_P(ErpCallTextTest, TextThatTheCallCannotCarryIsNeverSent)
{
    for (const char *orno : {"SO\"1", "SO\x01" "1", "SO\x02" "1"}) {
        m_order.orno = orno;
        CString text = "previous";
        EXPECT_EQ(m_session.RescheduleOrder(m_order, m_from, m_to, 1000, 2000, 0, &text, nullptr), "-20");
        EXPECT_EQ(m_session.InterruptOrder(m_order, 15, 1), "-20");
        EXPECT_TRUE(text.IsEmpty());
        text = "previous";
        EXPECT_EQ(m_session.ShowOrderDetails(m_order, &text), "-20");
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(m_session.ShowOrders(m_order), "-20");
    }
    EXPECT_TRUE(m_client->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, ErpCallTextTest, ::testing::Values("C", "de_DE.UTF-8"));

TEST(ErpArgumentListTest, SplitsReturnedCallTexts)
{
    struct Case
    {
        std::string text;
        int error;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"vodeveve400021.f(100,\"A B\", 7)", 0, {"vodeveve400021.f", "100", "A B", "7"}},
        {"f(\"say \"\"hi\"\"\",x)", 0, {"f", "say \"hi\"", "x"}},
        {"f(1 2)", 0, {"f", "12"}},
        {"f()", 0, {"f", ""}},
        {"f(\"ab\"cd)", 0, {"f", "abcd"}},
        {"f(\"a,b)\x01\x02" "c\")", 0, {"f", "a,b)\x01\x02" "c"}},
        {"f(\"open)", 1, {"f"}},
    };
    for (const Case &c : cases) {
        const CErpArgumentList list(c.text.c_str());
        EXPECT_EQ(list.HasError(), c.error) << c.text;
        ASSERT_EQ(list.GetTokenCount(), static_cast<int>(c.tokens.size())) << c.text;
        for (int i = 0; i < list.GetTokenCount(); ++i)
            EXPECT_EQ(list.GetToken(i)->Str(), c.tokens[static_cast<std::size_t>(i)]) << c.text;
        EXPECT_EQ(list.GetToken(list.GetTokenCount()), nullptr);
        EXPECT_EQ(list.GetToken(-1), nullptr);
    }
    // Tokens have no length limit.
    const std::string longValue(30000, 'x');
    const CErpArgumentList list(("f(\"" + longValue + "\")").c_str());
    EXPECT_EQ(list.GetArgument(0)->Str(), longValue);
}

TEST(ErpServiceSessionTest, FillWithSpacesWritesSizeLessOneBlanks)
{
    char buffer[8];
    CErpServiceSession::FillWithSpaces(buffer, 1);
    EXPECT_STREQ(buffer, "");
    CErpServiceSession::FillWithSpaces(buffer, 8);
    EXPECT_STREQ(buffer, "       ");
}
