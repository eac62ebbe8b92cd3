#include "PlanningTestSupport.h"

#include "db/planning/AuditTime.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace {

// 2024-03-20 12:00:00 UTC
constexpr std::int64_t Noon = 1710936000;

std::string UtcText(std::int64_t seconds)
{
    return AuditTime::FormatUtc(seconds).Str();
}

std::vector<std::string> KeyTexts(const CChangeKeyList &keys)
{
    std::vector<std::string> texts;
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CChangeKey &key = keys.GetNext(pos);
        texts.push_back(key.action.Str() + ":" + key.orno.Str() + "/" + std::to_string(key.acln) + "/"
                        + std::to_string(key.asln));
    }
    return texts;
}

// Keys as the audit lists hand them over: action, order, activity line, assignment line.
struct KeyRow
{
    const char *action, *orno;
    int acln, asln;
};

CChangeKeyList KeyList(std::initializer_list<KeyRow> rows)
{
    CChangeKeyList keys;
    for (const KeyRow &row : rows) {
        CChangeKey key;
        key.action = row.action;
        key.orno = row.orno;
        key.acln = row.acln;
        key.asln = row.asln;
        keys.AddKey(key);
    }
    return keys;
}

CUserSettings MarchHorizon()
{
    CUserSettings settings;
    settings.pbst = Day(2024, 3, 1);
    settings.pbet = Day(2024, 3, 31);
    return settings;
}

// What a reader returns in one view mode for one engineer IN text.
struct SelectionCase
{
    const char *name;
    ViewMode viewMode;
    const char *engineers;
    std::multiset<std::string> expected;
};

class ChangeDetectionTest : public PlanningEngineTest
{
protected:
    void SetUp() override
    {
        PlanningEngineTest::SetUp();
        m_access.SetClock([this] { return m_now; });
    }
    COleDateTime LocalAt(std::int64_t utc) const { return AuditTime::UtcToLocal(utc); }

    std::int64_t m_now = Noon;
};

TEST_P(ChangeDetectionTest, FullSynchronisationsInvalidateChangedData)
{
    const COleDateTime since = LocalAt(Noon - 3600);
    const struct {
        const char *name;
        int mode;
        std::vector<std::string> rows; // tablename, start, finish ("" = NULL)
        int expected;
    } cases[] = {
        {"no synchronisation", 2, {}, 1},
        {"finished before the last load", 2, {"tssoc210", UtcText(Noon - 7200), UtcText(Noon - 3601)}, 1},
        {"finished at the last load", 2, {"tssoc210", UtcText(Noon - 7200), UtcText(Noon - 3600)}, 1},
        {"finished a second later", 2, {"tssoc210", UtcText(Noon - 7200), UtcText(Noon - 3599)}, 0},
        {"still running", 2, {"tssoc206", UtcText(Noon - 60), ""}, 0},
        {"starts in the future", 2, {"tssoc206", UtcText(Noon + 60), ""}, 1},
        {"an unstarted row does not hide a running one", 2, {"tssoc200", "", "", "tssoc206", UtcText(Noon - 60), ""}, 0},
        {"order views see only tssoc200", 1, {"tssoc206", UtcText(Noon - 60), ""}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec("DELETE FROM tsfullsyncs");
        for (std::size_t i = 0; i < c.rows.size(); i += 3) {
            auto value = [](const std::string &text) { return text.empty() ? "NULL" : "'" + text + "'"; };
            Exec("INSERT INTO tsfullsyncs (tablename, starttime, finishtime) VALUES ('" + c.rows[i] + "', "
                 + value(c.rows[i + 1]) + ", " + value(c.rows[i + 2]) + ")");
        }
        EXPECT_EQ(c.expected, m_access.CheckLogTableForChangedData(c.mode, since));
    }
    Exec("INSERT INTO tstables (tablename, in_use) VALUES ('tssoc200', 1)");
    Exec("INSERT INTO tstables (tablename, in_use) VALUES ('tssoc206', 2)");
    EXPECT_EQ(1, m_access.CheckInUse("tssoc200"));
    EXPECT_EQ(0, m_access.CheckInUse("tssoc206"));
    EXPECT_EQ("", ReadErrorLog());
    EXPECT_EQ(0, m_access.CheckInUse("tcccp030"));
    EXPECT_NE("", ReadErrorLog());
}

TEST_P(ChangeDetectionTest, AuditListsTakeRowsFromTheLastLoadLessTheMargin)
{
    const int margin = CDataAccess::ClockSkewMarginSeconds;
    Exec("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('O1', '" + UtcText(Noon - margin - 1) + "', 'U')");
    Exec("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('O2', '" + UtcText(Noon - margin) + "', 'U')");
    Exec("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('O3', '" + UtcText(Noon + 10) + "', 'I')");
    Exec("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES ('O4', 10, '" + UtcText(Noon + 5) + "', 'U')");
    Exec("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES ('O1', 10, '" + UtcText(Noon) + "', 'U')");
    Exec("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) VALUES ('O2', 1, 10, '" + UtcText(Noon)
         + "', 'D')");
    CChangeKeyList orders;
    ASSERT_EQ(1, m_access.GetOrderAuditList(&orders, LocalAt(Noon)));
    EXPECT_EQ((std::vector<std::string>{"U:O2/0/0", "I:O3/0/0"}), KeyTexts(orders));
    CChangeKeyList activities;
    ASSERT_EQ(1, m_access.GetActivityAuditList(&activities, LocalAt(Noon)));
    EXPECT_EQ((std::vector<std::string>{"U:O1/10/0", "U:O4/10/0", "D:O2/10/1"}), KeyTexts(activities));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(ChangeDetectionTest, ChangedOrdersPassTheSelection)
{
    for (const char *orno : {"O1", "O2", "O3", "O8"})
        Exec(std::string("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('") + orno + "', '"
             + UtcText(Noon) + "', 'U')");
    Exec("UPDATE tssoc200_audit SET action = 'D' WHERE orno = 'O3'");
    const SelectionCase cases[] = {
        {"engineer rows", ViewMode::OrdersByEngineer, "'E1','E2'", {"O1", "O2", "O8"}},
        {"no engineer rows: orders without engineer only", ViewMode::OrdersByEngineer, "", {"O1", "O8"}},
        {"configuration view: no engineer restriction", ViewMode::OrdersByConfiguration, "", {"O1", "O2", "O8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_view.viewMode = c.viewMode;
        CServiceOrderList orders;
        ASSERT_EQ(1, m_access.GetLatestOrders(&orders, CChangeKeyList(), MarchHorizon(), LocalAt(Noon), c.engineers));
        EXPECT_EQ(c.expected, AsSet(OrderKeys(orders)));
        // The keyed read answers as the joined statement on every order's audit row.
        const CServiceOrderList joined =
            m_access.ReadJoinedOrders(m_access.GetLatestOrdersSql(MarchHorizon(), LocalAt(Noon), c.engineers));
        EXPECT_EQ(OrderRowTexts(joined), OrderRowTexts(orders));
    }
    EXPECT_EQ("", ReadErrorLog());
}

// Two programs can stamp one order twice (a look-up and an insert each, where the ERP's
// audit table has no key); the order comes back once.
TEST_P(ChangeDetectionTest, ChangedOrderComesBackOnceWhateverItsAuditRows)
{
    Exec("DROP TABLE tssoc200_audit");
    Exec("CREATE TABLE tssoc200_audit (orno VARCHAR(9), time TIMESTAMP, action VARCHAR(1))");
    Exec("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('O2', '" + UtcText(Noon) + "', 'U')");
    Exec("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('O2', '" + UtcText(Noon + 1) + "', 'I')");
    CServiceOrderList orders;
    ASSERT_EQ(1, m_access.GetLatestOrders(&orders, CChangeKeyList(), MarchHorizon(), LocalAt(Noon), "'E1'"));
    EXPECT_EQ((std::vector<std::string>{"O2"}), OrderKeys(orders));
    EXPECT_EQ("", ReadErrorLog());
}

// Activities changed through their assignment lines, as each view's selection takes them.
TEST_P(ChangeDetectionTest, ChangedActivitiesPassTheSelection)
{
    const char *lines[][3] = {{"O2", "1", "10"}, {"O3", "1", "10"}, {"O1", "1", "20"}};
    for (const auto &line : lines)
        Exec(std::string("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) VALUES ('") + line[0] + "', "
             + line[1] + ", " + line[2] + ", '" + UtcText(Noon) + "', 'U')");
    const SelectionCase cases[] = {
        {"order engineer in the list brings every line", ViewMode::ActivitiesByEngineer, "'E1'", {"O2/10/1", "O2/10/2"}},
        {"no engineer rows: nothing", ViewMode::ActivitiesByEngineer, "", {}},
        {"object view: status and window only", ViewMode::ActivitiesByObject, "", {"O2/10/1", "O2/10/2", "O3/10/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_view.viewMode = c.viewMode;
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.GetLatestActivities(&activities, CChangeKeyList(), MarchHorizon(), LocalAt(Noon),
                                                  c.engineers));
        EXPECT_EQ(c.expected, AsSet(ActivityKeys(activities, true)));
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(ChangeDetectionTest, ListedActivitiesComeBackWithTheirRemainingLines)
{
    Exec("DELETE FROM tssoc206 WHERE orno = 'O2' AND asln = 1");
    const CChangeKeyList keys = KeyList({
        {"D", "O2", 10, 1}, // deleted line: the activity with its other line
        {"U", "O8", 10, 0}, // a queue activity taken off the board
        {"D", "O3", 10, 0}, // a deletion entry of an activity: nothing
        {"U", "O2", 20, 3},
    });
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        SCOPED_TRACE(dialect);
        m_access.UseDialect(dialect);
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.GetLatestActivities(&activities, keys, MarchHorizon(), LocalAt(Noon), "'E1'"));
        std::multiset<std::string> expected{"O2/10/2", "O8/10/0", "O2/20/3"};
        if (dialect == CDataAccessCore::SqlServer)
            expected.insert("O2/20/4"); // the joined form brings every line of a listed activity
        EXPECT_EQ(expected, AsSet(ActivityKeys(activities, true)));
    }
    EXPECT_EQ("", ReadErrorLog());
}

// The joined statement's conditions combine by SQL precedence: an activity's own audit row
// lets it through whatever its engineers, status and planned start, while a line's audit
// row needs the order's engineer in the list, or the line's engineer with a shown status and
// the window or queue condition. The keyed read (by the audit tables' time index and the
// candidates' keys) answers exactly the rows the joined statement answers, in the same
// planned-start order.
TEST_P(ChangeDetectionTest, KeyedReadAnswersAsTheJoinedStatement)
{
    auto audit = [&](const char *table, const std::string &key, std::int64_t time, const char *action) {
        Exec(std::string("INSERT INTO ") + table + " VALUES (" + key + ", '" + UtcText(time) + "', '" + action + "')");
    };
    // O5/10: its own audit row; line of E2, status 20, planned in April.
    audit("tssoc210_audit (orno, acln, time, action)", "'O5', 10", Noon, "U");
    // O3/10: a line of E2 under an order of E2.
    audit("tssoc206_audit (orno, asln, acln, time, action)", "'O3', 1, 10", Noon, "I");
    // O2/10: line 2 of E2 under an order of E1; its other line belongs to E1.
    audit("tssoc206_audit (orno, asln, acln, time, action)", "'O2', 2, 10", Noon, "U");
    // O1/20: a line of E3 without planned start under an order without engineer.
    audit("tssoc206_audit (orno, asln, acln, time, action)", "'O1', 1, 20", Noon, "U");
    // Rows that never qualify: a deletion, and a change before the last load.
    audit("tssoc210_audit (orno, acln, time, action)", "'O8', 10", Noon, "D");
    audit("tssoc210_audit (orno, acln, time, action)", "'O4', 10", Noon - 3600, "U");
    audit("tssoc206_audit (orno, asln, acln, time, action)", "'O''7', 1, 10", Noon, "D");

    CUserSettings onlyPlanned = MarchHorizon();
    onlyPlanned.vfro = onlyPlanned.vrlo = onlyPlanned.vcmo = onlyPlanned.vcoo = onlyPlanned.vcao = onlyPlanned.vclo = 0;
    CUserSettings noHorizon;
    noHorizon.pbst = noHorizon.pbet = COleDateTime();
    const CChangeKeyList listed = KeyList({{"D", "O'7", 10, 1}, {"D", "O8", 10, 0}, {"U", "O6", 99, 0}, {"U", "O4", 10, 0}});
    const struct {
        const char *name;
        CUserSettings settings;
        const char *engineers;
        bool withKeys;
    } cases[] = {
        {"E1, planned only", onlyPlanned, "'E1'", false},
        {"E2, planned only", onlyPlanned, "'E2'", false},
        {"E2 and E3, every status", MarchHorizon(), "'E2','E3'", false},
        {"no horizon", noHorizon, "'E1','E2','E3'", false},
        {"no engineer", MarchHorizon(), "", false},
        {"listed keys", onlyPlanned, "'E1'", true},
    };
    std::map<std::string, std::multiset<std::string>> answered;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CChangeKeyList keys = c.withKeys ? listed : CChangeKeyList();
        const CServiceActivityList joined = m_access.ReadJoinedActivities(
            m_access.GetLatestActivitiesSql(keys, c.settings, LocalAt(Noon), c.engineers));
        CServiceActivityList keyed;
        ASSERT_EQ(1, m_access.GetLatestActivities(&keyed, keys, c.settings, LocalAt(Noon), c.engineers));
        EXPECT_EQ(LineTexts(Lines(joined)), LineTexts(Lines(keyed)));
        std::vector<std::string> joinedStarts, keyedStarts;
        for (const CServiceActivity &a : Lines(joined))
            joinedStarts.push_back(a.activityPstm.Format("%Y-%m-%d %H:%M:%S").Str());
        for (const CServiceActivity &a : Lines(keyed))
            keyedStarts.push_back(a.activityPstm.Format("%Y-%m-%d %H:%M:%S").Str());
        EXPECT_EQ(joinedStarts, keyedStarts);
        answered[c.name] = AsSet(ActivityKeys(keyed, true));
    }
    // O5/10 comes back on its own audit row although neither its engineer, nor its status,
    // nor its planned start is selected; O2/10 with both lines through its order's engineer,
    // or with E2's line alone through the line's engineer; O1/20's line has no planned start
    // and its activity has one: neither the window nor the queue condition holds.
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1", "O2/10/1", "O2/10/2"}), answered["E1, planned only"]);
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1", "O3/10/1", "O2/10/2"}), answered["E2, planned only"]);
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1", "O3/10/1", "O2/10/2"}), answered["E2 and E3, every status"]);
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1", "O3/10/1", "O2/10/1", "O2/10/2", "O1/20/1"}),
              answered["no horizon"]);
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1"}), answered["no engineer"]);
    EXPECT_EQ((std::multiset<std::string>{"O5/10/1", "O2/10/1", "O2/10/2", "O'7/10/1", "O4/10/1"}),
              answered["listed keys"]);
    EXPECT_EQ("", ReadErrorLog());
}

// Planner A changes an order and an activity and deletes an assignment line; planner B,
// on its own connection, finds each change and reads it back as a fresh load would show it.
TEST_P(ChangeDetectionTest, TwoPlanners)
{
    PlanningProbe plannerA;
    {
        const std::string connection = m_database->ConnectionString();
        auto value = [&](const char *k) {
            const std::string marker = std::string(k) + "=";
            const std::size_t at = connection.find(marker) + marker.size();
            return connection.substr(at, connection.find(';', at) - at);
        };
        ASSERT_EQ(1, plannerA.OpenCommunication(CUserSettings(), value("uid").c_str(), value("pwd").c_str(),
                                                m_database->Dsn().c_str(), "", "1"));
        plannerA.SetDialect(CDataAccessCore::SqlServer);
        ASSERT_EQ(1, plannerA.ChangeSettingsForDatabase(""));
        plannerA.SetClock([this] { return m_now; });
    }
    const COleDateTime lastLoadB = LocalAt(Noon);

    m_now = Noon + 30;
    CServiceOrder order;
    order.orno = "O2";
    ASSERT_EQ(1, plannerA.GetOrder(order));
    order.pstm = At(2024, 3, 30, 7, 0, 0);
    order.emno = "E2";
    ASSERT_EQ(1, plannerA.Update(order));
    CServiceActivity activity;
    activity.orno = "O2";
    activity.acln = 20;
    ASSERT_EQ(1, plannerA.LoadActivity(&activity));
    activity.dsca = "Neu geplant";
    activity.activityPstm = At(2024, 3, 9, 6, 0, 0);
    ASSERT_EQ(1, plannerA.Update(activity));
    CServiceActivity line;
    line.orno = "O2";
    line.acln = 10;
    line.asln = 1;
    ASSERT_TRUE(plannerA.Delete(line));
    plannerA.Connection().Close();

    // B's Get Latest Data.
    m_now = Noon + 31;
    ASSERT_EQ(1, m_access.CheckLogTableForChangedData(2, lastLoadB));
    CChangeKeyList orderKeys, activityKeys;
    ASSERT_EQ(1, m_access.GetOrderAuditList(&orderKeys, lastLoadB));
    ASSERT_EQ(1, m_access.GetActivityAuditList(&activityKeys, lastLoadB));
    EXPECT_EQ((std::vector<std::string>{"U:O2/0/0"}), KeyTexts(orderKeys));
    EXPECT_EQ((std::multiset<std::string>{"U:O2/20/0", "U:O2/20/3", "U:O2/20/4", "D:O2/10/1"}),
              AsSet(KeyTexts(activityKeys)));

    const CString engineers = "'E1','E2'";
    CServiceOrderList latestOrders;
    ASSERT_EQ(1, m_access.GetLatestOrders(&latestOrders, orderKeys, MarchHorizon(), lastLoadB, engineers));
    ASSERT_EQ((std::vector<std::string>{"O2"}), OrderKeys(latestOrders));
    CServiceOrder changed;
    latestOrders.GetFirst(changed);
    EXPECT_EQ("E2", changed.emno.Str());
    EXPECT_EQ(At(2024, 3, 30, 7, 0, 0), changed.pstm);

    CServiceActivityList latest;
    ASSERT_EQ(1, m_access.GetLatestActivities(&latest, activityKeys, MarchHorizon(), lastLoadB, engineers));
    // A fresh load of B's view (engineer rows E1 and E2, and the queue).
    CServiceActivityList fresh;
    for (const char *code : {"E1", "E2"}) {
        CServiceEmployee engineer;
        engineer.emno = code;
        ASSERT_EQ(1, m_access.LoadAssignedServiceActivities(engineer, MarchHorizon(), &fresh, Day(2024, 3, 1),
                                                            Day(2024, 3, 31)));
    }
    ASSERT_EQ(1, m_access.LaodServiceActivities(30, MarchHorizon(), &fresh, Day(2024, 3, 1), Day(2024, 3, 31)));
    std::map<std::string, std::string> latestDescriptions;
    for (POSITION pos = latest.GetHeadPosition(); pos;) {
        const CServiceActivity &a = latest.GetNext(pos);
        latestDescriptions[a.orno.Str() + "/" + std::to_string(a.acln) + "/" + std::to_string(a.asln)] = a.dsca.Str();
    }
    int changedShown = 0;
    for (POSITION pos = fresh.GetHeadPosition(); pos;) {
        const CServiceActivity &a = fresh.GetNext(pos);
        CChangeKey probe;
        probe.orno = a.orno;
        probe.acln = a.acln;
        if (!activityKeys.FindKey(probe))
            continue;
        ++changedShown;
        const std::string key = a.orno.Str() + "/" + std::to_string(a.acln) + "/" + std::to_string(a.asln);
        ASSERT_EQ(1u, latestDescriptions.count(key)) << key;
        EXPECT_EQ(a.dsca.Str(), latestDescriptions[key]) << key;
    }
    EXPECT_EQ(3, changedShown); // O2/20 lines 3 and 4, O2/10 line 2
    EXPECT_EQ(0u, latestDescriptions.count("O2/10/1"));
    EXPECT_EQ("Neu geplant", latestDescriptions["O2/20/3"]);

    // Further rounds of B's whole road without a change: no audit row is written or
    // stamped again, and nothing is listed beyond the seconds of overlap.
    auto auditRows = [&] {
        std::multiset<std::string> rows;
        CAdoConnectionPtr connection = m_database->Connect();
        for (const char *sql : {"SELECT orno, 0, 0, time, action FROM tssoc200_audit",
                                "SELECT orno, acln, 0, time, action FROM tssoc210_audit",
                                "SELECT orno, acln, asln, time, action FROM tssoc206_audit"}) {
            for (CAdoRecordsetPtr r = connection->Execute(sql); !r->IsEOF(); r->MoveNext())
                rows.insert(r->GetText(0).Str() + "/" + r->GetText(1).Str() + "/" + r->GetText(2).Str() + " "
                            + r->GetText(3).Str() + " " + r->GetText(4).Str());
        }
        return rows;
    };
    const std::multiset<std::string> stamped = auditRows();
    for (std::int64_t round : {Noon + 33, Noon + 90}) {
        SCOPED_TRACE(round - Noon);
        m_now = round + 20;
        const COleDateTime since = LocalAt(round);
        ASSERT_EQ(1, m_access.CheckLogTableForChangedData(2, since));
        CChangeKeyList againOrders, againActivities;
        ASSERT_EQ(1, m_access.GetOrderAuditList(&againOrders, since));
        ASSERT_EQ(1, m_access.GetActivityAuditList(&againActivities, since));
        EXPECT_EQ(round == Noon + 90 ? 0 : 5, againOrders.GetCount() + againActivities.GetCount());
        CServiceOrderList orders;
        CServiceActivityList activities;
        ASSERT_EQ(1, m_access.GetLatestOrders(&orders, againOrders, MarchHorizon(), since, engineers));
        ASSERT_EQ(1, m_access.GetLatestActivities(&activities, againActivities, MarchHorizon(), since, engineers));
        EXPECT_EQ(stamped, auditRows());
    }
    EXPECT_EQ("", ReadErrorLog());
}

// The readers compare with a timestamp literal in both dialects (never with plain quoted
// text, which a login language can read day first), from the last load less the margin.
TEST(ChangeStatementTest, AuditListsCompareWithATimestampLiteral)
{
    const struct {
        int dialect;
        const char *expected;
    } cases[] = {
        {CDataAccessCore::SqlServer, "SELECT tssoc210_audit.* FROM tssoc210_audit WHERE tssoc210_audit.time >= "
                                     "{Ts '2024-03-20 11:59:55'} ORDER BY tssoc210_audit.time"},
        {CDataAccessCore::Oracle, "SELECT tssoc210_audit.* FROM tssoc210_audit WHERE tssoc210_audit.time >= "
                                  "TO_DATE('2024-03-20 11:59:55', 'yyyy-mm-dd HH24:MI:SS') ORDER BY "
                                  "tssoc210_audit.time"},
    };
    for (const auto &c : cases) {
        PlanningProbe access;
        access.UseDialect(c.dialect);
        EXPECT_EQ(c.expected, access.AuditListSql("tssoc210_audit", AuditTime::UtcToLocal(Noon)).Str());
    }
}

// Every listed activity comes back: one condition per order and activity line, after the
// statement's last closing parenthesis; a deleted activity entry brings nothing back.
TEST(ChangeStatementTest, ListedActivitiesAreAppendedOncePerKey)
{
    PlanningProbe access;
    access.UseDialect(CDataAccessCore::SqlServer);
    const CChangeKeyList keys =
        KeyList({{"U", "O2", 10, 0}, {"U", "O2", 10, 3}, {"D", "O3", 10, 0}, {"D", "O'7", 10, 1}, {"I", "O8", 20, 2}});
    const std::string sql = access.GetLatestActivitiesSql(keys, MarchHorizon(), AuditTime::UtcToLocal(Noon), "").Str();
    const std::string tail = sql.substr(sql.rfind("tssoc206.acln = tssoc210.acln"));
    EXPECT_EQ("tssoc206.acln = tssoc210.acln )))) OR (tssoc210.orno = N'O2' AND tssoc210.acln = 10) OR "
              "(tssoc210.orno = N'O''7' AND tssoc210.acln = 10) OR (tssoc210.orno = N'O8' AND tssoc210.acln = 20) "
              "ORDER BY tssoc210.pstm ",
              tail);
    EXPECT_NE(std::string::npos, sql.find("AND (1 = 0 OR 1 = 0 ")) << sql;
}

INSTANTIATE_TEST_SUITE_P(Engines, ChangeDetectionTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
