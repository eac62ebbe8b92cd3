// Order Details, Activity Details and Global SRP against the ERP stand-in: what the board
// writes, lists and shows after each kind of ERP answer, from the chart and the queue.

#include "ErpCommandsFixture.h"

#include "chart/ChartDateText.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <cstdio>

namespace {

enum class Answer { Edited, Blank, Failed, TimedOut, OtherKeys, Short };
enum class Kind { Order, Activity, Plan };

const char *AnswerName(Answer answer)
{
    switch (answer) {
    case Answer::Edited:
        return "edited";
    case Answer::Blank:
        return "blank";
    case Answer::Failed:
        return "-20";
    case Answer::TimedOut:
        return "-10";
    case Answer::OtherKeys:
        return "other keys";
    case Answer::Short:
        return "short record";
    }
    return "";
}

struct Path
{
    const char *name;
    ViewMode mode;
    bool queue;
    int command;
    Kind kind;
    bool listed = true;    // the record is in the document's list
    bool barMoves = false; // an edited record moves the bar
};

// The item a case works on, as the database and the document hold it.
struct Item
{
    CServiceOrder order;
    CServiceActivity activity;
    CSpcPlan plan;
    int bar = -1;
    int row = -1;
};

std::string Quoted(const CString &text)
{
    return "'" + std::string(text.Str()) + "'";
}

class ErpDetailsCommands : public ErpCommandsFixture
{
protected:
    void ClearAudit()
    {
        m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc210_audit; DELETE FROM tssoc206_audit");
    }
    long AuditRows() { return Count("SELECT COUNT(*) FROM tssoc200_audit") + Count("SELECT COUNT(*) FROM tssoc210_audit")
                              + Count("SELECT COUNT(*) FROM tssoc206_audit"); }

    CServiceOrder OrderOfBar(int bar)
    {
        CServiceOrder order;
        Gantt().GetOrderFromBar(bar, order);
        return order;
    }
    CServiceActivity ActivityOfBar(int bar)
    {
        CServiceActivity activity;
        Gantt().GetActivityFromBar(bar, activity);
        return activity;
    }

    // Picks the path's item and selects it.
    Item Choose(const Path &path)
    {
        Item item;
        if (!path.queue) {
            item.bar = FindBar([&](int bar) {
                if (path.kind == Kind::Plan)
                    return true;
                if (ShowsOrders(path.mode))
                    return OrderOfBar(bar).osta == 10 && OrderOfBar(bar).astm.GetStatus() != COleDateTime::valid;
                const CServiceActivity activity = ActivityOfBar(bar);
                // The object view draws an activity's own times, whatever its state.
                return path.mode == ViewMode::ActivitiesByObject ||
                       (activity.asta <= 10 && activity.astm.GetStatus() != COleDateTime::valid);
            });
            EXPECT_GE(item.bar, 0) << path.name;
            if (item.bar < 0)
                return item;
            if (path.kind == Kind::Plan)
                Gantt().GetPlannedFromBar(item.bar, item.plan);
            else if (ShowsOrders(path.mode))
                item.order = OrderOfBar(item.bar);
            else
                item.activity = ActivityOfBar(item.bar);
            if (path.kind == Kind::Order && !ShowsOrders(path.mode))
                item.order.orno = item.activity.orno;
            SelectBar(item.bar);
            return item;
        }
        CListCtrl &list = Queue().GetListCtrl();
        item.row = FindRow([&](int row) {
            if (path.kind == Kind::Activity || path.mode != ViewMode::OrdersByEngineer)
                return true;
            CServiceOrder order;
            order.orno = list.GetItemText(row, 2);
            return m_doc.m_queueOrders.FindOrder(order) && order.emno.IsEmpty();
        });
        EXPECT_GE(item.row, 0) << path.name;
        item.order.orno = item.activity.orno = list.GetItemText(item.row, 2);
        item.activity.acln = StringToInt(list.GetItemText(item.row, 3));
        if (path.kind == Kind::Order) {
            m_doc.m_queueOrders.FindOrder(item.order);
            if (!path.listed)
                m_doc.m_queueOrders.RemoveOrder(item.order);
        } else {
            m_doc.m_queueActivities.FindActivity(item.activity);
        }
        SelectRow(item.row);
        return item;
    }

    const char *Function(const Path &path) const
    {
        switch (path.kind) {
        case Kind::Order:
            return "show.order.details";
        case Kind::Activity:
            return "show.activity.details";
        case Kind::Plan:
            return "show.planned.activity.details";
        }
        return "";
    }
    static const char *Table(const Path &path)
    {
        return path.kind == Kind::Order ? "tssoc200" : path.kind == Kind::Activity ? "tssoc210" : "tsspc200";
    }
    static std::string Condition(const Path &path, const Item &item)
    {
        switch (path.kind) {
        case Kind::Order:
            return "orno = " + Quoted(item.order.orno);
        case Kind::Activity:
            return "orno = " + Quoted(item.activity.orno) + " AND acln = " + std::to_string(item.activity.acln);
        case Kind::Plan:
            return "ccfg = " + Quoted(item.plan.ccfg) + " AND crac = " + Quoted(item.plan.crac)
                + " AND aseq = " + std::to_string(item.plan.aseq);
        }
        return "";
    }
    // A column of the record that another planner changes meanwhile.
    static const char *ExternalColumn(const Path &path)
    {
        return path.kind == Kind::Order ? "crit" : path.kind == Kind::Activity ? "ccll" : "cagr";
    }
    // The planned start and finish columns of the record's row.
    static std::pair<const char *, const char *> DateColumns(const Path &path)
    {
        return path.kind == Kind::Plan ? std::make_pair("psct", "pfct") : std::make_pair("pstm", "pftm");
    }
    // Another record of the same kind, as the ERP would write it.
    std::string OtherRecord(const Path &path, const Item &item)
    {
        const std::string others = std::string(" FROM ") + Table(path) + " WHERE NOT (" + Condition(path, item) + ")";
        CString text;
        if (path.kind == Kind::Activity) {
            const std::string order = others + " ORDER BY orno, acln";
            CServiceActivity other;
            other.orno = Value("SELECT orno" + order).c_str();
            other.acln = static_cast<int>(Count("SELECT acln" + order));
            EXPECT_EQ(m_doc.m_erpSession.GetFullActivityDetails(other, &text), "0");
        } else {
            const std::string order = others + " ORDER BY ccfg, crac, aseq";
            CSpcPlan other;
            other.ccfg = Value("SELECT ccfg" + order).c_str();
            other.crac = Value("SELECT crac" + order).c_str();
            other.aseq = static_cast<int>(Count("SELECT aseq" + order));
            EXPECT_EQ(m_doc.m_erpSession.ShowPlannedActivityDetails(other, &text), "0");
        }
        text.TrimRight();
        EXPECT_FALSE(text.IsEmpty());
        return text.Str();
    }

    // A date as the database answers it ("YYYY-MM-DD HH:MM:SS...").
    static COleDateTime DatabaseDate(const std::string &text)
    {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
        return COleDateTime(year, month, day, hour, minute, second);
    }

    void Script(const Path &path, Answer answer, const Item &item, const std::string &edit)
    {
        const std::string function = Function(path);
        const std::string output = path.kind == Kind::Order ? "2=" : "4=";
        switch (answer) {
        case Answer::Edited:
            ErpStandInFixture::Script(function, "edit", edit);
            break;
        case Answer::Blank:
            ErpStandInFixture::Script(function, "return", "0");
            break;
        case Answer::Failed:
            ErpStandInFixture::Script(function, "fail");
            break;
        case Answer::TimedOut:
            m_doc.m_erpSession.SetCallTimeout(100);
            ErpStandInFixture::Script(function, "slow", "400");
            break;
        case Answer::OtherKeys:
            if (path.kind == Kind::Order)
                ErpStandInFixture::Script(function, "foreign");
            else
                ErpStandInFixture::Script(function, "output", output + OtherRecord(path, item));
            break;
        case Answer::Short:
            ErpStandInFixture::Script(function, "output", output + "CFG\x01" "10\x01" "C1");
            break;
        }
    }

    // The planned start the document's list holds for the item.
    COleDateTime ListedStart(const Path &path, const Item &item)
    {
        if (path.kind == Kind::Plan) {
            CSpcPlan plan = item.plan;
            for (POSITION pos = m_doc.m_plannedActivities.GetHeadPosition(); pos;) {
                const CSpcPlan &listed = m_doc.m_plannedActivities.GetNext(pos);
                if (listed.IsSameKey(plan))
                    return listed.psct;
            }
            return COleDateTime();
        }
        if (path.kind == Kind::Activity) {
            CServiceActivity activity = item.activity;
            CServiceActivityList &list = path.queue ? m_doc.m_queueActivities : m_doc.m_chartActivities;
            list.FindActivity(activity);
            return activity.activityPstm;
        }
        CServiceOrder order = item.order;
        if (!ShowsOrders(path.mode) && !path.queue)
            return COleDateTime();
        (path.queue ? m_doc.m_queueOrders : m_doc.m_chartOrders).FindOrder(order);
        return order.pstm;
    }
};

} // namespace

TEST_P(ErpDetailsCommands, WhatEachAnswerWritesShowsAndLists)
{
    const Path paths[] = {
        {"chart, orders by engineer", ViewMode::OrdersByEngineer, false, ID_START_ORDER_DETAILS, Kind::Order, true, true},
        {"chart, orders by configuration", ViewMode::OrdersByConfiguration, false, ID_START_ORDER_DETAILS, Kind::Order, true, true},
        {"chart, order of an activity bar", ViewMode::ActivitiesByEngineer, false, ID_START_ORDER_DETAILS, Kind::Order, true, false},
        {"chart, activities by engineer", ViewMode::ActivitiesByEngineer, false, ID_START_ACTIVITY_DETAILS, Kind::Activity, true, true},
        {"chart, activities by object", ViewMode::ActivitiesByObject, false, ID_START_ACTIVITY_DETAILS, Kind::Activity, true, true},
        {"chart, planned by configuration", ViewMode::PlannedActivitiesByConfiguration, false, ID_START_ACTIVITY_DETAILS, Kind::Plan, true, true},
        {"queue order, orders by engineer", ViewMode::OrdersByEngineer, true, ID_START_ORDER_DETAILS, Kind::Order, true, false},
        {"queue order not listed", ViewMode::OrdersByEngineer, true, ID_START_ORDER_DETAILS, Kind::Order, false, false},
        {"queue order, activities by engineer", ViewMode::ActivitiesByEngineer, true, ID_START_ORDER_DETAILS, Kind::Order, false, false},
        {"queue activity", ViewMode::ActivitiesByEngineer, true, ID_START_ACTIVITY_DETAILS, Kind::Activity, true, false},
        // Last: nothing switches away from activities by order in this table.
        {"chart, order of an activity bar by order", ViewMode::ActivitiesByOrder, false, ID_START_ORDER_DETAILS, Kind::Order, true, false},
        {"chart, activities by order", ViewMode::ActivitiesByOrder, false, ID_START_ACTIVITY_DETAILS, Kind::Activity, true, true},
    };
    const Answer answers[] = {Answer::Edited,   Answer::Blank,     Answer::Failed,
                              Answer::TimedOut, Answer::OtherKeys, Answer::Short};
    for (const Path &path : paths) {
        for (Answer answer : answers) {
            SCOPED_TRACE(std::string(path.name) + ", " + AnswerName(answer));
            if (m_frame->m_viewMode != path.mode && path.mode == ViewMode::ActivitiesByOrder) {
                // Activities by order: the activity bars of the engineers' rows, as mode 2
                // lays them out.
                Mode(ViewMode::ActivitiesByEngineer);
                m_frame->m_viewMode = ViewMode::ActivitiesByOrder;
            } else if (m_frame->m_viewMode != path.mode) {
                Mode(path.mode);
            }
            const Item item = Choose(path);
            if (HasFailure())
                return;
            const std::string where = std::string(Table(path)) + " WHERE " + Condition(path, item);
            const auto [startColumn, finishColumn] = DateColumns(path);
            const std::string external = std::string(ExternalColumn(path));
            const std::string mark = std::string("X") + std::to_string(static_cast<int>(answer));
            m_database->ExecuteScript(std::string("UPDATE ") + Table(path) + " SET " + external + " = '" + mark
                                      + "' WHERE " + Condition(path, item));
            // An item without a planned start gets one in the ERP screen.
            const std::string stored = Value("SELECT " + std::string(startColumn) + " FROM " + where);
            const COleDateTime today = COleDateTime::GetCurrentTime();
            const COleDateTime oldStart = stored.empty()
                ? COleDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), 8, 0, 0)
                : DatabaseDate(stored);
            const COleDateTime newStart = oldStart + COleDateTimeSpan(0, 1, 0, 0);
            const COleDateTime newFinish = newStart + COleDateTimeSpan(0, 2, 0, 0);
            std::string edit = std::string(startColumn) + "=" + DateText(newStart) + ";" + finishColumn + "="
                + DateText(newFinish);
            if (path.kind == Kind::Activity && item.activity.asln > 0)
                edit += ";tssoc206.pstm=" + DateText(newStart) + ";tssoc206.pftm=" + DateText(newFinish);
            const COleDateTime listedBefore = ListedStart(path, item);
            const CString barStartBefore = item.bar >= 0 ? Gantt().GetBlockStart(item.bar) : CString();
            const int rowsBefore = Queue().GetItemCount();
            ClearAudit();
            Script(path, answer, item, edit);
            ClearScreenLog();

            Run(path.command);
            m_doc.m_erpSession.SetCallTimeout(CErpServiceSession::DefaultCallTimeout);

            const bool written = answer == Answer::Edited;
            // A scripted return value or failure answers without running the screen.
            if (answer != Answer::TimedOut) {
                EXPECT_EQ(ScreenLines().size(), answer == Answer::Failed || answer == Answer::Blank ? 0u : 1u);
            }
            EXPECT_EQ(Value("SELECT " + external + " FROM " + where), mark);
            const char *audit = path.kind == Kind::Order ? "tssoc200_audit" : "tssoc210_audit";
            if (path.kind != Kind::Plan) {
                EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + audit), written ? 1 : 0);
            }
            if (!written) {
                EXPECT_EQ(AuditRows(), 0);
            }
            if (path.listed && !(path.kind == Kind::Order && !ShowsOrders(path.mode))) {
                const COleDateTime listed = ListedStart(path, item);
                EXPECT_EQ(DateText(listed), DateText(written ? newStart : listedBefore));
            }
            if (item.bar >= 0) {
                EXPECT_EQ(Gantt().GetBlockStart(item.bar) != barStartBefore, written && path.barMoves);
            }
            if (path.queue) {
                // The item's row, where the queue's order puts the record now, stays selected.
                EXPECT_EQ(Queue().GetItemCount(), rowsBefore);
                const int selected = Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
                ASSERT_GE(selected, 0);
                const bool activity = path.kind == Kind::Activity;
                EXPECT_EQ(Trimmed(Queue().GetListCtrl().GetItemText(selected, 2)),
                          Trimmed(activity ? item.activity.orno : item.order.orno));
                if (activity) {
                    EXPECT_EQ(StringToInt(Queue().GetListCtrl().GetItemText(selected, 3)), item.activity.acln);
                }
                if (!written) {
                    EXPECT_EQ(selected, item.row);
                }
            }
            EXPECT_EQ(m_frame->m_busy.Get(), 0);
            EXPECT_TRUE(m_messages.empty());
            if (HasFailure())
                return;
        }
    }
}

TEST_P(ErpDetailsCommands, QueueOrderGivenAnEngineerInTheErpGoesToThatEngineersRow)
{
    struct Case
    {
        const char *name;
        bool engineerHasRow;
        bool interrupted;
    };
    const Case cases[] = {{"engineer with a row", true, false},
                          {"engineer without a row", false, false},
                          {"interrupted", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl &list = Queue().GetListCtrl();
        const int row = FindRow([&](int r) {
            CServiceOrder order;
            order.orno = list.GetItemText(r, 2);
            return m_doc.m_queueOrders.FindOrder(order) && order.emno.IsEmpty();
        });
        ASSERT_GE(row, 0);
        CServiceOrder order;
        order.orno = list.GetItemText(row, 2);
        CString engineer = "NOROW";
        if (c.engineerHasRow) {
            CString name;
            Gantt().GetRowKeyAndName(0, engineer, name);
        }
        SelectRow(row);
        const int rows = list.GetItemCount();
        const int bars = Gantt().GetBlockCount();
        std::string edit = "emno=" + std::string(engineer.Str()) + ";pstm=" + DateText(COleDateTime::GetCurrentTime())
            + ";pftm=" + DateText(COleDateTime::GetCurrentTime() + COleDateTimeSpan(0, 3, 0, 0));
        if (c.interrupted)
            edit += ";ityn=1";
        ErpStandInFixture::Script("show.order.details", "edit", edit);

        Run(ID_START_ORDER_DETAILS);

        CServiceOrder probe = order;
        if (c.interrupted) {
            EXPECT_EQ(list.GetItemCount(), rows);
            EXPECT_EQ(list.GetItemText(row, 2), order.orno);
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), row);
            EXPECT_TRUE(m_doc.m_queueOrders.FindOrder(probe));
            EXPECT_EQ(Gantt().GetBlockCount(), bars);
        } else {
            EXPECT_EQ(list.GetItemCount(), rows - 1);
            EXPECT_FALSE(m_doc.m_queueOrders.FindOrder(probe));
            probe = order;
            EXPECT_EQ(m_doc.m_chartOrders.FindOrder(probe) != 0, c.engineerHasRow);
            EXPECT_EQ(Gantt().GetBlockCount(), bars + (c.engineerHasRow ? 1 : 0));
            if (c.engineerHasRow) {
                EXPECT_EQ(Trimmed(Gantt().GetBlockUser1(Gantt().GetBlockCount() - 1)), Trimmed(order.orno));
            }
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = " + Quoted(order.orno)), 1);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

TEST_P(ErpDetailsCommands, ActivityDetailsFromTheQueueKeepsTheRowsThreeTexts)
{
    Mode(ViewMode::ActivitiesByEngineer);
    ASSERT_GT(Queue().GetItemCount(), 0);
    CServiceActivity activity;
    activity.orno = Queue().GetListCtrl().GetItemText(0, 2);
    activity.acln = StringToInt(Queue().GetListCtrl().GetItemText(0, 3));
    ASSERT_TRUE(m_doc.m_queueActivities.FindActivity(activity));
    CServiceActivity kept = activity;
    kept.configurationDescription = "Kept configuration";
    kept.objectDescription = "Kept object";
    kept.preferredEngineer = "Kept engineer";
    m_doc.m_queueActivities.ReplaceActivity(activity, kept);
    SelectRow(0);
    ErpStandInFixture::Script("show.activity.details", "edit", "dsca=Changed in the ERP");

    Run(ID_START_ACTIVITY_DETAILS);

    CServiceActivity after = activity;
    ASSERT_TRUE(m_doc.m_queueActivities.FindActivity(after));
    EXPECT_EQ(after.dsca, "Changed in the ERP");
    EXPECT_EQ(after.configurationDescription, "Kept configuration");
    EXPECT_EQ(after.objectDescription, "Kept object");
    EXPECT_EQ(after.preferredEngineer, "Kept engineer");
    EXPECT_EQ(Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc210_audit WHERE orno = " + Quoted(activity.orno)), 1);
}

TEST_P(ErpDetailsCommands, OrderDetailsOnABarWithoutOrderNumberCallsNothing)
{
    Mode(ViewMode::ActivitiesByEngineer);
    ASSERT_GT(Gantt().GetBlockCount(), 0);
    const int bar = 0;
    Gantt().SetBlockData(bar, Gantt().GetBlockRow(bar), Gantt().GetBlockStart(bar), Gantt().GetBlockEnd(bar), "",
                         Gantt().GetBlockStyle(bar), 0, "", Gantt().GetBlockUser2(bar), Gantt().GetBlockUser3(bar),
                         Gantt().GetBlockUser4(bar));
    SelectBar(bar);
    ClearAudit();
    Run(ID_START_ORDER_DETAILS);
    m_frame->ExecuteAction(ActionOrderDetails);
    EXPECT_TRUE(ScreenLines().empty());
    EXPECT_EQ(AuditRows(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = ''"), 0);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_P(ErpDetailsCommands, GlobalSrpTakesOverTheBarsOrderAndWritesNothingForNoOrder)
{
    const int bar = FindBar([&](int b) { return OrderOfBar(b).osta == 10; });
    ASSERT_GE(bar, 0);
    const CServiceOrder order = OrderOfBar(bar);
    const CString start = Gantt().GetBlockStart(bar);

    // A blank answer for a bar's order: no write, no restyle.
    SelectBar(bar);
    ClearAudit();
    ErpStandInFixture::Script("show.GSRP", "return", "0");
    Run(ID_GLOBAL_SRP);
    EXPECT_EQ(AuditRows(), 0);

    // The run changed the order: it is written and read back, the bar keeps its place.
    ErpStandInFixture::Script("show.GSRP", "edit", "emer=1;pstm=" + DateText(COleDateTime::GetCurrentTime()));
    Run(ID_GLOBAL_SRP);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = " + Quoted(order.orno)), 1);
    EXPECT_EQ(Gantt().GetBlockStart(bar), start);

    // No bar selected, and the planned-activity views: the run for no order, nothing written.
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByConfiguration}) {
        Mode(mode);
        SelectBar(-1);
        ClearAudit();
        ClearScreenLog();
        Run(ID_GLOBAL_SRP);
        const std::vector<std::string> lines = ScreenLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "vodeveve400021.show.GSRP(100,\"\", \"" + std::string(199, ' ') + "\")");
        EXPECT_EQ(AuditRows(), 0);
    }

    // An activity bar: its order is written, the chart stays as it was.
    Mode(ViewMode::ActivitiesByEngineer);
    const int activityBar = FindBar([&](int b) { return !ActivityOfBar(b).orno.IsEmpty(); });
    ASSERT_GE(activityBar, 0);
    const CServiceActivity activity = ActivityOfBar(activityBar);
    const CString activityStart = Gantt().GetBlockStart(activityBar);
    SelectBar(activityBar);
    ClearAudit();
    ErpStandInFixture::Script("show.GSRP", "edit", "emer=1");
    Run(ID_GLOBAL_SRP);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = " + Quoted(activity.orno)), 1);
    EXPECT_EQ(Gantt().GetBlockStart(activityBar), activityStart);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_P(ErpDetailsCommands, ACommandThatThrowsEndsWithBusyClearAndRedrawOn)
{
    // The bar goes while the ERP screen is open, so redrawing it afterwards is refused.
    const int bar = Gantt().GetBlockCount() - 1;
    ASSERT_GE(bar, 0);
    SelectBar(bar);
    bool removed = false;
    m_doc.m_erpSession.SetBusyHandler([&](bool starting) {
        if (!starting || removed)
            return;
        removed = true;
        Gantt().RemoveBar(bar);
        Gantt().SetAutoRedraw(false);
    });
    ErpStandInFixture::Script("show.order.details", "edit", "emer=1");
    Run(ID_START_ORDER_DETAILS);
    m_doc.m_erpSession.SetBusyHandler(nullptr);
    EXPECT_TRUE(removed);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
    EXPECT_TRUE(Gantt().GetControl()->autoRedraw());
    EXPECT_TRUE(Queue().GetListCtrl().GetWidget()->updatesEnabled());
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpDetailsCommands, ::testing::ValuesIn(TestEngines()), TestEngineName());
