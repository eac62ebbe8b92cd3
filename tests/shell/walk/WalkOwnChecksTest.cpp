// The walk's own judgement, held to what the board and the ERP do: each case sends one action
// as the walk sends it and judges it as the walk does, or reads the screen as the walk does,
// where the walk once judged a sound board wrong or let a wrong one pass. (The engines are
// instantiated with the other fixed cases.)

#include "WalkFixedCase.h"

#include "WalkActions.h"
#include "WalkCaptions.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QTest>
#include <gtest/gtest-spi.h>

#include <string>

namespace {

// The walk's action of the kind, as the table sends it.
std::function<bool(WalkBoard &board)> ActionOf(const std::string &kind)
{
    for (const WalkAction &action : WalkActions::All()) {
        if (kind == action.kind)
            return action.send;
    }
    ADD_FAILURE() << "no walk action " << kind;
    return [](WalkBoard &) { return false; };
}

} // namespace

// A cut order pasted onto its own row is planned from the time clicked for the span the cut
// took along, whatever length it has now: the board sends that finish and the ERP keeps it.
TEST_P(WalkFixedCase, AnOrderPastedOntoItsOwnRowIsHeldToTheSpanItWasCutWith)
{
    GiveTheChartRoom();
    SwitchTo(ViewMode::OrdersByConfiguration);
    FullLoadDone();
    const int bar = VisibleBar([](const CServiceOrder &order) {
        return order.osta == 10 && !order.blyn && !order.ityn && order.pstm.IsValid() && order.pftm.IsValid();
    });
    ASSERT_GE(bar, 0) << "no planned order on the screen";
    const std::string orno = BarOrder(bar);
    Driver().ClickBar(bar);
    Driver().Keys(QKeySequence("Ctrl+X"));
    ASSERT_TRUE(Frame().GetClipboardFile().has_value()) << "the bar was cut";
    const std::string where = " FROM tssoc200 WHERE orno = '" + orno + "'";
    const double cutSpan = Seconds(Read("SELECT pftm" + where)) - Seconds(Read("SELECT pstm" + where));
    // Another party makes the order two hours longer before the paste.
    Execute("UPDATE tssoc200 SET pftm = '" + TimeText(Seconds(Read("SELECT pftm" + where)) + 7200) + "' WHERE orno = '"
            + orno + "'");
    OrdersChangedElsewhere().insert(orno);

    Steering own;
    own.way = 5; // a click at a free time of its row, then Ctrl+V
    const WalkStep step = Step(ActionOf("paste"), "paste", own);

    ASSERT_TRUE(step.sent);
    ASSERT_NE(step.notes.find("Save Order?\": yes"), std::string::npos) << step.notes;
    EXPECT_EQ(Seconds(Read("SELECT pftm" + where)) - Seconds(Read("SELECT pstm" + where)), cutSpan)
        << "the ERP keeps the span the paste sent";
    EXPECT_EQ(step.Text(), "done (" + step.notes + ")");
}

// A move of the bar of an engineer's second line of an activity (the ERP gave him the
// activity twice) moves that line: the walk holds the bar's own line to the time it went to,
// not his first line.
TEST_P(WalkFixedCase, ABarOfAnEngineersSecondLineOfAnActivityIsHeldToItsOwnLineWhenMoved)
{
    GiveTheChartRoom();
    SwitchTo(ViewMode::ActivitiesByEngineer);
    Driver().Keys(QKeySequence("Ctrl+M"));
    CGanttChart &chart = Gantt();
    // A planned activity of an order neither blocked nor interrupted, with one line.
    const int first = FindBar([&](int bar) {
        const std::string orno = Trimmed(chart.GetBlockUser1(bar));
        const std::string acln = Trimmed(chart.GetBlockUser2(bar));
        return Input().BarPoint(bar)
            && Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = '" + orno
                    + "' AND a.acln = " + acln + " AND a.asta IN (5, 10) AND o.blyn = 0 AND o.ityn = 0")
                   == "1"
            && Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln) == "1";
    });
    ASSERT_GE(first, 0) << "no planned activity with one line on the screen";
    const std::string orno = Trimmed(chart.GetBlockUser1(first));
    const int acln = std::stoi(Trimmed(chart.GetBlockUser2(first)));
    const std::string line = " FROM tssoc206 WHERE orno = '" + orno + "' AND asln = " + Trimmed(chart.GetBlockUser4(first));
    // His second line of the activity, a day later, as long as the first.
    const int second = std::stoi(Read("SELECT MAX(asln) FROM tssoc206 WHERE orno = '" + orno + "'")) + 1;
    Execute("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) SELECT orno, " + std::to_string(second)
            + ", acln, emno, '" + TimeText(Seconds(Read("SELECT pstm" + line)) + 86400) + "', '"
            + TimeText(Seconds(Read("SELECT pftm" + line)) + 86400) + "'" + line);
    SwitchTo(ViewMode::ActivitiesByEngineer);
    FullLoadDone();

    Steering onTheSecond;
    onTheSecond.aim = [orno, acln, second](WalkBoard &, const WalkItem &item) {
        return item.orno == orno && item.acln == acln && item.asln == second;
    };
    const std::string firstStart = Read("SELECT pstm" + line);
    const WalkStep step = Step(ActionOf("move a bar in time"), "move a bar in time", onTheSecond);

    ASSERT_TRUE(step.sent) << "the second line's bar is not on the screen";
    ASSERT_NE(step.notes.find("Save Activity?\": yes"), std::string::npos) << step.notes;
    EXPECT_EQ(Read("SELECT pstm" + line), firstStart) << "his first line stays";
    EXPECT_EQ(step.Text(), "done (" + step.notes + ")");
}

// The timescale's captions are read with the weeks the ERP numbers, not with what the control
// was handed: a board whose document took the ERP's first day of the week or its rule of week
// 1 wrong shows weeks the check reports.
TEST_P(WalkFixedCase, TheTimescaleIsReadWithTheErpsWeeksNotTheControls)
{
    struct Case
    {
        const char *what;
        int firstDay, rule; // as the document holds them (the ERP: Monday, the first whole week)
        const char *timescale;
        const char *reported;
    };
    const Case cases[] = {
        {"the rule of week 1", 2, 2, "Ctrl+W", "(the week that begins there reads \"Week 53 - 24\")"},
        {"the first day of the week", 1, 3, "Ctrl+M", "where no week captioned so begins"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Doc().m_weekStartDay = c.firstDay;
        Doc().m_weekStartRule = c.rule;
        SwitchTo(ViewMode::OrdersByEngineer);
        FullLoadDone();
        Driver().Keys(QKeySequence(c.timescale));
        ::testing::TestPartResultArray reported;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
            WalkCaptions::Check(*this, std::string("the keys ") + c.timescale);
        }
        ASSERT_EQ(reported.size(), 1) << "the check reported nothing";
        EXPECT_NE(std::string(reported.GetTestPartResult(0).message()).find(c.reported), std::string::npos)
            << reported.GetTestPartResult(0).message();
    }
}
