// Faults the random walks found, each kept as the smallest case of real input that shows
// it, held against a fresh load and the ERP's rows as the walk holds the board.

#include "WalkFixedCase.h"

#include "chart/ChartDateText.h"
#include "model/PlanningHorizon.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "res/Resource.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

#include <functional>

// Found by the walk of seed 1002 on SQLite (step 412) and seed 2002 on PostgreSQL (step 298).
TEST_P(WalkFixedCase, ABarDraggedOntoTheQueueTakesTheStartItHadNotTheOneThePressSnapped)
{
    // Today's timescale with a half-hour grid: the press snaps a start at 7 past the hour
    // back to the full hour; a drag towards the queue moves nothing in time.
    COleDateTime dayShown;
    ASSERT_NO_FATAL_FAILURE(ShowTodayWithSnapGrid(dayShown));
    const COleDateTime start = dayShown + COleDateTimeSpan(0, 1, 7, 0);
    const COleDateTime finish = start + COleDateTimeSpan(0, 1, 0, 0);
    // A released order: unassigning it writes the order as the chart shows it.
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 15 && !order.astm.IsValid(); });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    Execute("UPDATE tssoc200 SET pstm = '" + DateText(start) + "', pftm = '" + DateText(finish) + "' WHERE orno = '"
            + orno + "'");
    ASSERT_EQ(Driver().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    const int bar = VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; });
    ASSERT_GE(bar, 0);

    WalkInput::DragBarOntoQueue(*this, bar, -1, Qt::ShiftModifier);

    ASSERT_GE(QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}), 0) << "the order went to the queue";
    EXPECT_EQ(Read("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'").substr(0, 16), DateText(start).substr(0, 16));
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walks of seed 1005 on SQLite (step 1035) and seed 3003 on PostgreSQL (step 1321).
TEST_P(WalkFixedCase, GetLatestDataQueuesAnInterruptedOrdersActivityAsTheQueuesLoadDoes)
{
    // An interrupted order's activities stand in the queue; one of its assignment lines
    // was last contacted. Get Latest Data reads the activities with their lines, the queue
    // shows them without.
    Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno IN (SELECT orno FROM tssoc206 WHERE ltct IS NOT NULL)");
    SwitchTo(ViewMode::ActivitiesByEngineer);
    const CListCtrl &list = QueueView().GetListCtrl();
    std::string orno;
    for (int row = 0; row < list.GetItemCount() && orno.empty(); ++row) {
        const std::string order = Trimmed(list.GetItemText(row, 2));
        if (!Read("SELECT MAX(ltct) FROM tssoc206 WHERE orno = '" + order + "' AND acln = "
                  + Trimmed(list.GetItemText(row, 3)))
                 .empty())
            orno = order;
    }
    ASSERT_NE(orno, "") << "no queued activity with a line last contacted";
    // The ERP changed the order and its activities meanwhile: their audit rows, stamped now.
    const std::string now = NowUtc();
    Execute("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('" + orno + "', '" + now + "', 'U')");
    Execute("INSERT INTO tssoc210_audit (orno, acln, time, action) SELECT orno, acln, '" + now
            + "', 'U' FROM tssoc210 WHERE orno = '" + orno + "'");

    Driver().Keys(QKeySequence("F8"));
    Settle();

    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 1004 on SQLite (step 69).
TEST_P(WalkFixedCase, AnActivityPastedBackOntoItsRowLeavesTheOtherEngineersBarItsOwnLine)
{
    // An activity with two engineers: the bar of one is cut and pasted back onto its own row
    // at another time, while the order's audit rows are refused. The other engineer's bar
    // shows the rebuilt dates but stays that engineer's assignment line.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    CGanttChart &chart = Gantt();
    const auto otherLineOf = [&](int bar) {
        return FindBar([&](int other) {
            return OfTheSameActivity(other, bar) && chart.GetBlockUser4(other) != chart.GetBlockUser4(bar)
                && chart.GetBlockRow(other) != chart.GetBlockRow(bar);
        });
    };
    // The ERP reschedules an activity that is neither completed nor of a blocked order.
    const auto changeable = [&](int bar) {
        return Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '"
                    + Trimmed(chart.GetBlockUser1(bar)) + "' AND a.acln = " + Trimmed(chart.GetBlockUser2(bar))
                    + " AND a.asta < 20 AND o.blyn = 0")
            == "1";
    };
    // The first such bar on the screen that the planner may cut.
    const int cut = FindBar([&](int bar) {
        if (!Input().BarPoint(bar) || otherLineOf(bar) < 0 || !changeable(bar))
            return false;
        Driver().ClickBar(bar);
        Driver().Keys(QKeySequence("Ctrl+X"));
        return Frame().GetClipboardFile().has_value();
    });
    ASSERT_GE(cut, 0) << "no activity on the screen with a second engineer";
    const std::optional<QPoint> empty = FreePointOnRow(chart.GetBlockRow(cut));
    ASSERT_TRUE(empty) << "no free time on the row";
    ClickChart(*empty);
    const ScopedRefusedInserts refused(Database(), "tssoc200_audit");

    Driver().Keys(QKeySequence("Ctrl+V"));
    Settle();

    ASSERT_NE(TakeNotes().find("Save Activity?\": yes"), std::string::npos) << "the paste was confirmed";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9002 on PostgreSQL (step 1592).
TEST_P(WalkFixedCase, AnInterruptedOrderWhoseDropTheErpRefusesGoesResumedToItsEngineersRow)
{
    // A released order, interrupted and blocked, stands in the queue. Dropped on the chart,
    // its interruption is removed first; the ERP then refuses to reschedule a blocked order,
    // which the drop takes silently. Resumed for good, the order goes to its engineer's row,
    // as a load shows it.
    GiveTheChartRoom();
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 15 && !order.blyn; });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(shown)));
    Execute("UPDATE tssoc200 SET ityn = 1, blyn = 1 WHERE orno = '" + orno + "'");
    ASSERT_EQ(Driver().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    const int queued = QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())});
    ASSERT_GE(queued, 0) << "the interrupted order stands in the queue";
    // Dropped on another engineer's row.
    std::optional<QPoint> target;
    for (const int row : RowsOnScreen()) {
        if (!target && Trimmed(Gantt().GetRowUser1(row)) != engineer)
            target = PointOnRow(row, 0.5);
    }
    ASSERT_TRUE(target);
    TakeNotes();

    WalkInput::DragQueueRowOntoChart(*this, queued, *target);
    Settle();

    const std::string notes = TakeNotes();
    // Asked alone or after a warning (the drop's time may lie past the order's latest finish).
    ASSERT_NE(notes.find("Save Order?\": yes"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("told"), std::string::npos) << "a refused drop tells nothing: " << notes;
    EXPECT_EQ(Read("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "0");
    EXPECT_LT(QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}), 0) << "the order left the queue";
    CServiceOrder order;
    order.orno = orno.c_str();
    EXPECT_GE(Gantt().FindBarOnRow(Gantt().FindRow(engineer.c_str()), order), 0) << "the order's bar on its engineer's row";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 3 on PostgreSQL (step 731).
TEST_P(WalkFixedCase, ACutActivityThatWentToTheQueueMeanwhileIsPastedWithRealTimes)
{
    // An activity's only bar is cut, then dragged onto the queue: its line is gone, and with
    // it the planned times the cut saw. Pasted between rows, the paste sends a finish no
    // earlier than its start (none was sent as a time of no date): whatever the ERP makes of
    // the stale line, it does not refuse the times.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    CGanttChart &chart = Gantt();
    const auto onlyBarOfItsActivity = [&](int bar) {
        return FindBar([&](int other) { return OfTheSameActivity(other, bar); }) < 0;
    };
    const auto changeable = [&](int bar) {
        return Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '"
                    + Trimmed(chart.GetBlockUser1(bar)) + "' AND a.acln = " + Trimmed(chart.GetBlockUser2(bar))
                    + " AND a.asta < 15 AND o.blyn = 0 AND o.ityn = 0")
            == "1";
    };
    std::string orno;
    std::string acln;
    int row = -1;
    const int cut = FindBar([&](int bar) {
        if (!Input().BarPoint(bar) || !onlyBarOfItsActivity(bar) || !changeable(bar))
            return false;
        orno = Trimmed(chart.GetBlockUser1(bar));
        acln = Trimmed(chart.GetBlockUser2(bar));
        row = chart.GetBlockRow(bar);
        Driver().ClickBar(bar);
        Driver().Keys(QKeySequence("Ctrl+X"));
        return Frame().GetClipboardFile().has_value();
    });
    ASSERT_GE(cut, 0) << "no activity on the screen with one bar that the ERP may move";
    WalkInput::DragBarOntoQueue(*this, cut, -1, Qt::ShiftModifier);
    Settle();
    ASSERT_EQ(Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln), "0")
        << "the drag onto the queue took the activity's line";
    TakeErpRefusals();

    ASSERT_NE(PasteAtFreeTime(row).find("Save Activity?\": yes"), std::string::npos) << "the paste was confirmed";

    for (const ErpRefusal &refusal : TakeErpRefusals())
        EXPECT_EQ(refusal.condition.find("bad times"), std::string::npos) << refusal.call;
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 5 on SQLite (step 1473).
TEST_P(WalkFixedCase, AnInterruptedQueueOrderTheAssistantGivesAnEngineerKeepsItsProject)
{
    // An interrupted released order with a project stands in the queue. Schedule New Engineer
    // from its row, while the ERP fails the read-back of the order: the proposal is stored,
    // the order stays interrupted in the queue, and its row keeps the project a load shows.
    SwitchTo(ViewMode::OrdersByEngineer);
    const std::string orno = Read("SELECT MIN(orno) FROM tssoc200 WHERE osta = 15 AND blyn = 0 AND cprj <> ''");
    ASSERT_FALSE(orno.empty()) << "no released order with a project";
    Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
    SwitchTo(ViewMode::OrdersByEngineer);
    const int queued = QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())});
    ASSERT_GE(queued, 0) << "the interrupted order stands in the queue";
    const std::string engineer = Read("SELECT MIN(emno) FROM tsmdm140");
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime start(now.GetYear(), now.GetMonth(), now.GetDay(), 9, 0, 0);
    PlanAssistantAnswer(orno + ";0;" + start.Format("%Y/%m/%d %H:%M:%S").Str() + ";"
                            + (start + COleDateTimeSpan(0, 2, 0, 0)).Format("%Y/%m/%d %H:%M:%S").Str() + ";"
                            + engineer,
                        0);
    MovedByAssistant().insert(orno);
    ScriptErp("Get.Full.Order.Details", "return", "-1");

    ASSERT_EQ(Driver().ContextMenuOnRow(queued, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
    Settle();

    // The proposal is stored: the order and its order-level assignment line have the
    // proposed engineer and times.
    const std::string where = " FROM tssoc200 WHERE orno = '" + orno + "'";
    EXPECT_EQ(Trimmed(Read("SELECT emno" + where).c_str()), engineer);
    EXPECT_EQ(Read("SELECT pstm" + where).substr(0, 16), DateText(start).substr(0, 16));
    EXPECT_EQ(Read("SELECT pftm" + where).substr(0, 16), DateText(start + COleDateTimeSpan(0, 2, 0, 0)).substr(0, 16));
    EXPECT_EQ(Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = 0 AND emno = '" + engineer
                   + "' AND pstm = '" + DateText(start) + "'"),
              "1");
    EXPECT_EQ(Read("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "1");
    EXPECT_GE(QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}), 0) << "the order stays in the queue";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9013 on SQLite (step 3608).
TEST_P(WalkFixedCase, ACutOrderThatWentToAnotherEngineerMeanwhileLeavesThatRowWhenPasted)
{
    // An order's bar is cut; before it is pasted, the ERP gives the order another engineer
    // and Get Latest Data moves the bar to that engineer's row. Pasted back onto the row it
    // was cut from, the order has one bar there and none left on the other row.
    GiveTheChartRoom();
    CGanttChart &chart = Gantt();
    const std::vector<int> rows = RowsOnScreen();
    ASSERT_GE(rows.size(), 3u);
    const int cut = VisibleBar([&](const CServiceOrder &order) {
        return (order.osta == 10 || order.osta == 15) && !order.blyn && !order.ityn
            && chart.FindBarByOrder(order) == 1;
    });
    ASSERT_GE(cut, 0) << "no order on the screen to cut";
    const std::string orno = BarOrder(cut);
    const int cutRow = chart.GetBlockRow(cut);
    Driver().ClickBar(cut);
    Driver().Keys(QKeySequence("Ctrl+X"));
    ASSERT_TRUE(Frame().GetClipboardFile().has_value()) << "the bar was cut";

    // The ERP gives the order the engineer of another row on the screen.
    const int otherRow = rows.front() != cutRow ? rows.front() : rows[1];
    CServiceOrder order;
    order.orno = orno.c_str();
    ASSERT_EQ(Fresh().Document().m_dataAccess.GetOrder(order), 1);
    CServiceEmployee from, to;
    from.emno = order.emno;
    to.emno = chart.GetRowUser1(otherRow);
    CString text, reason;
    const COleDateTime start = order.pstm;
    ASSERT_EQ(OwnErpSession().RescheduleOrder(order, from, to, static_cast<long>(start.GetAsTimeValue()),
                                              static_cast<long>((start + COleDateTimeSpan(0, 2, 0, 0)).GetAsTimeValue()),
                                              0, &text, &reason),
              CString("0"));
    // The ERP's change as the audit rows tell other boards of it.
    const std::string now = NowUtc();
    Execute("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('" + orno + "', '" + now + "', 'U')");
    Execute("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) SELECT orno, asln, acln, '" + now
            + "', 'U' FROM tssoc206 WHERE orno = '" + orno + "'");
    Driver().Keys(QKeySequence("F8"));
    Settle();
    ASSERT_GE(chart.FindBarOnRow(otherRow, order), 0) << "Get Latest Data moved the bar";

    // Pasted at a free time of the row it was cut from.
    ASSERT_NE(PasteAtFreeTime(cutRow).find("Save Order?\": yes"), std::string::npos) << "the paste was confirmed";
    EXPECT_GE(chart.FindBarOnRow(cutRow, order), 0);
    EXPECT_LT(chart.FindBarOnRow(otherRow, order), 0);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9013 on SQLite (step 3216).
TEST_P(WalkFixedCase, ACutOrderInterruptedBeforeItIsPastedStaysInterruptedOnItsRow)
{
    // A released order's bar is cut, then the order is interrupted: it leaves the chart for
    // the queue. The paste between rows asks the ERP for nothing but the reschedule the
    // planner confirmed: the order takes the new engineer and times, stays interrupted and
    // is drawn where the planner put it (a load lists it in the queue).
    GiveTheChartRoom();
    const int cut = VisibleBar([&](const CServiceOrder &order) {
        return order.osta == 15 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1;
    });
    ASSERT_GE(cut, 0) << "no released order on the screen";
    const std::string orno = BarOrder(cut);
    const int row = Gantt().GetBlockRow(cut);
    Driver().ClickBar(cut);
    Driver().Keys(QKeySequence("Ctrl+X"));
    ASSERT_TRUE(Frame().GetClipboardFile().has_value()) << "the bar was cut";
    Driver().ClickBar(cut);
    ASSERT_EQ(Driver().FrameMenu(ID_INTERRUPT), FrameInputDriver::Pick::Chosen);
    Settle();
    ASSERT_EQ(Read("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "1");
    ASSERT_GE(QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}), 0) << "the order went to the queue";

    const std::string engineer = Trimmed(Gantt().GetRowUser1(row));
    const std::string start = Read("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
    ASSERT_NE(PasteAtFreeTime(row).find("Save Order?\": yes"), std::string::npos) << "the paste was confirmed";
    EXPECT_EQ(Read("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "1");
    EXPECT_EQ(Read("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), engineer);
    EXPECT_NE(Read("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'"), start) << "the ERP rescheduled it";
    CServiceOrder order;
    order.orno = orno.c_str();
    EXPECT_GE(Gantt().FindBarOnRow(row, order), 0);
    EXPECT_LT(QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}), 0);
    InterruptedAsBars().insert(orno);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9002 on PostgreSQL (step 9316).
TEST_P(WalkFixedCase, AQueuedOrderPastedAgainAfterItsDropMovesItsBar)
{
    // A queue row is cut, then dropped on an engineer's row; the cut row is pasted later at
    // another time of that row. The chart shows the order already: its bar takes the new
    // times instead of staying where the drop put it.
    GiveTheChartRoom();
    const CListCtrl &list = QueueView().GetListCtrl();
    const int queued = QueueRow([&](int row) {
        const std::string orno = Trimmed(list.GetItemText(row, 2));
        return Read("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno + "' AND osta < 15 AND blyn = 0 AND ityn = 0")
            == "1";
    });
    ASSERT_GE(queued, 0) << "no free order in the queue";
    const std::string orno = Trimmed(list.GetItemText(queued, 2));
    ASSERT_EQ(Driver().ContextMenuOnRow(queued, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
    ASSERT_TRUE(Frame().GetClipboardFile().has_value()) << "the queue row was cut";
    const std::vector<int> rows = RowsOnScreen();
    ASSERT_FALSE(rows.empty());
    const int row = rows.front();
    const std::optional<QPoint> early = PointOnRow(row, 0.2);
    const std::optional<QPoint> late = PointOnRow(row, 0.8);
    ASSERT_TRUE(early && late);
    WalkInput::DragQueueRowOntoChart(*this, list.FindItemByKey({CString(orno.c_str())}), *early);
    Settle();
    CServiceOrder order;
    order.orno = orno.c_str();
    ASSERT_GE(Gantt().FindBarOnRow(row, order), 0) << "the drop put the order on the row";

    ClickChart(*late);
    TakeNotes();
    Driver().Keys(QKeySequence("Ctrl+V"));
    Settle();

    ASSERT_NE(TakeNotes().find("Save Order?\": yes"), std::string::npos) << "the paste was confirmed";
    const int bar = Gantt().FindBarOnRow(row, order);
    ASSERT_GE(bar, 0);
    EXPECT_EQ(Gantt().FindBarByOrder(order), 1) << "one bar";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9101 on SQLite (step 13,905).
TEST_P(WalkFixedCase, APressedBarStaysSelectedWhenItsSnapPutsAnotherBarUnderThePointer)
{
    // Today's timescale with a half-hour grid. Two orders of one engineer overlap: the one
    // from 1:03 in the upper lane, the one from 1:07 in the lower. A press on the lower one
    // snaps its start to 1:00, before the other's, and the row's lanes swap under the
    // pointer. The press still selects the order it was on: the Start menu's Details and a
    // double click show and take over that order.
    COleDateTime dayShown;
    ASSERT_NO_FATAL_FAILURE(ShowTodayWithSnapGrid(dayShown));
    const auto plain = [](const CServiceOrder &order) { return !order.ityn && !order.blyn; };
    // Two orders on one engineer's row.
    std::string upper;
    std::string lower;
    for (const int bar : BarsOnScreen()) {
        const int partner = VisibleBar([&](const CServiceOrder &order) {
            return plain(order) && plain(OrderOfBar(bar)) && Trimmed(order.orno) != BarOrder(bar)
                && Gantt().FindBarOnRow(Gantt().GetBlockRow(bar), order) >= 0;
        });
        if (upper.empty() && partner >= 0) {
            upper = BarOrder(bar);
            lower = BarOrder(partner);
        }
    }
    ASSERT_NE(upper, "") << "no row on the screen with two orders";
    // The order alone is placed (its activities without times), so that the ERP, which keeps
    // an order spanning its activities, gives the order the times its screen is given.
    const auto place = [&](const std::string &orno, int minutes, int hours) {
        const COleDateTime start = dayShown + COleDateTimeSpan(0, 1, minutes, 0);
        Execute("UPDATE tssoc200 SET pstm = '" + DateText(start) + "', pftm = '"
                + DateText(start + COleDateTimeSpan(0, hours, 0, 0)) + "' WHERE orno = '" + orno + "'");
        Execute("UPDATE tssoc210 SET pstm = NULL, pftm = NULL WHERE orno = '" + orno + "'");
    };
    const auto barOf = [&](const std::string &orno) {
        return VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; });
    };
    auto *control = dynamic_cast<GanttControl *>(Driver().Chart());
    ASSERT_NE(control, nullptr);
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "a double click" : "the Start menu");
        place(upper, 3, 2);
        place(lower, 7, 1);
        ASSERT_EQ(Driver().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
        FullLoadDone();
        const int lowerBar = barOf(lower);
        const int upperBar = barOf(upper);
        ASSERT_GE(lowerBar, 0);
        ASSERT_GE(upperBar, 0);
        ASSERT_GT(control->barRectangle(lowerBar).top(), control->barRectangle(upperBar).top()) << "the later one below";
        const COleDateTime moved = dayShown + COleDateTimeSpan(0, doubleClick ? 6 : 5, 0, 0);
        ScriptErp("show.order.details", "edit",
                  "pstm=" + DateText(moved) + ";pftm=" + DateText(moved + COleDateTimeSpan(0, 1, 0, 0)));
        ClearScreenLog();

        if (doubleClick) {
            Driver().DoubleClickBar(lowerBar);
        } else {
            // From the chart, the menus' Details leave a changed order where it stands.
            OrdersKeptInPlace().insert(lower);
            Driver().ClickBar(lowerBar);
            ASSERT_EQ(Driver().FrameMenu(ID_START_ORDER_DETAILS), FrameInputDriver::Pick::Chosen);
        }
        Settle();

        EXPECT_TRUE(Asked("show.order.details", lower)) << CallLog();
        EXPECT_FALSE(Asked("show.order.details", upper)) << CallLog();
        EXPECT_EQ(Read("SELECT pstm FROM tssoc200 WHERE orno = '" + lower + "'").substr(0, 16),
                  DateText(moved).substr(0, 16));
        EXPECT_EQ(CompareWithFreshLoad(), "");
    }
}

// Found by the walk of seed 9402 on PostgreSQL (step 1807).
TEST_P(WalkFixedCase, AnOrderOfAnotherCentreThanItsEngineersShowsItsQueuedActivitiesByOrder)
{
    // An order of one service centre planned for an engineer of another: Activities by
    // Order, opened from its bar, narrows the centres to the order's and its engineer's.
    // Its header engineer dragged off the order leaves every activity unassigned; they
    // stand in the queue, as a load of the view shows them.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    CGanttChart &chart = Gantt();
    const auto engineerOf = [&](int bar) { return Trimmed(chart.GetRowUser1(chart.GetBlockRow(bar))); };
    // A bar of a released order whose lines are all its header engineer's, two or more.
    const int bar = FindBar([&](int candidate) {
        if (!Input().BarPoint(candidate))
            return false;
        const std::string orno = Trimmed(chart.GetBlockUser1(candidate));
        const std::string lines = "SELECT COUNT(*) FROM tssoc206 l JOIN tssoc200 o ON o.orno = l.orno WHERE l.orno = '"
                                + orno + "' AND o.osta = 15 AND o.ityn = 0 AND o.blyn = 0";
        return Read(lines + " AND o.emno = l.emno AND l.emno = '" + engineerOf(candidate) + "'") >= "2"
            && Read(lines + " AND l.emno <> o.emno") == "0";
    });
    ASSERT_GE(bar, 0) << "no order of one engineer on the screen";
    const std::string orno = Trimmed(chart.GetBlockUser1(bar));
    const std::string engineer = engineerOf(bar);
    const std::string otherCentre = Read("SELECT MIN(cwoc) FROM tsmdm100 WHERE cwoc <> (SELECT cwoc FROM tsmdm140 "
                                         "WHERE emno = '" + engineer + "')");
    ASSERT_NE(otherCentre, "");
    Execute("UPDATE tssoc200 SET cwoc = '" + otherCentre + "' WHERE orno = '" + orno + "'");
    Driver().ClickBar(bar);
    Driver().Keys(QKeySequence("Ctrl+O"));
    ASSERT_EQ(Frame().m_viewMode, ViewMode::ActivitiesByOrder);
    FullLoadDone();
    const int line = FindBar([&](int candidate) {
        return Input().BarPoint(candidate) && Trimmed(chart.GetBlockUser1(candidate)) == orno
            && engineerOf(candidate) == engineer;
    });
    ASSERT_GE(line, 0);

    WalkInput::DragBarOntoQueue(*this, line, -1, Qt::ControlModifier);
    Settle();

    ASSERT_EQ(Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "'"), "0") << "the engineer left the order";
    const CListCtrl &queue = QueueView().GetListCtrl();
    int queued = 0;
    for (int row = 0; row < queue.GetItemCount(); ++row)
        queued += Trimmed(queue.GetItemText(row, 2)) == orno ? 1 : 0;
    EXPECT_EQ(std::to_string(queued), Read("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "'"))
        << "every activity in the queue";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9303 on SQLite (step 14,366).
TEST_P(WalkFixedCase, TheAssistantsNewEngineerForAFreeOrderLeavesItPlanned)
{
    // Schedule New Engineer from the bar of a free order: the assistant writes its proposal
    // and makes the order planned; the board then stores the proposal and keeps that status
    // (it wrote the status of its own copy from the load back).
    GiveTheChartRoom();
    std::string orno;
    const int bar = ReloadAPlannedOrderWith("osta = 5", orno);
    ASSERT_GE(bar, 0);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(bar)));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime start(now.GetYear(), now.GetMonth(), now.GetDay(), 9, 0, 0);
    PlanAssistantAnswer(orno + ";0;" + start.Format("%Y/%m/%d %H:%M:%S").Str() + ";"
                            + (start + COleDateTimeSpan(0, 2, 0, 0)).Format("%Y/%m/%d %H:%M:%S").Str() + ";"
                            + engineer,
                        0);
    MovedByAssistant().insert(orno);

    ASSERT_EQ(Driver().ContextMenuOnBar(bar, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
    Settle();

    EXPECT_EQ(Read("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"), "10");
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9404 on PostgreSQL (step 459).
TEST_P(WalkFixedCase, AQueuedOrdersDetailsWhoseWriteIsRefusedKeepItsProject)
{
    // Details of a queued order of a project from the Start menu; the ERP stores the change,
    // the planning tables refuse the board's write. The queue row shows the order as stored,
    // its project included.
    const CListCtrl &queue = QueueView().GetListCtrl();
    const int row = QueueRow([&](int candidate) { return !Trimmed(queue.GetItemText(candidate, 11)).empty(); });
    ASSERT_GE(row, 0) << "no queued order of a project";
    const std::string orno = RowOrder(row);
    const std::string project = Trimmed(queue.GetItemText(row, 11));
    ScriptErp("show.order.details", "edit", "appo=1");
    Driver().ClickRow(row);
    const ScopedRefusedInserts refused(Database(), "tssoc200_audit");

    ASSERT_EQ(Driver().FrameMenu(ID_START_ORDER_DETAILS), FrameInputDriver::Pick::Chosen);
    Settle();

    ASSERT_NE(TakeNotes().find("could not be stored in the planning database"), std::string::npos);
    const int shown = queue.FindItemByKey({CString(orno.c_str())});
    ASSERT_GE(shown, 0);
    EXPECT_EQ(Trimmed(queue.GetItemText(shown, 11)), project);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9602 on PostgreSQL (step 386).
TEST_P(WalkFixedCase, UnassigningAReleasedOrderKeepsTheAppointmentTheErpBookedMeanwhile)
{
    // The ERP books an appointment for a released order on the chart; before the board
    // fetches the change, Unassign from the frame's menu takes the order's engineer away.
    // The order's row keeps the appointment (the board wrote its copy from the load back).
    GiveTheChartRoom();
    std::string orno;
    const int bar = ReloadAPlannedOrderWith("osta = 15, appo = 0", orno);
    ASSERT_GE(bar, 0);
    CServiceOrder order;
    order.orno = orno.c_str();
    ASSERT_EQ(Fresh().Document().m_dataAccess.GetOrder(order), 1);
    OwnErpSession().SetAppointment(order, 0, order.osta, 1);
    ASSERT_EQ(Read("SELECT appo FROM tssoc200 WHERE orno = '" + orno + "'"), "1") << "the ERP booked it";
    OrdersChangedElsewhere().insert(orno);

    Driver().ClickBar(bar);
    ASSERT_EQ(Driver().FrameMenu(ID_UNASSIGN), FrameInputDriver::Pick::Chosen);
    Settle();

    EXPECT_EQ(Read("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), "");
    EXPECT_EQ(Read("SELECT appo FROM tssoc200 WHERE orno = '" + orno + "'"), "1");
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// An interrupted order's bar drawn on a row stands where the board draws a bar added on a
// row: over the order's actual times when it has both, not its planned ones. The walk's own
// check of such bars read the planned times alone.
TEST_P(WalkFixedCase, AnInterruptedOrdersBarPastedOntoARowStandsAtItsActualTimes)
{
    // A released order that has actual times is cut, the ERP interrupts it, and the cut is
    // pasted at a free time of its row: the ERP moves its planned times, its actual ones stay.
    GiveTheChartRoom();
    std::string orno;
    const int cut = ReloadAPlannedOrderWith("osta = 15, astm = pstm, aftm = pftm", orno);
    ASSERT_GE(cut, 0);
    const int row = Gantt().GetBlockRow(cut);
    const std::string actualStart = Read("SELECT astm FROM tssoc200 WHERE orno = '" + orno + "'");
    const std::string actualFinish = Read("SELECT aftm FROM tssoc200 WHERE orno = '" + orno + "'");
    Driver().ClickBar(cut);
    Driver().Keys(QKeySequence("Ctrl+X"));
    ASSERT_TRUE(Frame().GetClipboardFile().has_value()) << "the bar was cut";
    // The ERP interrupts the order meanwhile.
    Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");

    ASSERT_NE(PasteAtFreeTime(row).find("Save Order?\": yes"), std::string::npos) << "the paste was confirmed";
    ASSERT_NE(Read("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'"), actualStart) << "the ERP rescheduled it";
    CServiceOrder order;
    order.orno = orno.c_str();
    const int shown = Gantt().FindBarOnRow(row, order);
    ASSERT_GE(shown, 0) << "the order's bar on its row";
    EXPECT_EQ(DateText(ChartDateText::FromText(Gantt().GetBlockStart(shown))), actualStart.substr(0, 19));
    EXPECT_EQ(DateText(ChartDateText::FromText(Gantt().GetBlockEnd(shown))), actualFinish.substr(0, 19));
    InterruptedAsBars().insert(orno);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// The header engineer unassigned from one of his order's activities leaves the whole order:
// the ERP deletes all his lines of it. The board takes off every bar of his lines of the
// order, each line deleted with its own audit row (another board's Get Latest Data takes the
// bars off by them), and shows what a fresh load of its view shows.
TEST_P(WalkFixedCase, AHeaderEngineerUnassignedFromAnActivityLeavesTheOrderWithAnAuditRowOfEveryBar)
{
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    CGanttChart &chart = Gantt();
    const auto orderOf = [&](int bar) { return Trimmed(chart.GetBlockUser1(bar)); };
    const auto engineerOf = [&](int bar) { return Trimmed(chart.GetRowUser1(chart.GetBlockRow(bar))); };
    // His bars of the order on his row.
    const auto barsOfHis = [&](int bar) {
        std::vector<int> bars;
        for (int each = 0; each < chart.GetBlockCount(); ++each) {
            if (orderOf(each) == orderOf(bar) && chart.GetBlockRow(each) == chart.GetBlockRow(bar))
                bars.push_back(each);
        }
        return bars;
    };
    // A bar of the header engineer on the screen, of an activity the ERP lets him leave, whose
    // row shows his lines of two activities of the order at least.
    const int bar = FindBar([&](int each) {
        return Input().BarPoint(each) && barsOfHis(each).size() > 1
            && Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '" + orderOf(each)
                    + "' AND a.acln = " + Trimmed(chart.GetBlockUser2(each)) + " AND a.asta < 20 AND o.blyn = 0 AND o.emno = '"
                    + engineerOf(each) + "'")
                   == "1";
    });
    ASSERT_GE(bar, 0) << "no bar of a header engineer with lines of two activities of his order";
    const std::string orno = orderOf(bar);
    const std::string engineer = engineerOf(bar);
    std::vector<std::string> lines;
    for (const int each : barsOfHis(bar))
        lines.push_back(Trimmed(chart.GetBlockUser4(each)));
    const std::string since = NowUtc();

    Driver().ClickBar(bar);
    Driver().Keys(QKeySequence("Ctrl+G"));
    Settle();

    ASSERT_EQ(Read("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), "") << "he left the order";
    EXPECT_EQ(Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND emno = '" + engineer + "'"), "0");
    for (const std::string &line : lines)
        EXPECT_EQ(Read("SELECT COUNT(*) FROM tssoc206_audit WHERE orno = '" + orno + "' AND asln = " + line
                       + " AND time >= '" + since + "'"),
                  "1")
            << "the audit row of line " << line << ", whose bar the board took off";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, WalkFixedCase, ::testing::ValuesIn(TestEngines()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
