#pragma once

// The board of the faults the random walks found (WalkBoard), each kept as the smallest case
// of real input that shows it: every question answered yes, and the steps the cases share.

#include "WalkBoard.h"
#include "WalkInput.h"
#include "WalkInvariants.h"
#include "WalkOutcome.h"

#include "model/PlanningHorizon.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "res/Resource.h"

#include <QTest>

#include <functional>
#include <optional>
#include <string>

class WalkFixedCase : public WalkBoard
{
protected:
    void SetUp() override
    {
        WalkBoard::SetUp();
        Answering(1);
        // Every question is answered yes: a case follows one path, whatever warnings the
        // time of day adds to a question or how many questions come before.
        AnswerYesPercent(100);
    }

    // Another bar than bar of the same activity (order and activity line), any line.
    bool OfTheSameActivity(int other, int bar)
    {
        CGanttChart &chart = Gantt();
        return other != bar && chart.GetBlockUser1(other) == chart.GetBlockUser1(bar)
            && chart.GetBlockUser2(other) == chart.GetBlockUser2(bar);
    }

    // One step of the walk: the action sent as the walk sends it, with the steering given, and
    // judged as the walk judges it (its outcome, a finding, and what the done change broke of
    // what a planner relies on, one line each).
    struct WalkStep
    {
        bool sent = false;
        Judgement judgement;
        std::string broken;
        std::string notes;

        // The outcome, the finding and what broke, then the step's notes in brackets.
        std::string Text() const
        {
            return std::string(OutcomeName(judgement.outcome)) + (judgement.finding.empty() ? "" : ": ")
                 + judgement.finding + broken + " (" + notes + ")";
        }
    };
    WalkStep Step(const std::function<bool(WalkBoard &board)> &send, const std::string &kind, const Steering &steering)
    {
        OrdersNotSpanning() = WalkInvariants::OrdersNotSpanning(*this);
        TakeNotes();
        BeginAction(kind);
        Steer() = steering;
        WalkStep step;
        step.sent = send(*this);
        Steer() = {};
        Settle();
        DisarmFaults();
        const ActionRecord record = TakeAction("");
        step.notes = TakeNotes();
        if (!step.sent)
            return step;
        step.judgement = Judge(record);
        if (step.judgement.outcome == Outcome::Done) {
            int checked = 0;
            for (const WalkInvariants::Broken &each : WalkInvariants::Check(*this, record, checked))
                step.broken += "\n  " + each.text;
        }
        return step;
    }

    // A point of the row inside the planning horizon where no bar stands; none when the
    // row is full. (A week's column can begin before the horizon: that day is no target.)
    std::optional<QPoint> FreePointOnRow(int row)
    {
        auto *control = dynamic_cast<GanttControl *>(Driver().Chart());
        const CUserSettings &settings = Doc().m_settings;
        for (double fraction = 0.05; control && fraction < 0.95; fraction += 0.05) {
            const std::optional<QPoint> point = PointOnRow(row, fraction);
            if (point && control->barAtPoint(*point) < 0
                && !PlanningHorizon::StartsOutside(Chart().GetTimeAtPoint(point->x(), point->y()), settings.pbst,
                                                   settings.pbet))
                return point;
        }
        return std::nullopt;
    }

    // The chart with room for its rows in Today's timescale with a half-hour snap grid (a
    // press snaps a start at 7 past the hour back to the full hour); the first hour it shows.
    void ShowTodayWithSnapGrid(COleDateTime &dayShown)
    {
        GiveTheChartRoom();
        Doc().m_settings.grid = 5;
        Driver().Keys(QKeySequence("Ctrl+D"));
        ASSERT_EQ(Frame().m_timescaleMode, 0);
        dayShown = Chart().GetScaleStartTime(0);
        ASSERT_TRUE(dayShown.IsValid());
    }

    // A click on the point, which makes its row and time the paste's target.
    void ClickChart(const QPoint &point)
    {
        QTest::mouseClick(Driver().Chart(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    }

    // Ctrl+V at a free time of the row; answers the notes the paste left (its questions and
    // messages).
    std::string PasteAtFreeTime(int row)
    {
        const std::optional<QPoint> target = FreePointOnRow(row);
        if (!target) {
            ADD_FAILURE() << "no free time on the row";
            return {};
        }
        ClickChart(*target);
        TakeNotes();
        Driver().Keys(QKeySequence("Ctrl+V"));
        Settle();
        return TakeNotes();
    }

    // A planned order of the chart changed in the planning tables (set: the columns' new
    // values) and shown again by a load of the orders by engineer: its bar.
    int ReloadAPlannedOrderWith(const std::string &set, std::string &orno)
    {
        const int planned = VisibleBar([](const CServiceOrder &order) { return order.osta == 10 && !order.ityn; });
        if (planned < 0) {
            ADD_FAILURE() << "no planned order on the screen";
            return -1;
        }
        orno = BarOrder(planned);
        Execute("UPDATE tssoc200 SET " + set + " WHERE orno = '" + orno + "'");
        if (Driver().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER) != FrameInputDriver::Pick::Chosen) {
            ADD_FAILURE() << "the orders by engineer not loaded";
            return -1;
        }
        FullLoadDone();
        const int bar = VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; });
        if (bar < 0)
            ADD_FAILURE() << "the changed order not on the screen";
        return bar;
    }

    // Copies (Ctrl+C) the first bar on the screen that passes test: its index, -1 when none.
    int CopyBarOnScreen(const std::function<bool(int bar)> &test)
    {
        return FindBar([&](int bar) {
            if (!Input().BarPoint(bar) || !test(bar))
                return false;
            Driver().ClickBar(bar);
            Driver().Keys(QKeySequence("Ctrl+C"));
            return Frame().GetClipboardFile().has_value();
        });
    }

    // The bar's activity is planned, without appointment, of an order neither blocked nor
    // interrupted: the ERP books an appointment for it.
    bool AppointableActivity(int bar)
    {
        CGanttChart &chart = Gantt();
        return Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '"
                    + Trimmed(chart.GetBlockUser1(bar)) + "' AND a.acln = " + Trimmed(chart.GetBlockUser2(bar))
                    + " AND a.asta = 10 AND a.appo = 0 AND o.osta < 20 AND o.blyn = 0 AND o.ityn = 0")
            == "1";
    }

    struct CopiedLine
    {
        std::string orno, acln, asln;
        std::string copiedStart, movedStart;
        // The line the paste gave the further engineer.
        std::string furtherAsln;
    };

    // Copies the bar of a changeable activity (one that also meets wanted, when given),
    // moves the bar to an earlier time and pastes the copy onto the row of an engineer
    // without a line of the activity, each step confirmed: the further engineer's line stands
    // at the copied times, the first one's at the times it was moved to (any other engineer's
    // line of the activity where it stood).
    void PasteAMovedActivitysCopyOntoAFurtherEngineer(
        const std::function<bool(const std::string &orno, const std::string &acln)> &wanted, CopiedLine &copied)
    {
        CGanttChart &chart = Gantt();
        const auto changeable = [&](int bar) {
            const std::string orno = Trimmed(chart.GetBlockUser1(bar));
            const std::string acln = Trimmed(chart.GetBlockUser2(bar));
            return Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '" + orno
                        + "' AND a.acln = " + acln + " AND a.asta < 20 AND o.blyn = 0 AND o.ityn = 0")
                == "1"
                && (!wanted || wanted(orno, acln));
        };
        const int bar = CopyBarOnScreen(changeable);
        ASSERT_GE(bar, 0) << "no activity on the screen to copy";
        copied.orno = Trimmed(chart.GetBlockUser1(bar));
        copied.acln = Trimmed(chart.GetBlockUser2(bar));
        copied.asln = Trimmed(chart.GetBlockUser4(bar));
        const std::string lineStart =
            "SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.asln;
        copied.copiedStart = Read(lineStart);
        const QPoint from = *Input().BarPoint(bar);
        WalkInput::DragOnChart(*this, from, QPoint(from.x() - 60, from.y()));
        Settle();
        const std::string moveNotes = TakeNotes();
        ASSERT_NE(moveNotes.find("Save Activity?\": yes"), std::string::npos)
            << "the move was confirmed: " << moveNotes;
        copied.movedStart = Read(lineStart);
        ASSERT_NE(copied.movedStart, copied.copiedStart) << "the bar moved in time";

        // An empty place on the row of an engineer without a line of the activity.
        std::optional<QPoint> target;
        std::string further;
        for (const int row : RowsOnScreen()) {
            const std::string engineer = Trimmed(chart.GetRowUser1(row));
            if (!target && row != chart.GetBlockRow(bar) && !engineer.empty()
                && Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + copied.orno + "' AND acln = " + copied.acln
                        + " AND emno = '" + engineer + "'")
                    == "0") {
                target = FreePointOnRow(row);
                further = engineer;
            }
        }
        ASSERT_TRUE(target) << "no row of another engineer with free time";
        ClickChart(*target);
        Driver().Keys(QKeySequence("Ctrl+V"));
        Settle();
        const std::string pasteNotes = TakeNotes();
        ASSERT_NE(pasteNotes.find("Save Activity?\": yes"), std::string::npos)
            << "the paste was confirmed: " << pasteNotes;
        copied.furtherAsln = Read("SELECT asln FROM tssoc206 WHERE orno = '" + copied.orno + "' AND acln = "
                                  + copied.acln + " AND emno = '" + further + "'");
        ASSERT_NE(copied.furtherAsln, "") << "the paste gave " << further << " a line";
    }
};
