// Faults the random walks found in the assignment lines of an activity (a copy of one pasted
// onto a further engineer, the commands on a line), each kept as the smallest case of real
// input that shows it, held against a fresh load and the ERP's rows as the walk holds the
// board. (The engines are instantiated with the other fixed cases.)

#include "WalkFixedCase.h"

#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/SystemClock.h"
#include "res/Resource.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Found by the walks of seeds 1001, 1009, 3004 and 6001 on SQLite and 3001, 2001, 2007 and
// 7001 on PostgreSQL.
TEST_P(WalkFixedCase, ACopyPastedOntoAFurtherEngineerStandsAtTheCopiedTimesAndLeavesTheFirstOnesLine)
{
    // An activity's bar is copied, then moved to another time; the copy pasted onto another
    // engineer's row makes that engineer a further one at the copied times. The new bar
    // stands at those times, the first engineer's line keeps the times it was moved to.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    CopiedLine copied;
    PasteAMovedActivitysCopyOntoAFurtherEngineer({}, copied);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Read("SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.furtherAsln),
              copied.copiedStart)
        << "the further engineer's line at the copied times";
    EXPECT_EQ(Read("SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.asln),
              copied.movedStart);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9304 on SQLite (step 2671); the appointments shared the fault.
TEST_P(WalkFixedCase, AnItemCommandOnOneLineShowsTheFurtherEngineersLineAsStored)
{
    // After the copy of a moved activity was pasted onto a further engineer, the two lines
    // stand at different times. A command that changes no time, on the first line's bar or
    // on the order's, stores what the ERP answers, which writes the activity or the order
    // again: each line keeps its own times, as the ERP keeps them, and the further engineer's
    // bar shows its line as stored, as a load does.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    using Test = std::function<bool(const std::string &orno, const std::string &acln)>;
    using Act = std::function<void(const CopiedLine &copied)>;
    const auto column = [&](const char *name, const std::string &orno, const std::string &acln) {
        return Read(std::string("SELECT ") + name + " FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + acln);
    };
    const auto order = [&](const char *name, const std::string &orno) {
        return Read(std::string("SELECT ") + name + " FROM tssoc200 WHERE orno = '" + orno + "'");
    };
    // An activity not released yet: its bar moves (the helper's first step).
    const auto open = [&](const std::string &orno, const std::string &acln) {
        const std::string status = column("asta", orno, acln);
        return status == "5" || status == "10";
    };
    const auto othersOpen = [&](const std::string &orno, const std::string &acln) {
        return Read("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND acln <> " + acln + " AND asta < 15")
            != "0";
    };
    // The command from the frame's menu on the bar of the first engineer's line.
    const auto onTheLine = [&](int command) -> Act {
        return [&, command](const CopiedLine &copied) {
            // Appointments of activities are offered under the planning method by activity.
            Doc().m_planningMethod = 5;
            const int bar = FindBar([&](int each) {
                return Trimmed(Gantt().GetBlockUser1(each)) == copied.orno
                    && Trimmed(Gantt().GetBlockUser2(each)) == copied.acln
                    && Trimmed(Gantt().GetBlockUser4(each)) == copied.asln;
            });
            ASSERT_GE(bar, 0);
            Driver().ClickBar(bar);
            ASSERT_EQ(Driver().FrameMenu(command), FrameInputDriver::Pick::Chosen);
            Settle();
        };
    };
    // The commands from the frame's menu on the order's bar in the orders by engineer, and
    // then on its queue row there.
    const auto onTheOrder = [&](std::vector<int> commands) -> Act {
        return [&, commands](const CopiedLine &copied) {
            // Appointments of orders are offered under the planning method by order.
            Doc().m_planningMethod = 10;
            SwitchTo(ViewMode::OrdersByEngineer);
            FullLoadDone();
            // Found, the order's bar is selected wherever the chart shows it.
            ASSERT_EQ(Driver().FindWithCtrlF(copied.orno), 1) << "Ctrl+F opened Find";
            const int found = Frame().GetChartView()->m_selectedBar;
            ASSERT_TRUE(found >= 0 && BarOrder(found) == copied.orno) << "Find selected the order's bar";
            ASSERT_EQ(Driver().FrameMenu(commands.front()), FrameInputDriver::Pick::Chosen);
            Settle();
            for (std::size_t next = 1; next < commands.size(); ++next) {
                const int row = QueueView().GetListCtrl().FindItemByKey({CString(copied.orno.c_str())});
                ASSERT_GE(row, 0) << "the order is not in the queue";
                Driver().ClickRow(row);
                ASSERT_EQ(Driver().FrameMenu(commands[next]), FrameInputDriver::Pick::Chosen);
                Settle();
            }
        };
    };
    // The order's interruption, and whether the orders by engineer queue it.
    const auto interruption = [&](const std::string &orno, const std::string &) {
        const bool queued = QueueView().GetListCtrl().FindItemByKey({CString(orno.c_str())}) >= 0;
        return order("ityn", orno) + (queued ? " in the queue" : "");
    };
    struct Case
    {
        const char *name;
        Test wanted;
        Act act;
        // What the ERP stored once it carried the command out.
        std::function<std::string(const std::string &orno, const std::string &acln)> stored;
        const char *done;
    };
    const std::vector<Case> cases = {
        {"Release while other activities of the order stay open",
         [&](const std::string &o, const std::string &a) { return column("asta", o, a) != "15" && othersOpen(o, a); },
         onTheLine(ID_RELEASE), [&](const std::string &o, const std::string &a) { return column("asta", o, a); },
         "15"},
        {"Release of the order's last open activity",
         [&](const std::string &o, const std::string &a) { return column("asta", o, a) != "15" && !othersOpen(o, a); },
         onTheLine(ID_RELEASE), [&](const std::string &o, const std::string &a) { return column("asta", o, a); },
         "15"},
        {"Make Appointment", [&](const std::string &o, const std::string &a) { return column("appo", o, a) == "0"; },
         onTheLine(ID_MAKE_APPOINTMENT),
         [&](const std::string &o, const std::string &a) { return column("appo", o, a); }, "1"},
        {"Remove Appointment", [&](const std::string &o, const std::string &a) { return column("appo", o, a) == "1"; },
         onTheLine(ID_REMOVE_APPOINTMENT),
         [&](const std::string &o, const std::string &a) { return column("appo", o, a); }, "0"},
        {"Make Appointment of the order",
         [&](const std::string &o, const std::string &a) {
             return open(o, a)
                 && Read("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + o + "' AND appo = 0 AND osta <= 15") == "1";
         },
         onTheOrder({ID_MAKE_APPOINTMENT}), [&](const std::string &o, const std::string &) { return order("appo", o); },
         "1"},
        {"Release of the order",
         [&](const std::string &o, const std::string &a) { return open(o, a) && order("osta", o) == "10"; },
         onTheOrder({ID_RELEASE}), [&](const std::string &o, const std::string &) { return order("osta", o); }, "15"},
        {"Interrupt of the order",
         [&](const std::string &o, const std::string &a) { return open(o, a) && order("osta", o) == "15"; },
         onTheOrder({ID_INTERRUPT}), interruption, "1 in the queue"},
        {"Interrupt of the order, then Remove Interruption from the queue",
         [&](const std::string &o, const std::string &a) { return open(o, a) && order("osta", o) == "15"; },
         onTheOrder({ID_INTERRUPT, ID_REMOVE_INTERRUPT}), interruption, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (Frame().m_viewMode != ViewMode::ActivitiesByEngineer) {
            SwitchTo(ViewMode::ActivitiesByEngineer);
            FullLoadDone();
        }
        CopiedLine copied;
        PasteAMovedActivitysCopyOntoAFurtherEngineer(c.wanted, copied);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CompareWithFreshLoad(), "");

        c.act(copied);
        if (HasFatalFailure())
            return;

        EXPECT_EQ(c.stored(copied.orno, copied.acln), c.done) << "the ERP carried the command out";
        EXPECT_EQ(Read("SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.asln),
                  copied.movedStart)
            << "the first engineer's line keeps its times";
        EXPECT_EQ(
            Read("SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.furtherAsln),
            copied.copiedStart)
            << "the further engineer's line keeps the copied times";
        EXPECT_EQ(CompareWithFreshLoad(), "");
    }
}

// Found by a walk on SQLite with the planning method by activity (step 2,330).
TEST_P(WalkFixedCase, AnAppointmentOnACopyPastedAfterItsActivityMovedInTheErpMovesNoLine)
{
    // A line of an activity is copied; the ERP's details screen then moves the activity
    // alone, a day and more later; the copy pasted onto a further engineer keeps the copied
    // bar's own times. Make Appointment (Ctrl+A) on the copy changes no time: both engineers'
    // lines keep their times in the planning tables, the bars stand where the tables hold
    // them, and another board that fetches the change shows them there as well.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    // Appointments of activities are offered under the planning method by activity.
    Doc().m_planningMethod = 5;
    CGanttChart &chart = Gantt();
    const auto lineOf = [&](int bar) {
        return "FROM tssoc206 WHERE orno = '" + Trimmed(chart.GetBlockUser1(bar)) + "' AND acln = "
            + Trimmed(chart.GetBlockUser2(bar));
    };
    // A planned activity without appointment whose only line has no actual times.
    const int copiedBar = CopyBarOnScreen([&](int bar) {
        return AppointableActivity(bar) && Read("SELECT COUNT(*) " + lineOf(bar)) == "1"
            && Read("SELECT COUNT(*) " + lineOf(bar) + " AND astm IS NULL") == "1";
    });
    ASSERT_GE(copiedBar, 0) << "no planned activity with one line on the screen to copy";
    const std::string orno = Trimmed(chart.GetBlockUser1(copiedBar));
    const std::string acln = Trimmed(chart.GetBlockUser2(copiedBar));
    const std::string asln = Trimmed(chart.GetBlockUser4(copiedBar));
    const std::string activity = " FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + acln;
    const auto lineTimes = [&](const std::string &line) {
        const std::string where = " FROM tssoc206 WHERE orno = '" + orno + "' AND asln = " + line;
        return Read("SELECT pstm" + where).substr(0, 19) + " - " + Read("SELECT pftm" + where).substr(0, 19);
    };
    const std::string copiedTimes = lineTimes(asln);

    // The ERP's details screen moves the activity alone, 33 hours later.
    const COleDateTime start = chart.GetBlockStartTime(copiedBar) + COleDateTimeSpan(0, 33, 0, 0);
    const COleDateTime finish = start + COleDateTimeSpan(0, 4, 0, 0);
    ScriptErp("show.activity.details", "edit", "pstm=" + DateText(start) + ";pftm=" + DateText(finish));
    ASSERT_EQ(Driver().FrameMenu(ID_START_ACTIVITY_DETAILS), FrameInputDriver::Pick::Chosen);
    Settle();
    ASSERT_EQ(Read("SELECT pstm" + activity).substr(0, 19), DateText(start)) << "the screen moved the activity";
    EXPECT_EQ(lineTimes(asln), copiedTimes) << "the details' read-back moved the copied line";

    // The copy pasted onto the row of an engineer without a line of the activity.
    std::optional<QPoint> target;
    for (const int row : RowsOnScreen()) {
        const std::string engineer = Trimmed(chart.GetRowUser1(row));
        if (!target && !engineer.empty()
            && Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln + " AND emno = '"
                    + engineer + "'")
                == "0")
            target = FreePointOnRow(row);
    }
    ASSERT_TRUE(target) << "no row of another engineer with free time";
    ClickChart(*target);
    TakeNotes();
    Driver().Keys(QKeySequence("Ctrl+V"));
    Settle();
    ASSERT_NE(TakeNotes().find("Save Activity?\": yes"), std::string::npos) << "the paste was confirmed";
    const std::string further =
        Read("SELECT asln FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln + " AND asln <> " + asln);
    ASSERT_NE(further, "") << "the paste made a further line";
    ASSERT_EQ(lineTimes(further), copiedTimes) << "the copy keeps the copied bar's times";

    // Another board shows the view as it is now, and its planner fetches the changes of the
    // whole planning horizon; the appointment comes a minute later on the walk's clock.
    Fresh().Load(Frame(), Doc());
    Fresh().Frame().GetAvailabilityBar().SetDateRange(Doc().m_settings.pbst, Doc().m_settings.pbet);
    SystemClock::Advance(60);
    const int copyBar = FindBar([&](int bar) {
        return Trimmed(chart.GetBlockUser1(bar)) == orno && Trimmed(chart.GetBlockUser2(bar)) == acln
            && Trimmed(chart.GetBlockUser4(bar)) == further;
    });
    ASSERT_GE(copyBar, 0) << "no bar of the copy";
    Driver().ClickBar(copyBar);
    Driver().Keys(QKeySequence("Ctrl+A"));
    Settle();

    ASSERT_EQ(Read("SELECT appo" + activity), "1") << "the ERP made the appointment";
    EXPECT_EQ(lineTimes(asln), copiedTimes) << "the first engineer's line";
    EXPECT_EQ(lineTimes(further), copiedTimes) << "the further engineer's line";
    // Each bar of the activity, on this board and on the other one after Get Latest Data,
    // stands at its own line's times as stored.
    const auto expectBarsAsStored = [&](CGanttChart &shown, const char *board) {
        int bars = 0;
        for (int bar = 0; bar < shown.GetBlockCount(); ++bar) {
            if (Trimmed(shown.GetBlockUser1(bar)) != orno || Trimmed(shown.GetBlockUser2(bar)) != acln)
                continue;
            ++bars;
            EXPECT_EQ(DateText(shown.GetBlockStartTime(bar)) + " - " + DateText(shown.GetBlockEndTime(bar)),
                      lineTimes(Trimmed(shown.GetBlockUser4(bar))))
                << board << ", the bar of line " << Trimmed(shown.GetBlockUser4(bar));
        }
        EXPECT_EQ(bars, 2) << board;
    };
    expectBarsAsStored(chart, "this board");
    {
        const FreshLoadOracle::KeptSortColumn keptSortColumn;
        Fresh().Frame().UpdateCommandUI();
        Fresh().Frame().RunFrameCommand(ID_GET_LATEST_DATA);
    }
    CServiceActivity fetched;
    fetched.orno = orno.c_str();
    fetched.acln = std::stoi(acln);
    fetched.asln = std::stoi(further);
    ASSERT_TRUE(Fresh().Document().m_chartActivities.FindActivityExact(fetched)) << "the other board lost the copy";
    EXPECT_NE(fetched.appo, 0) << "the other board fetched the appointment";
    expectBarsAsStored(Fresh().Frame().GetChartView()->m_chart, "the other board after Get Latest Data");
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the same walk: the chart's redraw of the lines as stored left out the line the
// command acted on.
TEST_P(WalkFixedCase, TheBarACommandActedOnShowsItsLineAsStored)
{
    // Make Appointment on an activity's bar, while the ERP's read of the activity afterwards
    // hands back its line two hours later than the ERP's tables hold it. The bar stands
    // where the planning tables hold the line, as a load shows it.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    Doc().m_planningMethod = 5;
    CGanttChart &chart = Gantt();
    const int bar = FindBar([&](int each) {
        const std::string line = "FROM tssoc206 WHERE orno = '" + Trimmed(chart.GetBlockUser1(each))
                               + "' AND asln = " + Trimmed(chart.GetBlockUser4(each));
        return Input().BarPoint(each) && AppointableActivity(each)
            && Read("SELECT COUNT(*) " + line + " AND astm IS NULL AND pstm IS NOT NULL") == "1";
    });
    ASSERT_GE(bar, 0) << "no planned activity on the screen";
    CServiceActivity activity;
    chart.GetActivityFromBar(bar, activity);
    const std::string where =
        " FROM tssoc206 WHERE orno = '" + Trimmed(activity.orno) + "' AND asln = " + std::to_string(activity.asln);
    const auto lineTimes = [&] {
        return Read("SELECT pstm" + where).substr(0, 19) + " - " + Read("SELECT pftm" + where).substr(0, 19);
    };
    const std::string stored = lineTimes();
    // The ERP's record of the activity with the appointment made and the line's planned
    // start and finish (fields 34 and 35) two hours later.
    CString text;
    ASSERT_EQ(OwnErpSession().GetFullActivityDetails(activity, &text), CString("0"));
    std::vector<std::string> fields{""};
    for (const char c : std::string(text.TrimRight().Str())) {
        if (c == '\x01')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    ASSERT_EQ(fields.size(), 43u);
    fields[21] = "1";
    for (const std::size_t time : {33u, 34u})
        fields[time] = std::to_string(std::stol(fields[time]) + 7200);
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i)
        record += (i ? "\x01" : "") + fields[i];
    ScriptErp("Get.Full.Activity.Details", "output", "4=" + record);

    Driver().ClickBar(bar);
    Driver().Keys(QKeySequence("Ctrl+A"));
    Settle();

    ASSERT_EQ(Read("SELECT appo FROM tssoc210 WHERE orno = '" + Trimmed(activity.orno) + "' AND acln = "
                   + std::to_string(activity.acln)),
              "1")
        << "the ERP made the appointment";
    const int shown = FindBar([&](int each) {
        return Trimmed(chart.GetBlockUser1(each)) == Trimmed(activity.orno)
            && StringToInt(chart.GetBlockUser4(each)) == activity.asln;
    });
    ASSERT_GE(shown, 0);
    EXPECT_EQ(lineTimes(), stored) << "the appointment moved the line";
    EXPECT_EQ(DateText(chart.GetBlockStartTime(shown)) + " - " + DateText(chart.GetBlockEndTime(shown)), stored)
        << "the bar stands where the tables hold its line";
    EXPECT_EQ(CompareWithFreshLoad(), "");
}
