#include "platform/gantt/GanttCallError.h"
#include "platform/gantt/GanttModel.h"

#include <gtest/gtest.h>

namespace {

constexpr GanttTime hour = 3600;

// Rows 0..rows-1; bar i lies on row rowOf[i] from hour i to hour i + 1.
GanttModel modelWithBars(int rows, const std::vector<int> &rowOf)
{
    GanttModel model;
    model.setRowCount(rows);
    model.setBarCount(static_cast<int>(rowOf.size()));
    for (int bar = 0; bar < static_cast<int>(rowOf.size()); ++bar)
        model.setBarData(bar, rowOf[static_cast<size_t>(bar)], bar * hour, (bar + 1) * hour, {}, 2, bar,
                         {QString::number(bar), {}, {}, {}});
    return model;
}

std::vector<int> walk(const GanttModel &model, int row)
{
    std::vector<int> bars;
    for (int bar = model.nextBarOfRow(-1, row); bar != -1; bar = model.nextBarOfRow(bar, row))
        bars.push_back(bar);
    return bars;
}

} // namespace

TEST(GanttModel, WalkingARowWithoutBarsEndsAtOnce)
{
    const GanttModel model = modelWithBars(3, {0, 2, 0});
    EXPECT_EQ(model.nextBarOfRow(-1, 1), -1);
    EXPECT_EQ(model.nextBarOfRow(-1, -1), -1);
    EXPECT_EQ(walk(model, 0), (std::vector<int>{0, 2}));
}

TEST(GanttModel, DeletingABarRenumbersTheLaterBarsAndKeepsRowOrder)
{
    GanttModel model = modelWithBars(2, {0, 1, 0, 1, 0});
    model.deleteBar(1);
    EXPECT_EQ(model.barCount(), 4);
    // The bar that had index 2 now has index 1.
    EXPECT_EQ(model.bar(1).user[0], QStringLiteral("2"));
    EXPECT_EQ(walk(model, 0), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(walk(model, 1), (std::vector<int>{2}));
    // The per-row time lookup follows the renumbering too.
    std::vector<int> found;
    model.barsInSpan(1, 3 * hour, 3 * hour + 1, found);
    EXPECT_EQ(found, (std::vector<int>{2}));
}

// Several bars in one call end as deleting them one by one from the highest down; a
// call with a bad index changes nothing.
TEST(GanttModel, DeletingSeveralBarsAtOnceEqualsOneByOne)
{
    GanttModel batch = modelWithBars(2, {0, 1, 0, 1, 0, 0, 1});
    GanttModel single = modelWithBars(2, {0, 1, 0, 1, 0, 0, 1});
    batch.deleteBars({1, 2, 5});
    for (int bar : {5, 2, 1})
        single.deleteBar(bar);
    ASSERT_EQ(batch.barCount(), 4);
    ASSERT_EQ(single.barCount(), 4);
    for (int bar = 0; bar < 4; ++bar)
        EXPECT_EQ(batch.bar(bar).user[0], single.bar(bar).user[0]) << "bar " << bar;
    EXPECT_EQ(batch.bar(1).user[0], QStringLiteral("3"));
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(walk(batch, row), walk(single, row)) << "row " << row;
    std::vector<int> found;
    batch.barsInSpan(1, 6 * hour, 6 * hour + 1, found);
    EXPECT_EQ(found, (std::vector<int>{3}));

    for (const std::vector<int> &bad : {std::vector<int>{0, 4}, {2, 1}, {1, 1}, {-1}}) {
        EXPECT_THROW(batch.deleteBars(bad), GanttCallError);
        EXPECT_EQ(batch.barCount(), 4);
    }
}

TEST(GanttModel, MovingABarBetweenRowsKeepsIndexOrder)
{
    GanttModel model = modelWithBars(2, {0, 0, 1, 1});
    model.setBarRow(0, 1);
    EXPECT_EQ(walk(model, 0), (std::vector<int>{1}));
    EXPECT_EQ(walk(model, 1), (std::vector<int>{0, 2, 3}));
}

TEST(GanttModel, SpanLookupFindsLongAndShortBarsInIndexOrder)
{
    GanttModel model;
    model.setRowCount(1);
    model.setBarCount(3);
    model.setBarData(0, 0, 0, 100 * hour, {}, 2, 0, {});        // long, starts early
    model.setBarData(1, 0, 50 * hour, 50 * hour, {}, 2, 1, {}); // no length
    model.setBarData(2, 0, 49 * hour, 51 * hour, {}, 2, 2, {});
    std::vector<int> found;
    model.barsInSpan(0, 50 * hour, 50 * hour, found);
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2}));
    model.barsInSpan(0, 101 * hour, 200 * hour, found);
    EXPECT_TRUE(found.empty());
}

TEST(GanttModel, AppendedBarIsEmptyUntilItsDataIsSet)
{
    GanttModel model = modelWithBars(1, {0});
    model.setBarCount(2);
    EXPECT_EQ(model.bar(1).row, -1);
    EXPECT_FALSE(model.bar(1).hasDates());
    EXPECT_EQ(walk(model, 0), (std::vector<int>{0}));
    std::vector<int> found;
    model.barsInSpan(0, 0, 1000 * hour, found);
    EXPECT_EQ(found, (std::vector<int>{0}));
}

TEST(GanttModel, RejectedCallsThrowAndChangeNothing)
{
    GanttModel model = modelWithBars(2, {0});
    EXPECT_THROW(model.setBarData(1, 0, 0, 1, {}, 2, 0, {}), GanttCallError);
    EXPECT_THROW(model.setBarData(0, 2, 5, 6, {}, 2, 0, {}), GanttCallError);
    EXPECT_EQ(model.bar(0).row, 0);
    EXPECT_EQ(model.bar(0).start, 0);
    EXPECT_THROW(model.setBarRow(0, -1), GanttCallError);
    EXPECT_THROW(model.deleteBar(1), GanttCallError);
    EXPECT_THROW(model.nextBarOfRow(-1, 2), GanttCallError);
    EXPECT_THROW(model.style(2), GanttCallError);
    EXPECT_THROW(model.addCalendarBlock(5, {}), GanttCallError);
    EXPECT_THROW(model.setRowCount(-1), GanttCallError);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.barCount(), 1);
}

TEST(GanttModel, MoreThan32767StylesAreKeptAndReadBack)
{
    GanttModel model;
    const int count = 40000;
    model.setStyleCount(count);
    for (int style = 2; style < count; ++style)
        model.editStyle(style, [style](GanttStyle &s) { s.color = static_cast<GanttColor>(style); });
    EXPECT_EQ(model.styleCount(), count);
    for (int style : {2, 32766, 32767, 32768, 39999})
        EXPECT_EQ(model.style(style).color, static_cast<GanttColor>(style)) << style;

    model.setRowCount(1);
    model.setBarCount(1);
    model.setBarData(0, 0, 0, hour, {}, 39999, 0, {});
    EXPECT_EQ(model.bar(0).style, 39999);
    EXPECT_EQ(model.drawingStyle(model.bar(0)).color, 39999u);
}

TEST(GanttModel, StyleBeyondTheCountDrawsWithStyleOne)
{
    GanttModel model = modelWithBars(1, {0});
    model.editStyle(1, [](GanttStyle &s) { s.color = 0x123456; });
    model.setBarData(0, 0, 0, hour, {}, 7, 0, {});
    EXPECT_EQ(model.drawingStyle(model.bar(0)).color, 0x123456u);
}

TEST(GanttModel, TextsKeepTrailingBlanks)
{
    GanttModel model = modelWithBars(1, {0});
    GanttRow row;
    row.name = QStringLiteral("Smith  ");
    row.user[0] = QStringLiteral(" E01 ");
    model.setRowData(0, row);
    model.setBarData(0, 0, 0, hour, {}, 2, 0, {QStringLiteral("1234   "), {}, {}, {}});
    EXPECT_EQ(model.row(0).name, QStringLiteral("Smith  "));
    EXPECT_EQ(model.row(0).user[0], QStringLiteral(" E01 "));
    EXPECT_EQ(model.bar(0).user[0], QStringLiteral("1234   "));
}

// A row is listed once for every change of its bars (joined, left, moved in time) since the
// last take; style and row changes list nothing.
TEST(GanttModel, RowsWhoseBarsChangedAreListedOnceUntilTaken)
{
    GanttModel model = modelWithBars(4, {0, 1, 1});
    EXPECT_EQ(model.takeRowsWithChangedBars(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(model.hasRowsWithChangedBars());
    model.setStyleCount(3);
    model.setRowLineHeight(2, 40);
    EXPECT_FALSE(model.hasRowsWithChangedBars());
    model.setBarEnd(1, 9 * hour);
    model.setBarRow(2, 3);
    model.setBarStart(1, 0);
    EXPECT_EQ(model.takeRowsWithChangedBars(), (std::vector<int>{1, 3}));
    model.deleteBar(0);
    model.clearBars();
    EXPECT_EQ(model.takeRowsWithChangedBars(), (std::vector<int>{0, 1, 3}));
    model.setBarCount(1);
    model.setBarData(0, 2, 0, hour, {}, 2, 0, {});
    model.setRowCount(2);
    EXPECT_TRUE(model.takeRowsWithChangedBars().empty()) << "a row taken away is not told";
}
