// The bars of the order-progress dialog: the larger figure fills its bar, the smaller
// shows its share of it, truncated.

#include "dialogs/COrderProgressDlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(OrderProgressBars, ScaleAgainstEachOther)
{
    struct Case
    {
        double planned;
        double actual;
        COrderProgressDlg::BarPositions bars;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {4, 8, {50, 100}},   {8, 3, {100, 37}},  {0, 0, {0, 0}},     {3, 3, {100, 100}},
        {0, 5, {0, 100}},    {2.5, 4, {62, 100}}, {1, 3, {33, 100}},  {-1, 2, {0, 100}},
        {nan, 2, {0, 0}},    {2, inf, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(COrderProgressDlg::ScaleBars(c.planned, c.actual), c.bars) << c.planned << " " << c.actual;
}

} // namespace
