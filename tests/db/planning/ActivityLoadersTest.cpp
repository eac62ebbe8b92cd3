#include "PlanningTestSupport.h"

#include "model/CConfiguration.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CUserSettings.h"

namespace {

using Keys = std::multiset<std::string>;

const COleDateTime Open;
const COleDateTime March1 = Day(2024, 3, 1);
const COleDateTime March31 = Day(2024, 3, 31);

CServiceEmployee Engineer(const char *code)
{
    CServiceEmployee engineer;
    engineer.emno = code;
    return engineer;
}

CServiceActivity Activity(const char *orno, int acln, int asln = 0)
{
    CServiceActivity activity;
    activity.orno = orno;
    activity.acln = acln;
    activity.asln = asln;
    return activity;
}

class ActivityLoadersTest : public PlanningEngineTest
{
};

TEST_P(ActivityLoadersTest, QueueActivitiesFollowModeViewAndWindow)
{
    const struct {
        const char *name;
        int mode, viewMode;
        const char *selected;
        COleDateTime from, to;
        Keys expected;
    } cases[] = {
        {"queue set", 30, 2, "", March1, March31, {"O1/10", "O4/10", "O8/10"}},
        {"activities by order", 30, 6, "O4", March1, March31, {"O4/10"}},
        {"planned, not interrupted, whole last day", 20, 2, "", March1, March31,
         {"O1/20", "O2/10", "O2/20", "O3/10", "O'7/10", "O8/10"}},
        {"queue to only, whole last day", 30, 2, "", Open, Day(2024, 3, 15), {"O1/10", "O4/10"}},
        {"queue to only", 30, 2, "", Open, Day(2024, 3, 14), {"O1/10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_view.viewMode = c.viewMode;
        m_view.selectedOrder = c.selected;
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.LaodServiceActivities(c.mode, CUserSettings(), &activities, c.from, c.to));
        EXPECT_EQ(c.expected, AsSet(ActivityKeys(activities)));
    }
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, JoinedAndCompletedActivitiesAgree)
{
    CServiceActivityList joined;
    ASSERT_EQ(1, m_access.LaodServiceActivities(10, CUserSettings(), &joined, Open, Open));
    CServiceActivity o2 = Activity("O2", 10);
    ASSERT_EQ(1, joined.FindActivity(o2));
    EXPECT_EQ("CF1", o2.orderConfiguration.Str());
    EXPECT_EQ("Bert Bauer", o2.tecbName.Str());
    EXPECT_EQ("Anna Amsel", o2.objectEngineerName.Str());
    EXPECT_EQ("Pump", o2.objectDescription.Str());
    EXPECT_EQ("Pump House", o2.shownAddress.nama.Str());
    EXPECT_EQ("Config Site", o2.configurationAddress.nama.Str());
    EXPECT_EQ("Depot Mitte", o2.locationAddress.nama.Str());

    UseOracle();
    CServiceActivityList completed;
    ASSERT_EQ(1, m_access.LaodServiceActivities(10, CUserSettings(), &completed, Open, Open));
    ASSERT_EQ(AsSet(ActivityKeys(joined)), AsSet(ActivityKeys(completed)));
    for (POSITION pos = joined.GetHeadPosition(); pos;) {
        const CServiceActivity expected = joined.GetNext(pos);
        SCOPED_TRACE(expected.orno.Str() + "/" + std::to_string(expected.acln));
        CServiceActivity a = Activity(expected.orno, expected.acln);
        ASSERT_EQ(1, completed.FindActivity(a));
        EXPECT_EQ(expected.lcad, a.lcad);
        EXPECT_EQ(expected.orderConfiguration, a.orderConfiguration);
        EXPECT_EQ(expected.tecaName, a.tecaName);
        EXPECT_EQ(expected.tecbName, a.tecbName);
        EXPECT_EQ(expected.tecrName, a.tecrName);
        EXPECT_EQ(expected.objectEngineerName, a.objectEngineerName);
        EXPECT_EQ(expected.preferredEngineer, a.preferredEngineer);
        EXPECT_EQ(expected.configurationDescription, a.configurationDescription);
        EXPECT_EQ(expected.objectDescription, a.objectDescription);
        EXPECT_EQ(expected.shownAddress.nama, a.shownAddress.nama);
        EXPECT_EQ(expected.shownAddress.namc, a.shownAddress.namc);
        EXPECT_EQ(expected.locationAddress.namc, a.locationAddress.namc);
        EXPECT_EQ(expected.activityPstm, a.activityPstm);
        EXPECT_EQ(expected.activityPstm.GetStatus(), a.activityPstm.GetStatus());
    }
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, ActivitiesByObjectComeObjectByObject)
{
    CConfiguration cf1;
    cf1.ccfg = "CF1";
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        m_access.UseDialect(dialect);
        const bool window = dialect == CDataAccessCore::SqlServer; // Oracle's window text needs Oracle
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.LoadServiceActivitiesByObjects(CUserSettings(), cf1, &activities,
                                                             window ? March1 : Open, window ? March31 : Open));
        std::vector<std::string> expected{"O4/10", "O2/10", "O1/20", "O'7/10", "O2/20"};
        if (!window)
            expected = {"O1/10", "O2/10", "O4/10", "O5/10", "O1/20", "O'7/10", "O2/20"};
        std::vector<std::string> keys = ActivityKeys(activities);
        if (!window) { // equal object and sequence: NULL start sorts first or last by engine
            EXPECT_EQ(AsSet(expected), AsSet(keys));
            continue;
        }
        EXPECT_EQ(expected, keys);
        CServiceActivity o2 = Activity("O2", 10);
        ASSERT_EQ(1, activities.FindActivity(o2));
        EXPECT_EQ("Pump House", o2.objectAddress.nama.Str());
        EXPECT_EQ("", o2.tecbName.Str());
    }
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, EngineerRowHasOneActivityPerLine)
{
    const struct {
        const char *engineer;
        COleDateTime from, to;
        Keys expected;
    } cases[] = {
        {"E1", March1, March31, {"O2/10/1", "O2/20/3", "O2/20/4", "O'7/10/1"}},
        {"E2", March31, March31, {"O2/10/2"}},
        {"E2", Open, Open, {"O2/10/2", "O3/10/1", "O5/10/1"}},
        {"E3", Open, Open, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.engineer);
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer(c.engineer), CUserSettings(), &activities,
                                                            c.from, c.to));
        EXPECT_EQ(c.expected, AsSet(ActivityKeys(activities, true)));
    }

    // Two lines of one engineer on one activity: each record carries its own line.
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        SCOPED_TRACE(dialect);
        m_access.UseDialect(dialect);
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer("E1"), CUserSettings(), &activities, Open,
                                                            Open));
        EXPECT_EQ(4u, ActivityKeys(activities).size());
        for (int line : {3, 4}) {
            CServiceActivity a = Activity("O2", 20, line);
            ASSERT_EQ(1, activities.FindActivity(a));
            EXPECT_EQ("E1", a.emno.Str());
            EXPECT_EQ(At(2024, 3, line + 2, 8, 0, 0), a.pstm);
            EXPECT_EQ(At(2024, 2, 1, 7, 0, 0), a.ltct);
            EXPECT_EQ(COleDateTime::null, a.jctm.GetStatus());
            EXPECT_EQ(At(2024, 3, 5, 8, 0, 0), a.activityPstm);
        }
    }
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, LoadActivityRereadsOrAnswersZero)
{
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        SCOPED_TRACE(dialect);
        m_access.UseDialect(dialect);
        CServiceActivity a = Activity("O'7", 10, 7);
        a.emno = "E1";
        a.pstm = At(2024, 1, 1, 0, 0, 0);
        a.dsca = "stale";
        ASSERT_EQ(1, m_access.LoadActivity(&a));
        EXPECT_EQ("Prüfung 10", a.dsca.Str());
        EXPECT_EQ(7, a.asln);
        EXPECT_EQ("", a.emno.Str());
        EXPECT_EQ(COleDateTime::null, a.pstm.GetStatus());
        EXPECT_EQ(At(2024, 3, 31, 23, 59, 59), a.activityPstm);
        EXPECT_EQ("Bert Bauer", a.preferredEngineer.Str());

        CServiceActivity gone = Activity("O2", 99);
        gone.dsca = "kept";
        EXPECT_EQ(0, m_access.LoadActivity(&gone));
        EXPECT_EQ("kept", gone.dsca.Str());
    }
    EXPECT_EQ("", ReadPlanningErrorLog());

    // A failed read answers 0 in both dialects.
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        m_access.UseDialect(dialect);
        Exec("ALTER TABLE tsmdm140 RENAME TO tsmdm140_away");
        CServiceActivity a = Activity("O2", 10);
        EXPECT_EQ(0, m_access.LoadActivity(&a)) << dialect;
        Exec("ALTER TABLE tsmdm140_away RENAME TO tsmdm140");
    }
}

TEST_P(ActivityLoadersTest, ActivityLookUps)
{
    CString lines;
    ASSERT_EQ(1, m_access.GetActivitiesForOrder([] {
        CServiceOrder order;
        order.orno = "O2";
        return order;
    }(), &lines));
    EXPECT_EQ("10\x01" "20\x01", lines.Str());

    const struct {
        CServiceActivity activity;
        const char *engineer;
        int found, line;
    } cases[] = {
        {Activity("O2", 20), "E1", 1, 3},
        {Activity("O2", 10), "E2", 1, 2},
        {Activity("O2", 20), "E2", 0, -1},
        {Activity("O''7", 10), "E1", 0, -1}, // a different order number
        {Activity("O'7", 10), "E1", 1, 1},
    };
    for (const auto &c : cases) {
        int line = -1;
        EXPECT_EQ(c.found, m_access.GetEngineerAssignent(c.activity, c.engineer, &line)) << c.activity.orno.Str();
        if (c.found)
            EXPECT_TRUE(line == c.line || line == 4) << c.activity.orno.Str();
        else
            EXPECT_EQ(-1, line);
    }

    CServiceActivity noLine = Activity("O8", 10, 5);
    EXPECT_EQ(0, m_access.LoadAssignmentLine(&noLine));
    EXPECT_EQ(5, noLine.asln);
    CServiceActivity withLine = Activity("O3", 10);
    EXPECT_EQ(1, m_access.LoadAssignmentLine(&withLine));
    EXPECT_EQ(1, withLine.asln);

    CString name = "before";
    EXPECT_EQ(1, m_access.GetActivitySpecificEngineer(Activity("O8", 10), &name));
    EXPECT_EQ("before", name.Str());
    EXPECT_EQ(1, m_access.GetActivitySpecificEngineer(Activity("O3", 10), &name));
    EXPECT_EQ("Bert Bauer", name.Str());

    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        m_access.UseDialect(dialect);
        CString preferred = "before";
        EXPECT_EQ(1, m_access.GetPreferredEngineerForActivity(Activity("O'7", 10), &preferred));
        EXPECT_EQ("Bert Bauer", preferred.Str());
    }
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, CompletionOfTheEngineersLine)
{
    UseOracle();
    CServiceActivity preset = Activity("O2", 20, 4);
    preset.emno = "E2"; // ignored: the line is given
    ASSERT_EQ(1, m_access.GetRemainingActyFields(&preset, 1));
    EXPECT_EQ(4, preset.asln);
    EXPECT_EQ("E1", preset.emno.Str());
    EXPECT_EQ(At(2024, 3, 6, 8, 0, 0), preset.pstm);

    CServiceActivity noLine = Activity("O2", 20);
    noLine.emno = "E4";
    noLine.ccfg = "CF1";
    noLine.crob = "OBJ2";
    noLine.oseq = 1;
    noLine.pstm = At(2020, 1, 1, 0, 0, 0);
    ASSERT_EQ(1, m_access.GetRemainingActyFields(&noLine, 1));
    EXPECT_EQ(0, noLine.asln);
    EXPECT_EQ(At(2020, 1, 1, 0, 0, 0), noLine.pstm);
    EXPECT_EQ("", noLine.objectEngineerName.Str()); // E9 has no engineer row
    EXPECT_EQ("Bert Bauer", noLine.preferredEngineer.Str());
    EXPECT_EQ("Config Site", noLine.shownAddress.nama.Str()); // object address empty

    CServiceActivity untouched = noLine;
    ASSERT_EQ(1, m_access.GetRemainingActyFields(&noLine, 3));
    EXPECT_EQ(untouched.preferredEngineer, noLine.preferredEngineer);
    EXPECT_EQ("", ReadPlanningErrorLog());
}

TEST_P(ActivityLoadersTest, NoStatusFlagLoadsNothing)
{
    CUserSettings none;
    none.vfro = none.vplo = none.vrlo = none.vcmo = none.vcoo = none.vcao = none.vclo = 0;
    m_access.Connection().Close();
    CServiceActivityList activities;
    CConfiguration configuration;
    EXPECT_EQ(1, m_access.LaodServiceActivities(30, none, &activities, March1, March31));
    EXPECT_EQ(1, m_access.LoadServiceActivitiesByObjects(none, configuration, &activities, March1, March31));
    EXPECT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer("E1"), none, &activities, March1, March31));
    EXPECT_TRUE(activities.IsEmpty());
    EXPECT_EQ("", ReadPlanningErrorLog());
}

INSTANTIATE_TEST_SUITE_P(Engines, ActivityLoadersTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
