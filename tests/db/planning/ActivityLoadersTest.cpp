#include "PlanningTestSupport.h"

#include "model/CConfiguration.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Keys = std::multiset<std::string>;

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

// The settings' centres and areas, and the statuses shown (all when none is named).
CUserSettings Selection(const char *centres, const char *areas,
                        std::initializer_list<unsigned char CUserSettings::*> statuses = {})
{
    CUserSettings settings;
    settings.scse = centres;
    settings.sase = areas;
    if (statuses.size() != 0) {
        for (unsigned char CUserSettings::*flag : {&CUserSettings::vfro, &CUserSettings::vplo, &CUserSettings::vrlo,
                                                   &CUserSettings::vcmo, &CUserSettings::vcoo, &CUserSettings::vcao,
                                                   &CUserSettings::vclo})
            settings.*flag = 0;
        for (unsigned char CUserSettings::*flag : statuses)
            settings.*flag = 1;
    }
    return settings;
}

class ActivityLoadersTest : public PlanningEngineTest
{
};

TEST_P(ActivityLoadersTest, QueueActivitiesFollowModeViewAndWindow)
{
    const struct {
        const char *name;
        int mode;
        ViewMode viewMode;
        const char *selected;
        COleDateTime from, to;
        Keys expected;
    } cases[] = {
        {"queue set", 30, ViewMode::ActivitiesByEngineer, "", March1, March31, {"O1/10", "O4/10", "O8/10"}},
        {"activities by order", 30, ViewMode::ActivitiesByOrder, "O4", March1, March31, {"O4/10"}},
        {"only the queue is narrowed to the order", 20, ViewMode::ActivitiesByOrder, "O4", March1, March31,
         {"O1/20", "O2/10", "O2/20", "O3/10", "O'7/10", "O8/10"}},
        {"planned, not interrupted, whole last day", 20, ViewMode::ActivitiesByEngineer, "", March1, March31,
         {"O1/20", "O2/10", "O2/20", "O3/10", "O'7/10", "O8/10"}},
        {"queue to only, whole last day", 30, ViewMode::ActivitiesByEngineer, "", Open, Day(2024, 3, 15), {"O1/10", "O4/10"}},
        {"queue to only", 30, ViewMode::ActivitiesByEngineer, "", Open, Day(2024, 3, 14), {"O1/10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_view.viewMode = c.viewMode;
        m_view.selectedOrder = c.selected;
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.LaodServiceActivities(c.mode, CUserSettings(), &activities, c.from, c.to));
        EXPECT_EQ(c.expected, AsSet(ActivityKeys(activities)));
    }
    EXPECT_EQ("", ReadErrorLog());
}

// Centres and areas are the order's, the status flags test the activity's own status;
// the engineer row ignores centres and areas.
TEST_P(ActivityLoadersTest, ActivitiesFollowTheSelection)
{
    const struct {
        const char *name;
        CUserSettings settings;
        Keys queue, engineerRow;
    } cases[] = {
        {"free only", Selection("", "", {&CUserSettings::vfro}), {"O1/10", "O1/20", "O8/10"}, {}},
        {"completed only", Selection("", "", {&CUserSettings::vcmo}), {"O5/10"}, {"O5/10"}},
        {"centre, trimmed", Selection("  ^C2 ", ""), {"O3/10", "O8/10"}, {"O2/10", "O3/10", "O5/10"}},
        {"area", Selection("", "^A2"), {"O3/10", "O4/10"}, {"O2/10", "O3/10", "O5/10"}},
        {"centre and area", Selection("^C1", "^A2"), {"O4/10"}, {"O2/10", "O3/10", "O5/10"}},
    };
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        m_access.UseDialect(dialect);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in dialect " + std::to_string(dialect));
            CServiceActivityList queue, engineerRow;
            ASSERT_EQ(1, m_access.LaodServiceActivities(10, c.settings, &queue, Open, Open));
            EXPECT_EQ(c.queue, AsSet(ActivityKeys(queue)));
            ASSERT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer("E2"), c.settings, &engineerRow, Open, Open));
            EXPECT_EQ(c.engineerRow, AsSet(ActivityKeys(engineerRow)));
        }
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(ActivityLoadersTest, JoinedAndCompletedActivitiesAgree)
{
    // An activity on another configuration than its order's: the engineers' names are
    // the order's configuration's, the object and its engineer the activity's own.
    Exec("UPDATE tssoc210 SET ccfg = 'CF2', crob = 'OBJ3', oseq = 1 WHERE orno = 'O1' AND acln = 10");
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
    EXPECT_EQ("", o2.configurationAddress.hono.Str()); // NULL
    EXPECT_EQ("WELD", o2.skla.Str());
    EXPECT_EQ("", o2.sklb.Str()); // NULL
    CServiceActivity o1 = Activity("O1", 10);
    ASSERT_EQ(1, joined.FindActivity(o1));
    EXPECT_EQ("CF1", o1.orderConfiguration.Str());
    EXPECT_EQ("Bert Bauer", o1.tecbName.Str());
    EXPECT_EQ("Dora", o1.objectEngineerName.Str());
    EXPECT_EQ("Press", o1.objectDescription.Str());
    EXPECT_EQ("Config Site", o1.shownAddress.nama.Str());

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
        EXPECT_EQ(expected.configurationAddress.hono, a.configurationAddress.hono);
        EXPECT_EQ(expected.skla, a.skla);
        EXPECT_EQ(expected.sklb, a.sklb);
        EXPECT_EQ(expected.activityPstm, a.activityPstm);
        EXPECT_EQ(expected.activityPstm.GetStatus(), a.activityPstm.GetStatus());
    }
    EXPECT_EQ("", ReadErrorLog());
}

// A 30-character description with two umlauts is 32 bytes of UTF-8: every activity read
// gives it whole, with the other texts at their columns' full width.
// An activity already in the list is not listed again by the row-by-row read; the
// joined read appends every row.
TEST_P(ActivityLoadersTest, CompletedQueueSkipsActivitiesAlreadyListed)
{
    for (const auto &c : {std::pair{CDataAccessCore::SqlServer, 2}, std::pair{CDataAccessCore::Oracle, 1}}) {
        SCOPED_TRACE(c.first);
        m_access.UseDialect(c.first);
        CServiceActivityList activities;
        activities.AddActivity(Activity("O1", 10));
        ASSERT_EQ(1, m_access.LaodServiceActivities(30, CUserSettings(), &activities, Open, Open));
        const Keys keys = AsSet(ActivityKeys(activities));
        EXPECT_EQ(static_cast<std::size_t>(c.second), keys.count("O1/10"));
        EXPECT_EQ(1u, keys.count("O8/10"));
    }
}

TEST_P(ActivityLoadersTest, TextsAsWideAsTheirColumnsComeBackWhole)
{
    WidenTexts(*m_database);
    CConfiguration cf1;
    cf1.ccfg = "CF1";
    auto o2From = [](CServiceActivityList &activities) {
        CServiceActivity activity = Activity("O2", 10);
        activities.FindActivity(activity);
        return activity;
    };
    auto queue = [&] {
        CServiceActivityList activities;
        m_access.LaodServiceActivities(10, CUserSettings(), &activities, Open, Open);
        return o2From(activities);
    };
    auto engineerRow = [&] {
        CServiceActivityList activities;
        m_access.LoadAssignedServiceActivities(Engineer("E1"), CUserSettings(), &activities, Open, Open);
        return o2From(activities);
    };
    auto single = [&] {
        CServiceActivity activity = Activity("O2", 10);
        m_access.LoadActivity(&activity);
        return activity;
    };
    const struct {
        const char *name;
        int dialect;
        bool names;
        std::function<CServiceActivity()> read;
    } cases[] = {
        {"queue, joined", CDataAccessCore::SqlServer, true, queue},
        {"queue, completed", CDataAccessCore::Oracle, true, queue},
        {"by object", CDataAccessCore::SqlServer, false, [&] {
             CServiceActivityList activities;
             m_access.LoadServiceActivitiesByObjects(CUserSettings(), cf1, &activities, March1, March31);
             return o2From(activities);
         }},
        {"engineer row, joined", CDataAccessCore::SqlServer, false, engineerRow},
        {"engineer row, completed", CDataAccessCore::Oracle, true, engineerRow},
        {"single, joined", CDataAccessCore::SqlServer, true, single},
        {"single, completed", CDataAccessCore::Oracle, true, single},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_access.UseDialect(c.dialect);
        const CServiceActivity activity = c.read();
        ASSERT_EQ("O2", activity.orno.Str());
        EXPECT_EQ(FullWidthTexts::Description, activity.dsca.Str());
        EXPECT_EQ(FullWidthTexts::Station, activity.stna.Str());
        if (c.names) {
            EXPECT_EQ(FullWidthTexts::EngineerName, activity.tecbName.Str());
            EXPECT_EQ(FullWidthTexts::Configuration, activity.configurationDescription.Str());
            EXPECT_EQ(FullWidthTexts::Object, activity.objectDescription.Str());
        }
    }
    EXPECT_EQ("", ReadErrorLog());
}

// Row by row, a completion that fails part-way leaves its row with what it filled
// before the failure, and nothing of the row before it. Here the name of E3 (tecr of
// CF1) cannot be read: rows of CF1 fail before their object engineer, rows of CF2 (whose
// object engineer is Dora) complete.
TEST_P(ActivityLoadersTest, CompletionFailingPartWayCarriesNothingOfThePreviousRow)
{
    Exec("ALTER TABLE tsmdm140 RENAME TO tsmdm140_rows");
    const char *failingName = m_database->Engine() == "sqlite"
        ? "CAST(abs(-9223372036854775807 - 1) AS TEXT)" // integer overflow
        : "CAST(CAST(emno AS INTEGER) AS VARCHAR)";    // not a number
    Exec(std::string("CREATE VIEW tsmdm140 AS SELECT emno, CASE WHEN emno = 'E3' THEN ") + failingName
         + " ELSE dsca END AS dsca FROM tsmdm140_rows");
    UseOracle();

    using Preferred = std::map<std::string, std::string>;
    auto preferred = [](const CServiceActivityList &activities) {
        Preferred names;
        for (POSITION pos = activities.GetHeadPosition(); pos;) {
            const CServiceActivity &a = activities.GetNext(pos);
            names[a.orno.Str() + "/" + std::to_string(a.acln)] = a.preferredEngineer.Str();
        }
        return names;
    };
    const struct {
        const char *name;
        std::function<Preferred()> load;
        Preferred expected;
    } cases[] = {
        {"queue orders",
         [&] {
             CServiceOrderList orders;
             EXPECT_EQ(1, m_access.LoadServiceOrders(10, CUserSettings(), &orders, Open, Open));
             Preferred names;
             for (POSITION pos = orders.GetHeadPosition(); pos;) {
                 const CServiceOrder &o = orders.GetNext(pos);
                 names[o.orno.Str()] = o.preferredEngineer.Str();
             }
             return names;
         },
         {{"O1", ""}, {"O2", ""}, {"O3", "Dora"}, {"O4", ""}, {"O5", ""}, {"O6", ""}, {"O'7", ""}, {"O8", "Dora"}}},
        {"queue activities",
         [&] {
             CServiceActivityList activities;
             EXPECT_EQ(1, m_access.LaodServiceActivities(10, CUserSettings(), &activities, Open, Open));
             return preferred(activities);
         },
         {{"O1/10", ""}, {"O1/20", ""}, {"O2/10", ""}, {"O2/20", ""}, {"O3/10", "Dora"}, {"O4/10", ""},
          {"O5/10", ""}, {"O'7/10", ""}, {"O8/10", "Dora"}}},
        {"engineer row",
         [&] {
             CServiceActivityList activities;
             EXPECT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer("E2"), CUserSettings(), &activities, Open,
                                                                 Open));
             return preferred(activities);
         },
         {{"O3/10", "Dora"}, {"O2/10", ""}, {"O5/10", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.load());
    }
    const std::string log = ReadErrorLog();
    EXPECT_NE(std::string::npos, log.find(" GetRemainingOrderFields: "));
    EXPECT_NE(std::string::npos, log.find(" GetRemainingActyFields: "));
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
    EXPECT_EQ("", ReadErrorLog());
}

// The batched read of many engineers answers each engineer it answers with the single
// read's lines, in planned-start order; the engineers it leaves out get their own read.
TEST_P(ActivityLoadersTest, BatchedEngineerReadAnswersAsTheSingleEngineerRead)
{
    ASSERT_TRUE(m_access.BatchesKeyLookups());
    std::vector<CString> keys = {"E1", "E2", "E3", "NOPE", "E1 ", "e2", "E1"};
    for (int i = 0; i < 600; ++i)
        keys.push_back(CString(("M" + std::to_string(i)).c_str()));
    keys.push_back("E2");
    const struct {
        COleDateTime from, to;
    } windows[] = {{Open, Open}, {March1, March31}, {March31, March31}};
    for (const auto &window : windows) {
        SCOPED_TRACE(window.from.Format("%Y-%m-%d").Str());
        BatchedKeyAnswers::RowAnswers<CServiceActivity> answers;
        ASSERT_EQ(1, m_access.LoadAssignedServiceActivitiesOfEngineers(keys, CUserSettings(), window.from, window.to,
                                                                       &answers));
        for (const char *answered : {"E1", "E2", "E3", "NOPE", "M0", "M599"})
            EXPECT_EQ(1u, answers.count(answered)) << answered;
        for (const CString &key : keys) {
            SCOPED_TRACE(key.Str());
            const auto answer = answers.find(key.Str());
            // The engineers without lines that only fill the batches: the first and last do.
            const bool filler = key.Left(1) == "M" && key != "M0" && key != "M599";
            if (answer == answers.end() || filler)
                continue;
            CServiceActivityList single;
            ASSERT_EQ(1, m_access.LoadAssignedServiceActivities(Engineer(key), CUserSettings(), &single, window.from,
                                                                window.to));
            EXPECT_EQ(LineTexts(Lines(single)), LineTexts(answer->second));
            EXPECT_TRUE(std::is_sorted(answer->second.begin(), answer->second.end(),
                                       [](const CServiceActivity &a, const CServiceActivity &b) { return a.pstm < b.pstm; }));
        }
        EXPECT_FALSE(answers["E1"].empty());
    }
    // The other dialect completes each line with reads of its own: nothing is batched there.
    m_access.UseDialect(CDataAccessCore::Oracle);
    BatchedKeyAnswers::RowAnswers<CServiceActivity> none;
    EXPECT_EQ(1, m_access.LoadAssignedServiceActivitiesOfEngineers(keys, CUserSettings(), Open, Open, &none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ("", ReadErrorLog());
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
    EXPECT_EQ("", ReadErrorLog());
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
    EXPECT_EQ("", ReadErrorLog());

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
    EXPECT_EQ("", ReadErrorLog());

    // The joined read takes a name of blanks as none and goes on with the next; an
    // activity that does not exist leaves the text as it was.
    m_access.UseDialect(CDataAccessCore::SqlServer);
    Exec("UPDATE tsmdm140 SET dsca = '   ' WHERE emno = 'E1'");
    const struct {
        CServiceActivity activity;
        const char *expected;
    } preferredCases[] = {
        {Activity("O2", 10), "Bert Bauer"},
        {Activity("O2", 99), "before"},
    };
    for (const auto &c : preferredCases) {
        CString preferred = "before";
        EXPECT_EQ(1, m_access.GetPreferredEngineerForActivity(c.activity, &preferred));
        EXPECT_EQ(c.expected, preferred.Str()) << c.activity.acln;
    }

    // Order numbers with a quote, and an order without activities.
    const struct {
        const char *orno;
        const char *lines;
    } orderCases[] = {{"O'7", "10\x01"}, {"O6", ""}};
    for (const auto &c : orderCases) {
        CServiceOrder order;
        order.orno = c.orno;
        CString text = "stale";
        EXPECT_EQ(1, m_access.GetActivitiesForOrder(order, &text));
        EXPECT_EQ(c.lines, text.Str()) << c.orno;
    }
    CServiceActivity quoted = Activity("O'7", 10);
    EXPECT_EQ(1, m_access.LoadAssignmentLine(&quoted));
    EXPECT_EQ(1, quoted.asln);
    CString quotedName;
    EXPECT_EQ(1, m_access.GetActivitySpecificEngineer(quoted, &quotedName));
    EXPECT_EQ("   ", quotedName.Str());
    EXPECT_EQ("", ReadErrorLog());
}

// The label of an activity bar names the engineer of the bar's own line: O2 line 10 has
// line 1 of E1 and line 2 of E2. An activity without a line is named by its first line,
// whatever row the database reads first (an updated row moves to the end of a
// PostgreSQL table).
TEST_P(ActivityLoadersTest, TheLineEngineerIsTheEngineerOfTheActivitysOwnLine)
{
    Exec("UPDATE tssoc206 SET pftm = pftm WHERE orno = 'O2' AND asln = 1");
    const struct {
        int asln;
        const char *name;
    } cases[] = {{1, "Anna Amsel"}, {2, "Bert Bauer"}, {0, "Anna Amsel"}};
    for (const auto &c : cases) {
        CString name = "before";
        EXPECT_EQ(1, m_access.GetActivitySpecificEngineer(Activity("O2", 10, c.asln), &name)) << c.asln;
        EXPECT_EQ(c.name, name.Str()) << c.asln;
    }
    CString name = "before";
    EXPECT_EQ(1, m_access.GetActivitySpecificEngineer(Activity("O2", 10, 9), &name));
    EXPECT_EQ("before", name.Str()) << "a line the activity does not have names no one";
    EXPECT_EQ("", ReadErrorLog());
}

// An activity's line and an engineer's line are the first by number, whatever row the
// database reads first: O2 line 30 gets lines 7 and 5 of E2 and line 6 of E1, written in
// that order.
TEST_P(ActivityLoadersTest, TheAssignmentLineReadIsTheFirstByNumber)
{
    for (const char *line : {"7, 30, 'E2'", "6, 30, 'E1'", "5, 30, 'E2'"})
        Exec(std::string("INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O2', ") + line + ")");
    CServiceActivity activity = Activity("O2", 30);
    EXPECT_EQ(1, m_access.LoadAssignmentLine(&activity));
    EXPECT_EQ(5, activity.asln);
    const struct {
        const char *engineer;
        int line;
    } cases[] = {{"E2", 5}, {"E1", 6}};
    for (const auto &c : cases) {
        int line = -1;
        EXPECT_EQ(1, m_access.GetEngineerAssignent(Activity("O2", 30), c.engineer, &line)) << c.engineer;
        EXPECT_EQ(c.line, line) << c.engineer;
    }
    EXPECT_EQ("", ReadErrorLog());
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
    EXPECT_EQ("", ReadErrorLog());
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
    EXPECT_EQ("", ReadErrorLog());
}

INSTANTIATE_TEST_SUITE_P(Engines, ActivityLoadersTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
