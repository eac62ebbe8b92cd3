// Faults the random walks found in the assignment lines of an activity (a copy of one pasted
// onto a further engineer, the commands on a line), each kept as the smallest case of real
// input that shows it, held against a fresh load and the ERP's rows as the walk holds the
// board. (The engines are instantiated with the other fixed cases.)

#include "WalkFixedCase.h"

#include "model/ViewMode.h"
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
    EXPECT_EQ(Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + copied.orno + "' AND acln = " + copied.acln
                   + " AND pstm = '" + copied.copiedStart + "'"),
              "1")
        << "the further engineer's line at the copied times";
    EXPECT_EQ(Read("SELECT pstm FROM tssoc206 WHERE orno = '" + copied.orno + "' AND asln = " + copied.asln),
              copied.movedStart);
    EXPECT_EQ(CompareWithFreshLoad(), "");
}

// Found by the walk of seed 9304 on SQLite (step 2671); the appointments shared the fault.
TEST_P(WalkFixedCase, AnItemCommandOnOneLineShowsTheFurtherEngineersLineAsStored)
{
    // After the copy of a moved activity was pasted onto a further engineer, the two lines
    // stand at different times. An item command from the frame's menu on the first line
    // stores the ERP's answer, which writes the activity again and gives every line of it
    // the activity's planned times: the further engineer's bar shows them, as a load does.
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    // Appointments of activities are offered under the planning method by activity.
    Doc().m_planningMethod = 5;
    using Test = std::function<bool(const std::string &orno, const std::string &acln)>;
    const auto column = [&](const char *name, const std::string &orno, const std::string &acln) {
        return Read(std::string("SELECT ") + name + " FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + acln);
    };
    const auto othersOpen = [&](const std::string &orno, const std::string &acln) {
        return Read("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND acln <> " + acln + " AND asta < 15")
            != "0";
    };
    struct Case
    {
        const char *name;
        int command;
        Test wanted;
    };
    const std::vector<Case> cases = {
        {"Release while other activities of the order stay open", ID_RELEASE,
         [&](const std::string &o, const std::string &a) { return column("asta", o, a) != "15" && othersOpen(o, a); }},
        {"Release of the order's last open activity", ID_RELEASE,
         [&](const std::string &o, const std::string &a) { return column("asta", o, a) != "15" && !othersOpen(o, a); }},
        {"Make Appointment", ID_MAKE_APPOINTMENT,
         [&](const std::string &o, const std::string &a) { return column("appo", o, a) == "0"; }},
        {"Remove Appointment", ID_REMOVE_APPOINTMENT,
         [&](const std::string &o, const std::string &a) { return column("appo", o, a) == "1"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopiedLine copied;
        PasteAMovedActivitysCopyOntoAFurtherEngineer(c.wanted, copied);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CompareWithFreshLoad(), "");
        const int bar = FindBar([&](int each) {
            return Trimmed(Gantt().GetBlockUser1(each)) == copied.orno
                && Trimmed(Gantt().GetBlockUser2(each)) == copied.acln
                && Trimmed(Gantt().GetBlockUser4(each)) == copied.asln;
        });
        ASSERT_GE(bar, 0);
        const std::string before = column("asta", copied.orno, copied.acln) + column("appo", copied.orno, copied.acln);
        Driver().ClickBar(bar);
        ASSERT_EQ(Driver().FrameMenu(c.command), FrameInputDriver::Pick::Chosen);
        Settle();

        EXPECT_NE(column("asta", copied.orno, copied.acln) + column("appo", copied.orno, copied.acln), before)
            << "the ERP carried the command out";
        EXPECT_EQ(Read("SELECT COUNT(DISTINCT pstm) FROM tssoc206 WHERE orno = '" + copied.orno
                       + "' AND acln = " + copied.acln),
                  "1")
            << "the lines at the activity's times";
        EXPECT_EQ(CompareWithFreshLoad(), "");
    }
}

