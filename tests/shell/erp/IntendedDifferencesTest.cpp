// The named differences are set aside one rule after another: a rule that reads what the
// board's lists hold must see them before another rule takes them away.

#include "IntendedDifferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Line = BoardPicture::Line;

Line OrderLine(const std::string &text, std::vector<Line::Field> fields = {})
{
    Line line("SO1", text);
    line.record = "SO1";
    line.fields = std::move(fields);
    return line;
}

} // namespace

// Found by the walk of seed 9401 on PostgreSQL (step 19,043): the assistant had proposed the
// order (its lists are set aside), then the planner pasted it to a start before the horizon.
// The board keeps its bar (at the order's actual times, inside the horizon); a fresh load
// reads the horizon's days only and shows nothing of it.
TEST(IntendedDifferencesTest, AStartPlacedOutsideTheHorizonIsSeenAlsoWhenTheAssistantsListsAreSetAside)
{
    BoardPicture board;
    BoardPicture fresh;
    board.bars.push_back(OrderLine("bar on E1 | SO1 | 12/10/2026 12:55:00 - 12/11/2026 12:05:00"));
    board.lists.push_back(OrderLine("chart order SO1: pstm=2026-11-16 09:00:00", {{"pstm", "2026-11-16 09:00:00"}}));
    IntendedDifferences::Context context;
    context.movedByAssistant = {"SO1"};
    context.horizonFrom = "2026-12-01";
    context.horizonTo = "2026-12-31";

    const std::vector<std::string> setAside = IntendedDifferences::SetAside(context, board, fresh);

    EXPECT_TRUE(board.bars.empty());
    EXPECT_TRUE(board.lists.empty());
    EXPECT_NE(std::find(setAside.begin(), setAside.end(), "placed outside the planning horizon"), setAside.end());
}
