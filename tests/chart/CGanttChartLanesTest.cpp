#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/COverlapSlotList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "res/Resource.h"
#include "tests/support/LanguageStrings.h"

#include <string>
#include <vector>

namespace {

class ChartLanesTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        for (const char *code : {"E1", "E2"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            chart.AddEngineerRow(engineer);
        }
    }

    int Bar(int row, const char *number, int from, int to)
    {
        CServiceOrder order;
        order.orno = number;
        order.osta = 10;
        order.pstm = Hour(from);
        order.pftm = Hour(to);
        chart.AddOrderBarToRow(row, order);
        return chart.m_currentBar;
    }

    void ExpectLane(int bar, int height, int offset)
    {
        const GanttStyle &style = StyleOf(bar);
        EXPECT_EQ(height, style.height) << "bar " << bar;
        EXPECT_EQ(offset, style.offset) << "bar " << bar;
        EXPECT_EQ(height, style.startSymbol.height);
        EXPECT_EQ(offset, style.startSymbol.offset);
        EXPECT_EQ(height, style.endSymbol.height);
        EXPECT_EQ(offset, style.endSymbol.offset);
    }

    void LayOut(bool force)
    {
        COverlapSlotList slotList;
        CGanttChart::BuildSlotList(chart.GetRowBarTimes(0), slotList);
        chart.ApplyLanes(slotList, force);
    }
};

TEST_F(ChartLanesTest, BarsOverlapHalfOpen)
{
    struct Case
    {
        int aFrom, aTo, bFrom, bTo;
        bool overlap;
    } cases[] = {{8, 10, 10, 12, false}, {10, 12, 8, 10, false}, {8, 10, 8, 9, true}, {8, 12, 9, 10, true},
                 {9, 10, 8, 12, true},   {8, 8, 8, 9, false},    {8, 9, 8, 8, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.overlap, CGanttChart::BarsOverlap(Hour(c.aFrom), Hour(c.aTo), Hour(c.bFrom), Hour(c.bTo)))
            << c.aFrom << "-" << c.aTo << " " << c.bFrom << "-" << c.bTo;
    }
    EXPECT_TRUE(CGanttChart::BarsOverlap(Hour(8), Hour(12), Hour(9), Hour(9, 30)));
}

// A [0,10), B [5,15), C [12,20): three lanes for all three and levels 0, 1, 2 whatever the
// order the bars were added in; D [25,30) overlaps nothing.
TEST_F(ChartLanesTest, LanesOfTheStackedExampleInEitherOrder)
{
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "in order");
        Reset(ViewMode::OrdersByEngineer);
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        int a, b, c;
        if (reverse) {
            c = Bar(0, "C", 12, 20);
            b = Bar(0, "B", 5, 15);
            a = Bar(0, "A", 0, 10);
        } else {
            a = Bar(0, "A", 0, 10);
            b = Bar(0, "B", 5, 15);
            c = Bar(0, "C", 12, 20);
        }
        const int d = Bar(0, "D", 25, 30);
        chart.SetStyleBarHeight(chart.GetBlockStyle(d), 33);
        LayOut(false);
        ExpectLane(a, 20, 20);
        ExpectLane(b, 20, 40);
        ExpectLane(c, 20, 60);
        EXPECT_EQ(33, StyleOf(d).height); // count 0 without force: untouched
        LayOut(true);
        ExpectLane(d, 60, 20);
    }
}

// The bars of a group of bars that overlap one another, directly or through others, stand
// in lanes of one height, and two bars that overlap lie apart, whichever came first.
TEST_F(ChartLanesTest, BarsThatOverlapLieApartInLanesOfOneHeight)
{
    struct Lane
    {
        int from, to, height, offset;
    };
    struct Case
    {
        const char *what;
        std::vector<Lane> bars;
    };
    const Case cases[] = {
        {"a long bar with two bars under its tail",
         {{0, 10, 20, 20}, {5, 30, 20, 40}, {12, 20, 20, 60}, {22, 28, 20, 60}}},
        {"a chain of four", {{0, 2, 15, 20}, {1, 3, 15, 35}, {2, 4, 15, 50}, {3, 5, 15, 65}}},
        {"two bars inside a long one", {{0, 24, 30, 20}, {1, 3, 30, 50}, {4, 6, 30, 50}}},
        {"a lone bar beside a pair", {{0, 4, 30, 20}, {2, 6, 30, 50}, {8, 9, 60, 20}}},
    };
    for (const Case &c : cases) {
        for (bool reverse : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (reverse ? ", added last first" : ""));
            Reset(ViewMode::OrdersByEngineer);
            CServiceEmployee engineer;
            engineer.emno = "E1";
            chart.AddEngineerRow(engineer);
            std::vector<int> bars(c.bars.size());
            for (std::size_t n = 0; n < c.bars.size(); ++n) {
                const std::size_t i = reverse ? c.bars.size() - 1 - n : n;
                bars[i] = Bar(0, std::string(1, static_cast<char>('A' + i)).c_str(), c.bars[i].from, c.bars[i].to);
            }
            for (std::size_t i = 0; i < c.bars.size(); ++i)
                ExpectLane(bars[i], c.bars[i].height, c.bars[i].offset);
            for (std::size_t a = 0; a < c.bars.size(); ++a) {
                for (std::size_t b = a + 1; b < c.bars.size(); ++b) {
                    if (!(c.bars[a].from < c.bars[b].to && c.bars[b].from < c.bars[a].to))
                        continue;
                    const GanttStyle &sa = StyleOf(bars[a]);
                    const GanttStyle &sb = StyleOf(bars[b]);
                    EXPECT_TRUE(sa.offset + sa.height <= sb.offset || sb.offset + sb.height <= sa.offset)
                        << "bars " << a << " and " << b << " cross";
                }
            }
        }
    }
}

TEST_F(ChartLanesTest, RelayoutAfterAMoveRestoresFullHeight)
{
    const int a = Bar(0, "A", 8, 10);
    const int b = Bar(0, "B", 9, 11);
    const int c = Bar(1, "C", 8, 9);
    LayOut(true);
    ExpectLane(a, 30, 20);
    ExpectLane(b, 30, 50);
    // B moves to row 1, after C: both rows are laid out again.
    chart.SetBlockRow(b, 1);
    chart.SetBlockStart(b, ChartDateText::ToText(Hour(9)));
    EXPECT_EQ(1, chart.RelayoutRowLanes(0, "", "", 1, Hour(9), Hour(11)));
    ExpectLane(a, 60, 20);
    ExpectLane(b, 60, 20);
    ExpectLane(c, 60, 20);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

// Whatever brings bars onto a row and in whatever order, the row's lanes follow from its
// bars alone, as soon as redraw is on; a row of several lanes grows so that its thinnest
// lane keeps 10 units, and its text keeps its size.
TEST_F(ChartLanesTest, ARowsLanesFollowItsBarsAlone)
{
    struct Lanes
    {
        int a, b, rowHeight, fontSize;
    };
    auto lanesOf = [&](int a, int b) {
        return Lanes{StyleOf(a).offset, StyleOf(b).offset, chart.GetRowLineHeight(0), Model().row(0).fontSize};
    };
    // A and B share their times: the tie goes by the order numbers, not by which came first.
    int a = Bar(0, "A", 8, 10);
    int b = Bar(0, "B", 8, 10);
    const Lanes added = lanesOf(a, b);
    EXPECT_EQ(30, StyleOf(a).height);
    EXPECT_EQ(30, StyleOf(b).height);
    EXPECT_EQ(20, added.a);
    EXPECT_EQ(50, added.b);
    EXPECT_EQ(34, added.rowHeight);
    EXPECT_EQ(53, added.fontSize);

    Reset(ViewMode::OrdersByEngineer);
    for (const char *code : {"E1", "E2"}) {
        CServiceEmployee engineer;
        engineer.emno = code;
        chart.AddEngineerRow(engineer);
    }
    chart.SetAutoRedraw(false);
    b = Bar(0, "B", 8, 10);
    a = Bar(1, "A", 8, 10);
    chart.SetBlockRow(a, 0); // a move onto the row, while redraw is off
    EXPECT_EQ(60, StyleOf(b).height) << "laid out when redraw is on again";
    chart.SetAutoRedraw(true);
    const Lanes moved = lanesOf(a, b);
    EXPECT_EQ(added.a, moved.a);
    EXPECT_EQ(added.b, moved.b);
    EXPECT_EQ(added.rowHeight, moved.rowHeight);

    // B leaves: A has the row to itself again, at the normal height.
    chart.RemoveBar(b);
    a = chart.FindBarOnRow(0, [] { CServiceOrder o; o.orno = "A"; return o; }());
    ASSERT_GE(a, 0);
    ExpectLane(a, 60, 20);
    EXPECT_EQ(20, chart.GetRowLineHeight(0));
    EXPECT_EQ(90, Model().row(0).fontSize);
}

TEST_F(ChartLanesTest, OverlapTextNamesTheFirstOverlappingBar)
{
    const int a = Bar(0, "1234", 8, 10);
    Bar(0, "5678", 12, 13);
    const int c = Bar(0, "9999", 9, 12);
    CString text = "unchanged";
    EXPECT_TRUE(chart.GetOverlapText(c, text));
    EXPECT_EQ("Overlapped with  1234", text);
    const int d = Bar(1, "4321", 8, 10);
    text = "unchanged";
    EXPECT_FALSE(chart.GetOverlapText(d, text));
    EXPECT_EQ("unchanged", text);
    (void)a;
    // The words are the language's, as its language library gives them.
    {
        const LanguageStringsScope german({{IDS_OVERLAPPED_WITH, "Überlappt mit"}});
        EXPECT_TRUE(chart.GetOverlapText(c, text));
    }
    EXPECT_EQ("Überlappt mit 1234", text);
}

TEST_F(ChartLanesTest, FindsOnARowAndTwinsAcrossTheChart)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    Reset(ViewMode::ActivitiesByEngineer);
    for (const char *code : {"E1", "E2"}) {
        CServiceEmployee engineer;
        engineer.emno = code;
        chart.AddEngineerRow(engineer);
    }
    CServiceActivity activity;
    activity.orno = "O1  ";
    activity.acln = 10;
    activity.asln = 1;
    activity.asta = 10;
    activity.pstm = Hour(8);
    activity.pftm = Hour(9);
    chart.AddActivityBarToRow(0, activity);
    activity.asln = 2;
    chart.AddActivityBarToRow(1, activity);
    activity.asln = 1;
    chart.AddActivityBarToRow(1, activity);

    CServiceActivity probe = activity;
    probe.orno = "O1";
    probe.asln = 2;
    EXPECT_EQ(-1, chart.FindActivityBarOnRow(0, probe)); // another assignment line
    EXPECT_EQ(1, chart.FindActivityBarOnRow(1, probe));
    EXPECT_EQ(1, chart.FindActivityTwins(0, probe)); // only bar 2 has assignment line "1"
    EXPECT_EQ(2, chart.GetTwinBar(0));
    EXPECT_EQ(-1, chart.GetTwinBar(1));
    CServiceOrder order;
    order.orno = "O1";
    EXPECT_EQ(0, chart.FindBarOnRow(0, order));
    EXPECT_EQ(2, chart.FindOrderTwins(0, order));
    frame.viewMode = ViewMode::ActivitiesByObject;
    EXPECT_EQ(0, chart.FindActivityBarOnRow(0, probe)); // Activities by Object: line ignored
    EXPECT_TRUE(chart.RowHasActivity(1, probe));
    probe.acln = 11;
    EXPECT_FALSE(chart.RowHasActivity(1, probe));
}

// The twin list grows with the bars found; reading past its end gives -1.
TEST_F(ChartLanesTest, TwinSearchRecordsEveryTwin)
{
    chart.SetAutoRedraw(false);
    for (int i = 0; i < 310; ++i)
        Bar(i % 2, "O1", 8, 9);
    chart.SetAutoRedraw(true);
    CServiceOrder order;
    order.orno = "O1";
    EXPECT_EQ(309, chart.FindOrderTwins(0, order));
    EXPECT_EQ(1, chart.GetTwinBar(0));
    EXPECT_EQ(301, chart.GetTwinBar(300));
    EXPECT_EQ(309, chart.GetTwinBar(308));
    EXPECT_EQ(-1, chart.GetTwinBar(309));
    EXPECT_TRUE(chart.RowHasOrder(1, [] { CServiceOrder o; o.orno = "O1"; return o; }()));
}

TEST_F(ChartLanesTest, ChecksCompareThePlannedTimesWithTheWindow)
{
    struct Case
    {
        COleDateTime start, finish, earliest, latest;
        int result;
    } cases[] = {
        {Hour(8), Hour(10), Hour(8), Hour(10), 0},
        {Hour(8) - COleDateTimeSpan(0, 0, 0, 1), Hour(10), Hour(8), Hour(10), 1},
        {Hour(8), Hour(10) + COleDateTimeSpan(0, 0, 0, 1), Hour(8), Hour(10), 2},
        {Hour(7), Hour(11), Hour(8), Hour(10), 1},
        {Hour(7), Hour(11), COleDateTime::Null(), Hour(10), 2},
        {Hour(7), Hour(11), COleDateTime::Null(), COleDateTime::Null(), 0},
    };
    for (const Case &c : cases) {
        CServiceOrder order;
        order.pstm = c.start;
        order.pftm = c.finish;
        order.estm = c.earliest;
        order.lftm = c.latest;
        EXPECT_EQ(c.result, chart.CheckOrderWindow(order));
        CSpcPlan plan;
        plan.psct = c.start;
        plan.pfct = c.finish;
        plan.esct = c.earliest;
        plan.lfct = c.latest;
        EXPECT_EQ(c.result, chart.CheckPlannedWindow(plan));
        CServiceActivity activity;
        activity.pstm = c.start;
        activity.pftm = c.finish;
        activity.estm = c.earliest;
        activity.lftm = c.latest;
        frame.viewMode = ViewMode::ActivitiesByEngineer;
        EXPECT_EQ(c.result, chart.CheckActivityWindow(activity));
        // Activities by Object tests the activity's own times.
        frame.viewMode = ViewMode::ActivitiesByObject;
        activity.activityPstm = Hour(8);
        activity.activityPftm = Hour(8);
        EXPECT_EQ(c.earliest.IsValid() && Hour(8) < c.earliest ? 1 : 0, chart.CheckActivityWindow(activity));
    }
}

} // namespace
