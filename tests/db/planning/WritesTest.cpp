#include "PlanningTestSupport.h"

#include "db/planning/AuditTime.h"
#include "model/CAssignmentLine.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlanList.h"
#include "model/CUserSettings.h"
#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

// 2024-03-20 12:00:00 UTC
constexpr std::int64_t WriteNoon = 1710936000;

class WritesTest : public PlanningEngineTest
{
protected:
    void SetUp() override
    {
        PlanningEngineTest::SetUp();
        m_access.SetClock([this] { return m_now; });
    }

    // One value of a row, as text ("<null>" for NULL, "<none>" without a row).
    std::string Value(const std::string &sql)
    {
        CAdoRecordsetPtr rows = m_database->Query(sql);
        if (rows->IsEOF())
            return "<none>";
        return rows->IsNull(0) ? "<null>" : rows->GetText(0).Str();
    }
    int Count(const std::string &sql) { return std::stoi(Value("SELECT COUNT(*) FROM " + sql)); }

    std::int64_t m_now = WriteNoon;
};

CServiceOrder ReadOrder(PlanningProbe &access, const char *orno)
{
    CServiceOrder order;
    order.orno = orno;
    EXPECT_EQ(1, access.GetOrder(order));
    return order;
}

TEST_P(WritesTest, OrderWritesRoundTripWithOneAuditRow)
{
    const struct {
        const char *name;
        const char *orno;
        const char *emno;
        const char *crit;
        COleDateTime pstm;
        COleDateTime aftm;
    } cases[] = {
        {"valid dates", "O2", "E2", "K'1", At(2006, 3, 1, 8, 30, 0), At(2006, 3, 1, 9, 0, 0)},
        {"null dates", "O'7", "", "Ｋ１", COleDateTime::Null(), COleDateTime::Null()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceOrder order = ReadOrder(m_access, c.orno); // flags read as 0xFF
        ASSERT_EQ(0xFF, order.blyn);
        order.emno = c.emno;
        order.crit = c.crit;
        order.pstm = c.pstm;
        order.aftm = c.aftm;
        order.ordu = 2.5;
        ASSERT_EQ(1, m_access.Update(order));
        const CServiceOrder back = ReadOrder(m_access, c.orno);
        EXPECT_EQ(c.emno, back.emno.Str());
        EXPECT_EQ(c.pstm.GetStatus(), back.pstm.GetStatus());
        if (c.pstm.IsValid()) {
            EXPECT_EQ(c.pstm, back.pstm);
        }
        EXPECT_EQ(c.aftm.GetStatus(), back.aftm.GetStatus());
        EXPECT_EQ(2.5, back.ordu);
        const std::string key = std::string(c.orno) == "O'7" ? "O''7" : c.orno;
        EXPECT_EQ("1", Value("SELECT blyn FROM tssoc200 WHERE orno = '" + key + "'"));
        EXPECT_EQ(c.crit, Value("SELECT crit FROM tssoc200 WHERE orno = '" + key + "'"));
    }
    m_now += 60;
    ASSERT_EQ(1, m_access.UpdateInterrupt(ReadOrder(m_access, "O2"), 1));
    EXPECT_EQ(2, Count("tssoc200_audit"));
    EXPECT_EQ("U", Value("SELECT action FROM tssoc200_audit WHERE orno = 'O2'"));
    EXPECT_EQ("2024-03-20 12:01:00", Value("SELECT time FROM tssoc200_audit WHERE orno = 'O2'"));
    EXPECT_EQ("2024-03-20 12:00:00", Value("SELECT time FROM tssoc200_audit WHERE orno = 'O''7'"));
    EXPECT_EQ(1, m_access.GetInterruptionFromOrder("O2"));
    EXPECT_EQ("", ReadErrorLog());
}

// A duration the ERP computed to the second is written back to the second: an order of
// 2 h 05 min, an activity of 50 min and a planned activity of 1 h 15 min (hours, as the ERP
// counts them) read back as they were, not cut to two decimals of an hour.
TEST_P(WritesTest, DurationsKeepTheirSeconds)
{
    CServiceOrder order = ReadOrder(m_access, "O2");
    order.ordu = 125.0 / 60;
    order.tvdu = 25.0 / 60;
    ASSERT_EQ(1, m_access.Update(order));
    const CServiceOrder back = ReadOrder(m_access, "O2");
    EXPECT_NEAR(back.ordu * 3600, 125 * 60, 0.01);
    EXPECT_NEAR(back.tvdu * 3600, 25 * 60, 0.01);

    CServiceActivity activity;
    activity.orno = "O2";
    activity.acln = 20;
    ASSERT_EQ(1, m_access.LoadActivity(&activity));
    activity.acdu = 50.0 / 60;
    ASSERT_EQ(1, m_access.Update(activity));
    CServiceActivity activityBack;
    activityBack.orno = "O2";
    activityBack.acln = 20;
    ASSERT_EQ(1, m_access.LoadActivity(&activityBack));
    EXPECT_NEAR(activityBack.acdu * 3600, 50 * 60, 0.01);

    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, appo) VALUES "
         "('CF1', 'INSP', 1, 'Free', 5, '', 0, 0)");
    CSpcPlan plan;
    plan.ccfg = "CF1";
    plan.crac = "INSP";
    plan.aseq = 1;
    ASSERT_EQ(1, m_access.GetPlan(plan));
    plan.adur = 75.0 / 60;
    plan.trtm = 10.0 / 60;
    ASSERT_EQ(1, m_access.Update(plan));
    CSpcPlan planBack = plan;
    ASSERT_EQ(1, m_access.GetPlan(planBack));
    EXPECT_NEAR(planBack.adur * 3600, 75 * 60, 0.01);
    EXPECT_NEAR(planBack.trtm * 3600, 10 * 60, 0.01);
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(WritesTest, ActivityWriteCarriesItsTimesToEveryLine)
{
    CServiceActivity activity;
    activity.orno = "O2";
    activity.acln = 20;
    ASSERT_EQ(1, m_access.LoadActivity(&activity));
    activity.dsca = "  Prüfung 東京 it's  ";
    activity.activityPstm = At(2024, 3, 7, 6, 0, 0);
    activity.activityPftm = COleDateTime::Null();
    activity.pstm = At(1999, 1, 1, 0, 0, 0); // the line's own times never reach tssoc210
    ASSERT_EQ(1, m_access.Update(activity));
    EXPECT_EQ("  Prüfung 東京 it's", Value("SELECT dsca FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ("1", Value("SELECT appo FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ(2, Count("tssoc206 WHERE orno = 'O2' AND acln = 20 AND pstm = '2024-03-07 06:00:00' AND pftm IS NULL"));
    EXPECT_EQ(1, Count("tssoc210_audit WHERE orno = 'O2' AND acln = 20 AND action = 'U'"));
    EXPECT_EQ(2, Count("tssoc206_audit WHERE orno = 'O2' AND acln = 20 AND action = 'U' AND "
                       "time = '2024-03-20 12:00:00'"));

    // GetAndUpdate keeps what the caller does not own.
    CServiceActivity fromErp;
    fromErp.orno = "O2";
    fromErp.acln = 20;
    fromErp.asta = 15;
    fromErp.activityPstm = At(2024, 3, 8, 6, 0, 0);
    fromErp.activityPftm = At(2024, 3, 8, 7, 0, 0);
    fromErp.estm = COleDateTime::Null();
    fromErp.lftm = COleDateTime::Null();
    ASSERT_EQ(1, m_access.GetAndUpdate(fromErp));
    EXPECT_EQ("15", Value("SELECT asta FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ("WELD", Value("SELECT skla FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
    fromErp.acln = 99;
    EXPECT_EQ(0, m_access.GetAndUpdate(fromErp));
    EXPECT_EQ(0, Count("tssoc210_audit WHERE acln = 99"));
    EXPECT_EQ("", ReadErrorLog());
}

// A write that keeps the lines, as every change the ERP carried out stores its activity: the
// row and its audit row, while O2/20's two lines keep their own times (a day apart) and get
// no audit row, through the write and the read-back's GetAndUpdate alike.
TEST_P(WritesTest, ActivityWriteKeepingItsLinesMovesNone)
{
    const struct {
        const char *name;
        std::function<int(PlanningProbe &, const CServiceActivity &)> write;
        int day;            // of March, the activity's new planned start at 06:00
        const char *stored; // as tssoc210 then holds it
    } cases[] = {
        {"write", [](PlanningProbe &a, const CServiceActivity &act) { return a.Update(act, ActivityLines::Kept); }, 9,
         "2024-03-09 06:00:00"},
        {"read-back",
         [](PlanningProbe &a, const CServiceActivity &act) { return a.GetAndUpdate(act, ActivityLines::Kept); }, 10,
         "2024-03-10 06:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceActivity activity;
        activity.orno = "O2";
        activity.acln = 20;
        ASSERT_EQ(1, m_access.LoadActivity(&activity));
        activity.asta = 15;
        activity.activityPstm = At(2024, 3, c.day, 6, 0, 0);
        activity.activityPftm = At(2024, 3, c.day, 8, 0, 0);
        // The line's own fields of the record reach no line either.
        activity.asln = 3;
        activity.pstm = activity.activityPstm;
        activity.pftm = activity.activityPftm;
        ASSERT_EQ(1, c.write(m_access, activity));
        EXPECT_EQ(c.stored, Value("SELECT pstm FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
        EXPECT_EQ("15", Value("SELECT asta FROM tssoc210 WHERE orno = 'O2' AND acln = 20"));
        EXPECT_EQ(1, Count("tssoc210_audit WHERE orno = 'O2' AND acln = 20 AND action = 'U'"));
        for (const char *line : {"3", "4"}) {
            const std::string times = line == std::string("3") ? "2024-03-05 08:00:00" : "2024-03-06 08:00:00";
            const std::string where = std::string(" FROM tssoc206 WHERE orno = 'O2' AND asln = ") + line;
            EXPECT_EQ(times, Value("SELECT pstm" + where)) << "line " << line;
            EXPECT_EQ(times, Value("SELECT pftm" + where)) << "line " << line;
        }
        EXPECT_EQ(0, Count("tssoc206_audit"));
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(WritesTest, ActivityWritesRoundTrip)
{
    const COleDateTime none = COleDateTime::Null();
    const struct {
        const char *name;
        const char *orno; // as the program holds it
        const char *key;  // as SQL text
        const char *dsca;
        COleDateTime estm, pstm, pftm, lftm, astm, aftm;
        const char *linesPstm;
    } cases[] = {
        {"valid dates", "O2", "O2", "Prüfung \"Ｎｏｒｄ\"", At(2024, 3, 1, 6, 0, 0), At(2024, 3, 2, 7, 0, 0),
         At(2024, 3, 2, 9, 30, 0), At(2024, 3, 9, 18, 0, 0), At(2024, 3, 2, 7, 5, 0), At(2024, 3, 2, 9, 25, 0),
         "2024-03-02 07:00:00"},
        {"null dates", "O'7", "O''7", "it's 東京", none, none, none, none, none, none, "<null>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceActivity activity;
        activity.orno = c.orno;
        activity.acln = 10;
        ASSERT_EQ(1, m_access.LoadActivity(&activity));
        ASSERT_EQ(0xFF, activity.appo);
        activity.dsca = c.dsca;
        activity.estm = c.estm;
        activity.activityPstm = c.pstm;
        activity.activityPftm = c.pftm;
        activity.lftm = c.lftm;
        activity.activityAstm = c.astm;
        activity.activityAftm = c.aftm;
        ASSERT_EQ(1, m_access.Update(activity));
        const std::string row = std::string(" FROM tssoc210 WHERE orno = '") + c.key + "' AND acln = 10";
        const struct {
            const char *column;
            COleDateTime value;
        } dates[] = {{"estm", c.estm}, {"pstm", c.pstm}, {"pftm", c.pftm},
                     {"lftm", c.lftm}, {"astm", c.astm}, {"aftm", c.aftm}};
        for (const auto &date : dates) {
            const std::string expected = date.value.IsValid() ? date.value.Format("%Y-%m-%d %H:%M:%S").Str() : "<null>";
            EXPECT_EQ(expected, Value(std::string("SELECT ") + date.column + row)) << date.column;
        }
        EXPECT_EQ(c.dsca, Value("SELECT dsca" + row));
        EXPECT_EQ("1", Value("SELECT appo" + row));
        EXPECT_EQ("U", Value(std::string("SELECT action FROM tssoc210_audit WHERE orno = '") + c.key + "' AND acln = 10"));
        EXPECT_EQ(c.linesPstm, Value(std::string("SELECT pstm FROM tssoc206 WHERE orno = '") + c.key
                                     + "' AND acln = 10 AND asln = 1"));
    }
    EXPECT_EQ(2, Count("tssoc210_audit"));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(WritesTest, AssignmentLineWrites)
{
    CServiceActivity line;
    line.orno = "O8";
    line.acln = 10;
    line.asln = 1;
    line.emno = "E'5";
    line.dltm = COleDateTime::Null();
    line.pstm = At(2024, 3, 20, 8, 0, 0);
    line.pftm = At(2024, 3, 20, 9, 0, 0);
    line.jctm = COleDateTime::Null();
    ASSERT_EQ(1, m_access.GetAndUpdateAssignments(line)); // new line
    EXPECT_EQ("E'5", Value("SELECT emno FROM tssoc206 WHERE orno = 'O8' AND asln = 1"));
    EXPECT_EQ("<null>", Value("SELECT dltm FROM tssoc206 WHERE orno = 'O8' AND asln = 1"));
    EXPECT_EQ("I", Value("SELECT action FROM tssoc206_audit WHERE orno = 'O8' AND asln = 1"));

    line.pstm = At(2024, 3, 21, 8, 0, 0);
    ASSERT_EQ(1, m_access.GetAndUpdateAssignments(line)); // existing line
    EXPECT_EQ("U", Value("SELECT action FROM tssoc206_audit WHERE orno = 'O8' AND asln = 1"));
    EXPECT_EQ(1, Count("tssoc206_audit WHERE orno = 'O8'"));

    // A further engineer works the same activity at other times (a copy pasted onto his row):
    // writing either line leaves the other one's times.
    CServiceActivity further = line;
    further.asln = 2;
    further.emno = "E6";
    further.pstm = At(2024, 3, 22, 8, 0, 0);
    further.pftm = At(2024, 3, 22, 9, 0, 0);
    ASSERT_EQ(1, m_access.GetAndUpdateAssignments(further)); // new line
    line.pstm = At(2024, 3, 23, 8, 0, 0);
    line.pftm = At(2024, 3, 23, 9, 0, 0);
    ASSERT_EQ(1, m_access.GetAndUpdateAssignments(line)); // existing line
    EXPECT_EQ("2024-03-23 08:00:00", Value("SELECT pstm FROM tssoc206 WHERE orno = 'O8' AND asln = 1"));
    EXPECT_EQ("2024-03-22 08:00:00", Value("SELECT pstm FROM tssoc206 WHERE orno = 'O8' AND asln = 2"));
    EXPECT_EQ("2024-03-22 09:00:00", Value("SELECT pftm FROM tssoc206 WHERE orno = 'O8' AND asln = 2"));

    // The ERP moved line 2 of O2 to activity 20; a new line 5 takes the activity's times.
    CAssignmentLine moved;
    moved.orno = "O2";
    moved.asln = 2;
    moved.acln = 20;
    moved.emno = "E4";
    ASSERT_EQ(1, m_access.GetAndUpdate(moved));
    EXPECT_EQ("20", Value("SELECT acln FROM tssoc206 WHERE orno = 'O2' AND asln = 2"));
    EXPECT_EQ("20", Value("SELECT acln FROM tssoc206_audit WHERE orno = 'O2' AND asln = 2"));
    CAssignmentLine added = moved;
    added.asln = 5;
    added.acln = 10;
    ASSERT_EQ(1, m_access.GetAndUpdate(added));
    EXPECT_EQ(1, Count("tssoc206 WHERE orno = 'O2' AND asln = 5 AND pstm = '2024-03-31 10:00:00'"));
    CAssignmentLine orphan = moved;
    orphan.asln = 6;
    orphan.acln = 77; // no such activity: no planned times, never 30 December 1899
    ASSERT_EQ(1, m_access.GetAndUpdate(orphan));
    EXPECT_EQ("<null>", Value("SELECT pstm FROM tssoc206 WHERE orno = 'O2' AND asln = 6"));
    EXPECT_EQ("", ReadErrorLog());
}

// The nine dates of a line, written as the ERP answered: a date not set overwrites with NULL.
TEST_P(WritesTest, LineWritesRoundTrip)
{
    const struct {
        const char *name;
        const char *orno, *key;
        int asln;
        const char *emno;
        bool datesSet;
        const char *action;
    } cases[] = {
        {"new line, no dates", "O'7", "O''7", 2, "Ｅ'1", false, "I"},
        {"existing line, every date", "O'7", "O''7", 1, "E2", true, "U"},
        {"existing line, no dates", "O2", "O2", 1, "E1", false, "U"},
    };
    const char *columns[] = {"dltm", "actm", "rjtm", "pstm", "pftm", "astm", "aftm", "jctm", "ltct"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceActivity line;
        line.orno = c.orno;
        line.acln = 10;
        line.asln = c.asln;
        line.emno = c.emno;
        COleDateTime *dates[] = {&line.dltm, &line.actm, &line.rjtm, &line.pstm, &line.pftm,
                                 &line.astm, &line.aftm, &line.jctm, &line.ltct};
        for (int i = 0; i < 9; ++i)
            *dates[i] = c.datesSet ? At(2024, 3, 10, 8, i, 0) : COleDateTime::Null();
        ASSERT_EQ(1, m_access.GetAndUpdateAssignments(line));
        const std::string row = std::string(" FROM tssoc206 WHERE orno = '") + c.key + "' AND asln = "
            + std::to_string(c.asln);
        for (int i = 0; i < 9; ++i) {
            const std::string expected = c.datesSet ? At(2024, 3, 10, 8, i, 0).Format("%Y-%m-%d %H:%M:%S").Str()
                                                    : "<null>";
            EXPECT_EQ(expected, Value(std::string("SELECT ") + columns[i] + row)) << columns[i];
        }
        EXPECT_EQ(c.emno, Value("SELECT emno" + row));
        EXPECT_EQ(c.action, Value(std::string("SELECT action FROM tssoc206_audit WHERE orno = '") + c.key
                                  + "' AND asln = " + std::to_string(c.asln) + " AND acln = 10"));
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(WritesTest, DeletesLeaveOneDeletionRowPerLine)
{
    CServiceActivity line;
    line.orno = "O2";
    line.acln = 10;
    line.asln = 2;
    ASSERT_TRUE(m_access.Delete(line));
    EXPECT_EQ(0, Count("tssoc206 WHERE orno = 'O2' AND asln = 2"));
    ASSERT_EQ(1, m_access.DeleteEngineer("O2", 0, "E1"));
    EXPECT_EQ(0, Count("tssoc206 WHERE orno = 'O2'"));
    EXPECT_EQ(4, Count("tssoc206_audit WHERE orno = 'O2' AND action = 'D'"));
    EXPECT_EQ(1, Count("tssoc206_audit WHERE orno = 'O2' AND asln = 3 AND acln = 20"));
    ASSERT_TRUE(m_access.DeleteAllAssignments("O'7", 0));
    EXPECT_EQ(0, Count("tssoc206 WHERE orno = 'O''7'"));
    EXPECT_EQ(1, Count("tssoc206_audit WHERE orno = 'O''7' AND action = 'D'"));
    EXPECT_EQ(1, m_access.DeleteEngineer("O3", 10, "E9"));
    EXPECT_EQ(1, Count("tssoc206 WHERE orno = 'O3'"));
    EXPECT_EQ("", ReadErrorLog());
}

// A failure after the change and before (or inside) its audit rows leaves nothing
// half-written: the method answers 0 and the row keeps its old values.
TEST_P(WritesTest, FailureRollsTheWholeChangeBack)
{
    const struct {
        const char *name;
        const char *table; // renamed away while the method runs
        std::function<int(PlanningProbe &)> write;
        const char *check;
        const char *before;
    } cases[] = {
        {"order before its audit row", "tssoc200_audit",
         [](PlanningProbe &a) {
             CServiceOrder o = ReadOrder(a, "O2");
             o.emno = "E4";
             return a.Update(o);
         },
         "SELECT emno FROM tssoc200 WHERE orno = 'O2'", "E1"},
        {"activity in its nested line writer", "tssoc206_audit",
         [](PlanningProbe &a) {
             CServiceActivity act;
             act.orno = "O2";
             act.acln = 10;
             a.LoadActivity(&act);
             act.dsca = "changed";
             return a.Update(act);
         },
         "SELECT dsca FROM tssoc210 WHERE orno = 'O2' AND acln = 10", "Prüfung 10"},
        {"line delete before its audit row", "tssoc206_audit",
         [](PlanningProbe &a) { return a.DeleteAllAssignments("O2", 20) ? 1 : 0; },
         "SELECT COUNT(*) FROM tssoc206 WHERE orno = 'O2' AND acln = 20", "2"},
        {"engineer line through the activity write", "tssoc206_audit",
         [](PlanningProbe &a) {
             CServiceActivity act;
             act.orno = "O2";
             act.acln = 20;
             a.LoadActivity(&act);
             act.asta = 20;
             return a.GetAndUpdate(act);
         },
         "SELECT asta FROM tssoc210 WHERE orno = 'O2' AND acln = 20", "10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(std::string("ALTER TABLE ") + c.table + " RENAME TO audit_away");
        EXPECT_EQ(0, c.write(m_access));
        Exec(std::string("ALTER TABLE audit_away RENAME TO ") + c.table);
        EXPECT_EQ(c.before, Value(c.check));
        EXPECT_EQ(0, Count("tssoc210_audit"));
        EXPECT_EQ(0, Count("tssoc206_audit"));
    }
    EXPECT_NE("", ReadErrorLog());
}

// The caller's scope around several writers: all or nothing.
TEST_P(WritesTest, CallerScopeJoinsTheWriters)
{
    {
        auto change = m_access.BeginChange();
        EXPECT_TRUE(m_access.DeleteAllAssignments("O2", 20));
        CAssignmentLine line;
        line.orno = "O2";
        line.asln = 9;
        line.acln = 20;
        line.emno = "E2";
        EXPECT_EQ(1, m_access.GetAndUpdate(line));
        // no Commit: the unassign is dropped as a whole
    }
    EXPECT_EQ(2, Count("tssoc206 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ(0, Count("tssoc206_audit"));
    Exec("ALTER TABLE tssoc200_audit RENAME TO audit_away");
    {
        auto change = m_access.BeginChange();
        EXPECT_TRUE(m_access.DeleteAllAssignments("O2", 20));
        CServiceOrder order = ReadOrder(m_access, "O2");
        order.emno = "";
        EXPECT_EQ(0, m_access.Update(order)); // its audit row cannot be written
        EXPECT_EQ(0, change->Commit());       // the change fails as a whole
    }
    Exec("ALTER TABLE audit_away RENAME TO tssoc200_audit");
    EXPECT_EQ(2, Count("tssoc206 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ("E1", Value("SELECT emno FROM tssoc200 WHERE orno = 'O2'"));
    EXPECT_EQ(0, Count("tssoc206_audit"));
    EXPECT_NE(std::string::npos, ReadErrorLog().find(" CommitChange: "));
    {
        auto change = m_access.BeginChange();
        EXPECT_TRUE(m_access.DeleteAllAssignments("O2", 20));
        EXPECT_EQ(1, change->Commit());
    }
    EXPECT_EQ(0, Count("tssoc206 WHERE orno = 'O2' AND acln = 20"));
    EXPECT_EQ(2, Count("tssoc206_audit WHERE action = 'D'"));
}

TEST_P(WritesTest, PlannedActivities)
{
    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, psct, appo) VALUES "
         "('CF1', 'INSP', 1, 'Free', 5, '', 0, '2024-03-03 23:00:00', 1)");
    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, psct, appo) VALUES "
         "('CF1', 'INSP', 2, 'Released', 10, '', 0, '2024-03-04 00:00:00', 0)");
    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, psct, appo) VALUES "
         "('CF1', 'INSP', 3, 'Transferred', 15, 'O2', 10, '2024-03-02 10:00:00', 0)");
    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, psct, appo) VALUES "
         "('CF2', 'IN''SP', 1, 'Completed', 15, 'O5', 10, '2024-03-02 10:00:00', 0)");
    const struct {
        const char *name;
        unsigned char free, released, final, transferred, completed;
        COleDateTime from, to;
        std::vector<std::string> expected;
    } cases[] = {
        {"window to the last day", 1, 1, 1, 1, 1, Day(2024, 3, 1), Day(2024, 3, 3), {"CF1/3", "CF1/1", "CF2/1"}},
        {"released and transferred", 0, 1, 0, 1, 0, COleDateTime(), COleDateTime(), {"CF1/3", "CF1/2"}},
        {"completed only", 0, 0, 0, 0, 1, COleDateTime(), COleDateTime(), {"CF2/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CUserSettings settings;
        settings.vfrp = c.free;
        settings.vrlp = c.released;
        settings.vfip = c.final;
        settings.vtrp = c.transferred;
        settings.vcmp = c.completed;
        CSpcPlanList plans;
        ASSERT_EQ(1, m_access.LoadSPCPlans(settings, &plans, c.from, c.to));
        std::vector<std::string> keys;
        for (POSITION pos = plans.GetHeadPosition(); pos;) {
            const CSpcPlan &plan = plans.GetNext(pos);
            keys.push_back(plan.ccfg.Str() + "/" + std::to_string(plan.aseq));
        }
        EXPECT_EQ(c.expected, keys);
    }
    CConfiguration cf1;
    cf1.ccfg = "CF1";
    CSpcPlanList byObject;
    ASSERT_EQ(1, m_access.LoadSPCPlansByObjects(CUserSettings(), cf1, &byObject, COleDateTime(), COleDateTime()));
    EXPECT_EQ(3, byObject.GetCount());

    CSpcPlan plan;
    for (int more = byObject.GetFirst(plan); more && plan.aseq != 1; more = byObject.GetNext(plan)) {
    }
    ASSERT_EQ(1, plan.aseq);
    ASSERT_EQ(0xFF, plan.appo);
    plan.dsca = "Ｐｌａｎ's  ";
    plan.psct = COleDateTime::Null();
    ASSERT_EQ(1, m_access.Update(plan));
    EXPECT_EQ("Ｐｌａｎ's", Value("SELECT dsca FROM tsspc200 WHERE ccfg = 'CF1' AND aseq = " + std::to_string(plan.aseq)));
    EXPECT_EQ("1", Value("SELECT appo FROM tsspc200 WHERE ccfg = 'CF1' AND aseq = " + std::to_string(plan.aseq)));
    plan.aseq = 42;
    EXPECT_EQ(0, m_access.Update(plan));
    EXPECT_EQ(0, Count("tssoc210_audit"));
    EXPECT_EQ("", ReadErrorLog());

    // One planned activity read by its keys, as the loaders read it (a key with a quote, the
    // status of the activity it was transferred to); unknown keys read nothing.
    CSpcPlan one;
    one.ccfg = "CF2";
    one.crac = "IN'SP";
    one.aseq = 1;
    ASSERT_EQ(1, m_access.GetPlan(one));
    EXPECT_EQ(CString(one.dsca).Trim(), CString("Completed"));
    EXPECT_EQ(CString(one.orno).Trim(), CString("O5"));
    one.aseq = 42;
    EXPECT_EQ(0, m_access.GetPlan(one));
}

// Every engine stores what the writers send: an over-long text is cut to its column's limit
// at a character boundary, with one log entry naming the column.
TEST_P(WritesTest, OverlongTextsAreCutToTheirColumns)
{
    Exec("INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, stat, orno, acln, appo) VALUES "
         "('CF1', 'INSP', 1, 'Free', 5, '', 0, 0)");
    std::string wide30; // thirty three-byte characters
    for (int i = 0; i < 30; ++i)
        wide30 += "丸";
    std::string wide32 = wide30;
    wide32 += "丸丸  ";
    std::string accented50(49, 'x'); // fifty characters, the last of two bytes
    accented50 += "é";
    std::string accented52 = accented50;
    accented52 += "yz";
    const struct {
        const char *name;
        std::function<int(PlanningProbe &, const CString &)> write;
        std::string value;
        const char *stored; // the query of the written column
        std::string expected;
        const char *logged;
    } cases[] = {
        {"order engineer, ASCII",
         [](PlanningProbe &access, const CString &value) {
             CServiceOrder order = ReadOrder(access, "O2");
             order.emno = value;
             return access.Update(order);
         },
         "E123456789", "SELECT emno FROM tssoc200 WHERE orno = 'O2'", "E12345",
         " Update: tssoc200.emno cut from 10 to 6 characters"},
        {"activity description, three-byte characters and trailing blanks",
         [](PlanningProbe &access, const CString &value) {
             CServiceActivity activity;
             activity.orno = "O2";
             activity.acln = 10;
             EXPECT_EQ(1, access.LoadActivity(&activity));
             activity.dsca = value;
             return access.Update(activity);
         },
         wide32, "SELECT dsca FROM tssoc210 WHERE orno = 'O2' AND acln = 10", wide30,
         " Update: tssoc210.dsca cut from 32 to 30 characters"},
        {"plan object, a two-byte character at the limit",
         [](PlanningProbe &access, const CString &value) {
             CSpcPlan plan;
             plan.ccfg = "CF1";
             plan.crac = "INSP";
             plan.aseq = 1;
             plan.crob = value;
             return access.Update(plan);
         },
         accented52, "SELECT crob FROM tsspc200 WHERE ccfg = 'CF1' AND aseq = 1", accented50,
         " Update: tsspc200.crob cut from 52 to 50 characters"},
        {"line engineer of the activity write",
         [](PlanningProbe &access, const CString &value) {
             CServiceActivity line;
             line.orno = "O8";
             line.acln = 10;
             line.asln = 1;
             line.emno = value;
             return access.GetAndUpdateAssignments(line);
         },
         "ＥＮＧＩＮＥＥＲ", "SELECT emno FROM tssoc206 WHERE orno = 'O8' AND asln = 1", "ＥＮＧＩＮＥ",
         " GetAndUpdateAssignments: tssoc206.emno cut from 8 to 6 characters"},
        {"line engineer of the engineer list",
         [](PlanningProbe &access, const CString &value) {
             CAssignmentLine line;
             line.orno = "O2";
             line.asln = 7;
             line.acln = 10;
             line.emno = value;
             return access.GetAndUpdate(line);
         },
         "ENGINEER9", "SELECT emno FROM tssoc206 WHERE orno = 'O2' AND asln = 7", "ENGINE",
         " GetAndUpdate: tssoc206.emno cut from 9 to 6 characters"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t logged = ReadErrorLog().size();
        ASSERT_EQ(1, c.write(m_access, c.value.c_str()));
        EXPECT_EQ(c.expected, Value(c.stored));
        const std::string entries = ReadErrorLog().substr(logged);
        EXPECT_NE(std::string::npos, entries.find(c.logged)) << entries;
        EXPECT_EQ(entries.find(" cut from "), entries.rfind(" cut from ")) << entries;
    }
}

// Stamps come from the clock in UTC whatever the local time does; the last-load time is a
// local time, and in the hour that occurs twice the readers take its earlier instant.
TEST_P(WritesTest, AuditTimesAcrossTheAutumnChange)
{
    const ScopedTimeZone berlin;
    const COleDateTime lastLoad = At(2024, 10, 27, 2, 30, 0); // 00:30 or 01:30 UTC
    const struct {
        const char *name;
        std::int64_t now;
        const char *stamped;
        int listed;
    } cases[] = {
        {"first 02:45", 1729989900, "2024-10-27 00:45:00", 1},
        {"second 02:15", 1729991700, "2024-10-27 01:15:00", 1},
        {"past 2038", 2224749600, "2040-07-01 10:00:00", 1},
        {"before the last load and its margin", 1729989000 - CDataAccess::ClockSkewMarginSeconds - 1,
         "2024-10-27 00:29:54", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec("DELETE FROM tssoc200_audit");
        m_now = c.now;
        ASSERT_EQ(1, m_access.Update(ReadOrder(m_access, "O2")));
        EXPECT_EQ(c.stamped, Value("SELECT time FROM tssoc200_audit WHERE orno = 'O2'"));
        CChangeKeyList keys;
        ASSERT_EQ(1, m_access.GetOrderAuditList(&keys, lastLoad));
        EXPECT_EQ(c.listed, keys.GetCount());
    }
    ASSERT_EQ(1, m_access.SetActivityAudit("O2", 10, lastLoad));
    EXPECT_EQ("2024-10-27 00:30:00", Value("SELECT time FROM tssoc210_audit WHERE orno = 'O2' AND acln = 10"));
    EXPECT_EQ("", ReadErrorLog());
    EXPECT_EQ(0, m_access.SetActivityAudit("O2", 10, COleDateTime::Null()));
    EXPECT_EQ("2024-10-27 00:30:00", Value("SELECT time FROM tssoc210_audit WHERE orno = 'O2' AND acln = 10"));
    EXPECT_NE(std::string::npos, ReadErrorLog().find(" SetActivityAudit: "));
}

INSTANTIATE_TEST_SUITE_P(Engines, WritesTest, testing::ValuesIn(TestEngines()), TestEngineName());

// Audit stamps are UTC from the clock; the readers turn a local last-load time into UTC and
// take the earlier instant of the hour that occurs twice when the clocks go back.
TEST(AuditTimeTest, LocalTimesAcrossTheAutumnChange)
{
    const ScopedTimeZone berlin;
    const struct {
        COleDateTime local;
        const char *utc;
    } cases[] = {
        {At(2024, 10, 27, 1, 59, 59), "2024-10-26 23:59:59"},
        {At(2024, 10, 27, 2, 30, 0), "2024-10-27 00:30:00"}, // twice: the earlier one
        {At(2024, 10, 27, 3, 0, 0), "2024-10-27 02:00:00"},
        {At(2024, 3, 20, 13, 0, 0), "2024-03-20 12:00:00"},
        {At(2040, 7, 1, 12, 0, 0), "2040-07-01 10:00:00"}, // past 2038
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.utc, AuditTime::FormatUtc(AuditTime::LocalToUtcSeconds(c.local)).Str());
    EXPECT_EQ("2024-10-27 01:30:00", AuditTime::FormatUtc(1729992600).Str());
}

// The literal forms of the order write and of the audit time, in both dialects: flags read
// as 0xFF go out as 1, a date that is not set as NULL, quotes doubled.
TEST(WriteStatementTest, OrderWriteAndAuditTimeLiterals)
{
    CServiceOrder order;
    order.orno = "O'2";
    order.ccfg = "CF'1";
    order.emno = "Ｅ１";
    order.osta = 10;
    order.blyn = 0xFF;
    order.otim = 0xFF;
    order.emer = 1;
    order.ordu = 2.5;
    order.pstm = At(2006, 3, 1, 8, 30, 0);
    for (COleDateTime *date : {&order.pftm, &order.estm, &order.lftm, &order.ract, &order.tstm, &order.astm,
                               &order.aftm})
        *date = COleDateTime::Null();
    const std::string settings = " tssoc200.ccfg = N'CF''1', tssoc200.osta = 10, tssoc200.cwoc = N'', tssoc200.csar = "
                                 "N'', tssoc200.emno = N'Ｅ１', tssoc200.blyn = 1, tssoc200.ityn = 0, tssoc200.crit = "
                                 "N'', tssoc200.emer = 1, tssoc200.ordu = 2.50, tssoc200.tvdu = 0.00, tssoc200.pstm = ";
    const std::string rest = ", tssoc200.pftm = NULL, tssoc200.estm = NULL, tssoc200.lftm = NULL, tssoc200.otim = "
                             "1, tssoc200.appo = 0, tssoc200.rsrp = 0, tssoc200.ract = NULL, tssoc200.tstm = NULL, "
                             "tssoc200.astm = NULL, tssoc200.aftm = NULL WHERE tssoc200.orno = N'O''2'";
    const struct {
        int dialect;
        const char *date;
        const char *auditTime;
    } cases[] = {
        {CDataAccessCore::SqlServer, "{Ts  '2006-03-01 08:30:00'}", "{Ts '2024-03-20 12:00:00'}"},
        {CDataAccessCore::Oracle, "TO_DATE( '2006-03-01 08:30:00', 'yyyy-mm-dd HH24:MI:SS')",
         "TO_DATE('2024-03-20 12:00:00', 'yyyy-mm-dd HH24:MI:SS')"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialect);
        PlanningProbe access;
        access.UseDialect(c.dialect);
        EXPECT_EQ(" UPDATE tssoc200 SET" + settings + c.date + rest, access.UpdateOrderSql(order).Str());
        EXPECT_EQ(c.auditTime, access.AuditTimeLiteral(WriteNoon).Str());
    }
}

} // namespace

namespace {

// The planned-activity statement of the dialect without a test engine: on Oracle an empty
// order number is a single blank or NULL.
TEST(WriteStatementTest, OraclePlansByObject)
{
    CUserSettings settings;
    settings.scse = "^C1^C'2";
    settings.vfrp = settings.vrlp = settings.vfip = settings.vtrp = settings.vcmp = 1;
    CConfiguration configuration;
    configuration.ccfg = "CF'1";
    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    EXPECT_EQ(" SELECT tsspc200.* ,tssoc210.asta FROM tsspc200, tssoc210, tscfg220 WHERE (tssoc210.orno (+)= "
              "tsspc200.orno AND tssoc210.acln (+)= tsspc200.acln) AND tscfg220.ccfg = tsspc200.ccfg AND "
              "tsspc200.ccfg = N'CF''1'  AND tscfg220.cwoc IN (N'C1',N'C''2') AND ( tsspc200.stat = 5  OR  ( "
              "tsspc200.stat = 10 AND (tsspc200.orno = N' ' OR tsspc200.orno IS NULL))  OR  ( tsspc200.stat = 15 AND "
              "(tsspc200.orno = N' ' OR tsspc200.orno IS NULL))  OR  tsspc200.orno <> N' ' AND EXISTS ( SELECT * "
              "FROM tssoc210 WHERE tssoc210.orno = tsspc200.orno AND tssoc210.acln = tsspc200.acln AND "
              "tssoc210.asta < 20)  OR  EXISTS ( SELECT * FROM tssoc210 WHERE tssoc210.orno = tsspc200.orno AND  "
              "tssoc210.acln = tsspc200.acln AND tssoc210.asta >= 20)  ) AND TO_CHAR(tsspc200.psct, 'yyyy-mm-dd "
              "HH24:MI:SS') <= '2024-03-03 23:59:59'ORDER BY tsspc200.crob, tsspc200.oseq, tsspc200.psct ",
              oracle.LoadSPCPlansByObjectsSql(settings, configuration, COleDateTime(), Day(2024, 3, 3)).Str());
}

} // namespace
