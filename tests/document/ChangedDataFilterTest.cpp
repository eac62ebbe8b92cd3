#include "document/CChangedDataFilter.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"

#include <gtest/gtest.h>

namespace {

// A horizon of one week: 10 to 16 March 2026.
CUserSettings Week()
{
    CUserSettings settings;
    settings.pbst = COleDateTime(2026, 3, 10, 9, 30, 0);
    settings.pbet = COleDateTime(2026, 3, 16, 8, 0, 0);
    return settings;
}

CServiceOrder Order(const char *centre, const char *engineer, COleDateTime start, int status = 10, int interrupted = 0)
{
    CServiceOrder order;
    order.orno = "SO1";
    order.cwoc = centre;
    order.emno = engineer;
    order.pstm = start;
    order.osta = status;
    order.ityn = static_cast<unsigned char>(interrupted);
    return order;
}

COleDateTime None()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    return date;
}

TEST(ChangedDataFilter, CentreListsAreReadCodeByCode)
{
    struct Case
    {
        const char *list;
        const char *code;
        bool named;
    } cases[] = {
        {"", "A1", true},          // no selection: every centre
        {"  ", "A1", true},        // blanks only are no selection either
        {"^BA1", "A1", false},     // "A1" is not part of "BA1"
        {"^BA1^A1", "A1", true},
        {"^A1", "BA1", false},
        {"^A1 ^B2", "A1", true},   // codes compared trimmed
        {"^A1^B2", "A1  ", true},
        {"^", "", true},           // the blank entry names the empty code
        {"^", "A1", false},
        {"^^A1", "  ", true},
        {"^A1^", "", true},        // a trailing caret leaves an empty last code
        {"^A1", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.named, CChangedDataFilter::ListNames(c.list, c.code)) << "'" << c.list << "' / '" << c.code << "'";
}

TEST(ChangedDataFilter, QueueOrdersFollowTheQueueLoader)
{
    CUserSettings settings = Week();
    settings.scse = "^A1";
    const CChangedDataFilter filter(settings, ViewMode::OrdersByEngineer);
    const COleDateTime inside(2026, 3, 12, 8, 0, 0);
    struct Case
    {
        CServiceOrder order;
        bool queue;
        const char *why;
    } cases[] = {
        {Order("A1", "", inside), true, "no engineer"},
        {Order("A1", "E1", None()), true, "no planned start"},
        {Order("A1", "E1", inside, 10, 1), true, "interrupted"},
        {Order("A1", "E1", inside), false, "planned on an engineer"},
        {Order("BA1", "", inside), false, "centre not selected"},
        {Order("A1", "", inside, 40), false, "status not shown"},
        {Order("A1", "", COleDateTime(2026, 3, 17, 0, 0, 0)), false, "after the horizon"},
        {Order("A1", "", COleDateTime(2026, 3, 16, 23, 59, 59)), true, "the horizon's last day is whole"},
        {Order("A1", "", COleDateTime(2026, 3, 10, 0, 0, 0)), true, "the horizon's first day is whole"},
        {Order("A1", "", COleDateTime(2026, 3, 9, 23, 59, 59)), false, "before the horizon"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.queue, filter.IsQueueOrder(c.order)) << c.why;
}

TEST(ChangedDataFilter, ChartOrdersFollowTheEngineerRowsAndTheConfigurationChart)
{
    CUserSettings settings = Week();
    settings.scse = "^A1";
    settings.vcmo = 0; // completed orders not shown
    const CChangedDataFilter byEngineer(settings, ViewMode::OrdersByEngineer);
    const CChangedDataFilter byConfiguration(settings, ViewMode::OrdersByConfiguration);
    const COleDateTime inside(2026, 3, 12, 8, 0, 0);
    struct Case
    {
        CServiceOrder order;
        bool engineerRow;
        bool configurationChart;
        const char *why;
    } cases[] = {
        {Order("A1", "E1", inside), true, true, "planned"},
        {Order("BA1", "E1", inside), true, false, "the engineer rows take every centre"},
        {Order("A1", "", inside), false, true, "no engineer"},
        {Order("A1", "E1", inside, 10, 1), false, true, "interrupted"},
        {Order("A1", "E1", None()), false, false, "no planned start"},
        {Order("A1", "E1", inside, 20), false, false, "status not shown"},
        {Order("A1", "E1", COleDateTime(2026, 3, 16, 22, 0, 0)), true, true, "last day"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.engineerRow, byEngineer.IsChartOrder(c.order)) << c.why;
        EXPECT_EQ(c.configurationChart, byConfiguration.IsChartOrder(c.order)) << c.why;
        EXPECT_FALSE(byConfiguration.IsQueueOrder(c.order)) << c.why;
    }
}

TEST(ChangedDataFilter, AnEmptyCentreSelectionTakesEveryCentre)
{
    CUserSettings settings = Week();
    settings.scse.Empty();
    const CChangedDataFilter filter(settings, ViewMode::OrdersByEngineer);
    EXPECT_TRUE(filter.IsQueueOrder(Order("ZZ9", "", COleDateTime(2026, 3, 12, 8, 0, 0))));
}

TEST(ChangedDataFilter, NoStatusShownTakesNothing)
{
    CUserSettings settings = Week();
    settings.vfro = settings.vplo = settings.vrlo = settings.vcmo = settings.vcoo = settings.vcao = settings.vclo = 0;
    const CChangedDataFilter filter(settings, ViewMode::OrdersByEngineer);
    EXPECT_FALSE(filter.IsQueueOrder(Order("A1", "", None(), 5)));
    EXPECT_FALSE(filter.IsChartOrder(Order("A1", "E1", COleDateTime(2026, 3, 12, 8, 0, 0), 5)));
}

CServiceActivity Activity(const char *order, int line, int assignment, const char *engineer, COleDateTime ownStart,
                          COleDateTime lineStart, int status = 10)
{
    CServiceActivity activity;
    activity.orno = order;
    activity.acln = line;
    activity.asln = assignment;
    activity.emno = engineer;
    activity.activityPstm = ownStart;
    activity.pstm = lineStart;
    activity.asta = status;
    activity.ccfg = "CFG1";
    return activity;
}

CChangedDataFilter::OrderFacts Facts(const char *centre, int interrupted = 0)
{
    CChangedDataFilter::OrderFacts facts;
    facts.found = true;
    facts.cwoc = centre;
    facts.ityn = interrupted;
    return facts;
}

TEST(ChangedDataFilter, ActivitiesFollowTheQueueAndTheEngineerRows)
{
    CUserSettings settings = Week();
    settings.scse = "^A1";
    const CChangedDataFilter filter(settings, ViewMode::ActivitiesByEngineer);
    const COleDateTime inside(2026, 3, 12, 8, 0, 0);
    const COleDateTime late(2026, 3, 20, 8, 0, 0);
    const CChangedDataFilter::OrderFacts gone;
    struct Case
    {
        CServiceActivity activity;
        CChangedDataFilter::OrderFacts order;
        bool hasLines;
        bool queue;
        bool chart;
        const char *why;
    } cases[] = {
        {Activity("SO1", 1, 0, "", inside, None()), Facts("A1"), false, true, false, "no line"},
        {Activity("SO1", 1, 1, "E1", inside, inside), Facts("A1"), true, false, true, "a planned line"},
        {Activity("SO1", 1, 1, "E1", inside, inside), Facts("A1", 1), true, true, false, "interrupted order"},
        {Activity("SO1", 1, 1, "E1", None(), inside), Facts("A1"), true, true, true, "no own planned start"},
        {Activity("SO1", 1, 1, "E1", inside, inside), Facts("BA1"), true, false, true, "rows take every centre"},
        {Activity("SO1", 1, 0, "", inside, None()), Facts("BA1"), false, false, false, "centre not selected"},
        {Activity("SO1", 1, 1, "E1", inside, late), Facts("A1"), true, false, false, "the line after the horizon"},
        {Activity("SO1", 1, 1, "E1", inside, None()), Facts("A1"), true, false, false, "a line without start"},
        {Activity("SO1", 1, 0, "", inside, None(), 40), Facts("A1"), false, false, false, "status not shown"},
        {Activity("SO1", 1, 0, "", inside, None()), gone, false, false, false, "order gone, centres selected"},
        {Activity("SO1", 1, 1, "E1", inside, inside), gone, true, false, false, "order gone: no engineer row"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.queue, filter.IsQueueActivity(c.activity, c.order, c.hasLines)) << c.why;
        EXPECT_EQ(c.chart, filter.IsChartActivity(c.activity, c.order)) << c.why;
    }
}

TEST(ChangedDataFilter, ActivitiesByOrderQueuesOnlyItsOrder)
{
    const CChangedDataFilter filter(Week(), ViewMode::ActivitiesByOrder, "SO1  ");
    const COleDateTime inside(2026, 3, 12, 8, 0, 0);
    EXPECT_TRUE(filter.IsQueueActivity(Activity("SO1", 1, 0, "", inside, None()), Facts("A1"), false));
    EXPECT_FALSE(filter.IsQueueActivity(Activity("SO2", 1, 0, "", inside, None()), Facts("A1"), false));
    // The chart shows the engineers' other orders as well.
    EXPECT_TRUE(filter.IsChartActivity(Activity("SO2", 1, 1, "E1", inside, inside), Facts("A1")));
}

TEST(ChangedDataFilter, ActivitiesByObjectShowsTheViewsConfiguration)
{
    CUserSettings settings = Week();
    settings.scse = "^A1";
    const COleDateTime inside(2026, 3, 12, 8, 0, 0);
    const CServiceActivity activity = Activity("SO1", 1, 0, "", inside, None());
    EXPECT_TRUE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", " CFG1").IsChartActivity(activity, Facts("A1")));
    EXPECT_FALSE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", "CFG2").IsChartActivity(activity, Facts("A1")));
    EXPECT_FALSE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", "").IsChartActivity(activity, Facts("A1")));
    EXPECT_FALSE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", "CFG1").IsChartActivity(activity, Facts("B1")));
    EXPECT_FALSE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", "CFG1").IsQueueActivity(activity, Facts("A1"), false));
    // Its own planned start must lie in the horizon.
    const CServiceActivity unplanned = Activity("SO1", 1, 0, "", None(), None());
    EXPECT_FALSE(CChangedDataFilter(settings, ViewMode::ActivitiesByObject, "", "CFG1").IsChartActivity(unplanned, Facts("A1")));
}

TEST(ChangedDataFilter, AnOpenHorizonTakesEveryDate)
{
    CUserSettings settings;
    settings.pbst = COleDateTime(0.0);
    settings.pbet = COleDateTime(0.0);
    const CChangedDataFilter filter(settings, ViewMode::OrdersByConfiguration);
    EXPECT_TRUE(filter.IsChartOrder(Order("A1", "E1", COleDateTime(2090, 1, 1, 0, 0, 0))));
    EXPECT_TRUE(filter.IsChartOrder(Order("A1", "E1", None())));
}

} // namespace
