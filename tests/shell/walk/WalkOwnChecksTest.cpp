// The walk's own judgement of an action, held to what the board and the ERP do: each case
// sends one action as the walk sends it and judges it as the walk does, where the walk once
// judged a sound action wrong. (The engines are instantiated with the other fixed cases.)

#include "WalkFixedCase.h"

#include "WalkActions.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QTest>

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
