#include "ChartTestSupport.h"

#include "chart/IChartView.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <vector>

namespace {

std::vector<int> Entries(CIntList &list)
{
    std::vector<int> entries;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        entries.push_back(list.GetNext(pos));
    return entries;
}

class RecordingView : public IChartView
{
public:
    void BarsRemoved(const std::vector<int> &, int bar) override { selections.push_back(bar); }
    void ShowItemAfterLoad(const CString &order, const CString &line) override
    {
        shown.push_back(order.Str() + "|" + line.Str());
    }
    std::vector<int> selections;
    std::vector<std::string> shown;
};

class ChartFlashingTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        chart.SetView(&view);
    }

    // An order whose planned start lies startMinutes from now (the fixed clock).
    int OrderBar(const CString &number, int status, int startMinutes, int lengthMinutes = 60)
    {
        CServiceOrder order;
        order.orno = number;
        order.osta = status;
        order.pstm = At(2024, 5, 15, 10, 30) + COleDateTimeSpan(0, 0, startMinutes, 0);
        order.pftm = order.pstm + COleDateTimeSpan(0, 0, lengthMinutes, 0);
        doc.m_chartOrders.AddOrder(order);
        chart.AddOrderBarToRow(0, order);
        return chart.m_currentBar;
    }

    int Pattern(int bar) { return StyleOf(bar).pattern; }

    void TenBars()
    {
        for (int bar = 0; bar < 10; ++bar)
            OrderBar(CString("SO") + IntToString(bar), 20, bar * 60);
    }

    RecordingView view;
};

TEST_F(ChartFlashingTest, CollectionRule)
{
    struct Case
    {
        int fonr, fonc, status, startMinutes, lengthMinutes;
        bool flashes;
    } cases[] = {
        {30, 0, 10, 20, 60, true},            // Planned, starts in 20 minutes
        {30, 0, 10, 40, 60, false},           // Planned, starts in 40 minutes
        {30, 0, 10, -10, 60, true},           // Planned, start has passed
        {1500, 0, 5, 24 * 60, 60, true},      // Free, starts in 24 hours
        {1500, 0, 5, 26 * 60, 60, false},     // Free, starts in 26 hours
        {30, 0, 15, -61, 60, true},           // Released, finished a minute ago
        {30, 0, 15, -59, 60, false},          // Released, finishes in a minute
        {30, 120, 15, -61, 60, false},        // Released, within the completion span
        {30, 0, 20, -600, 60, false},         // Completed never blinks
    };
    for (const Case &c : cases) {
        Reset(ViewMode::OrdersByEngineer);
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        chart.StopAllFlashing();
        doc.m_chartOrders.RemoveAll();
        doc.m_settings.fonr = c.fonr;
        doc.m_settings.fonc = c.fonc;
        const int bar = OrderBar("SO1", c.status, c.startMinutes, c.lengthMinutes);
        chart.UpdateFlashing(ViewMode::OrdersByEngineer);
        EXPECT_EQ(c.flashes, chart.IsFlashing(bar))
            << "fonr " << c.fonr << " fonc " << c.fonc << " status " << c.status << " start " << c.startMinutes;
        chart.UpdateFlashing(ViewMode::PlannedActivitiesByConfiguration);
        chart.UpdateFlashing(ViewMode::PlannedActivitiesByObject);
        EXPECT_EQ(c.flashes ? 1 : 0, chart.m_flashingBars.GetCount());
    }
}

TEST_F(ChartFlashingTest, StoppedBarStaysStopped)
{
    doc.m_settings.fonr = 30;
    const int bar = OrderBar("SO1", 10, 10);
    chart.UpdateFlashing(ViewMode::OrdersByEngineer);
    ASSERT_TRUE(chart.IsFlashing(bar));
    chart.ToggleFlashing();
    EXPECT_EQ(7, Pattern(bar));
    chart.StopFlashing(bar);
    EXPECT_FALSE(chart.IsFlashing(bar));
    EXPECT_EQ(0, Pattern(bar));
    chart.UpdateFlashing(ViewMode::OrdersByEngineer);
    EXPECT_FALSE(chart.IsFlashing(bar));
    EXPECT_EQ(std::vector<int>{bar}, Entries(chart.m_stoppedBars));
    chart.StopAllFlashing();
    chart.UpdateFlashing(ViewMode::OrdersByEngineer);
    EXPECT_TRUE(chart.IsFlashing(bar));
}

TEST_F(ChartFlashingTest, SelectedBarBlinksBetweenHighlightAndItsOwnPattern)
{
    for (int bar = 0; bar < 3; ++bar)
        chart.StartFlashing(OrderBar(CString("SO") + IntToString(bar), 10, 10));
    chart.StartFlashing(1); // once only
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Entries(chart.m_flashingBars));
    chart.m_selectedBar = 1;
    chart.HighlightStyle(-1, chart.GetBlockStyle(1));
    ASSERT_EQ(11, Pattern(1));
    const int expected[][3] = {{7, 4, 7}, {0, 11, 0}, {7, 4, 7}};
    for (const auto &step : expected) {
        chart.ToggleFlashing();
        for (int bar = 0; bar < 3; ++bar)
            EXPECT_EQ(step[bar], Pattern(bar)) << "bar " << bar;
    }
    chart.StopAllFlashing();
    EXPECT_EQ(0, Pattern(0));
    EXPECT_EQ(11, Pattern(1));
    EXPECT_EQ(0, Pattern(2));
    EXPECT_EQ(0, chart.m_flashingBars.GetCount());
    EXPECT_EQ(0, chart.m_flashPhase);
    EXPECT_FALSE(chart.IsFlashing(0));
}

// Taking bars off keeps the flashing, stopped and menu lists and the selection on their bars.
TEST_F(ChartFlashingTest, RemovalKeepsListsAndSelectionInStep)
{
    TenBars();
    chart.StartFlashing(7);
    chart.StartFlashing(2);
    chart.StartFlashing(5);
    chart.StopFlashing(5);
    chart.m_selectedBar = 7;
    chart.ClearMenuBars();
    for (int bar : {3, 8, 1})
        chart.m_menuBars.AddInt(bar);

    chart.RemoveBar(3);
    EXPECT_EQ(9, chart.GetBlockCount());
    EXPECT_EQ((std::vector<int>{6, 2}), Entries(chart.m_flashingBars));
    EXPECT_EQ(std::vector<int>{4}, Entries(chart.m_stoppedBars));
    EXPECT_TRUE(chart.IsFlashing(6));
    EXPECT_FALSE(chart.IsFlashing(7));
    EXPECT_EQ(6, chart.m_selectedBar);
    EXPECT_EQ((std::vector<int>{7, 1}), Entries(chart.m_menuBars));
    EXPECT_EQ(CString("SO7"), chart.GetBlockUser1(6));

    chart.RemoveBar(6);
    EXPECT_EQ(-1, chart.m_selectedBar);
    EXPECT_EQ((std::vector<int>{6, -1}), view.selections);
    EXPECT_EQ(std::vector<int>{2}, Entries(chart.m_flashingBars));

    // A blink now touches bar 2 only.
    std::vector<int> before;
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
        before.push_back(Pattern(bar));
    chart.ToggleFlashing();
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
        EXPECT_EQ(bar == 2 ? 7 : before[static_cast<std::size_t>(bar)], Pattern(bar)) << "bar " << bar;

    chart.RemoveBar(4); // the stopped one
    EXPECT_EQ(0, chart.m_stoppedBars.GetCount());
}

// Several bars taken off in one call end as taking them off one by one from the highest
// down: bars, look-ups, flashing, stopped and menu lists, the selection and the current bar.
TEST_F(ChartFlashingTest, RemovingSeveralBarsAtOnceEqualsOneByOne)
{
    struct Case {
        const char *name;
        int selected;
        std::vector<int> removed;
    };
    const Case cases[] = {
        {"selected above", 8, {1, 3, 6}},
        {"selected removed", 6, {1, 3, 6}},
        {"selected below", 0, {1, 3, 6}},
        {"first and last", 5, {0, 9}},
        {"a run", 9, {2, 3, 4, 5}},
    };
    auto state = [this] {
        std::vector<std::string> lines;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
            lines.push_back(chart.GetBlockUser1(bar).Str() + " found at " + std::to_string(chart.FindOrderBar([&] {
                CServiceOrder order;
                order.orno = chart.GetBlockUser1(bar);
                return order;
            }())));
        auto entries = [&lines](const char *name, CIntList &list) {
            std::string line = name;
            for (int entry : Entries(list))
                line += " " + std::to_string(entry);
            lines.push_back(line);
        };
        entries("flashing", chart.m_flashingBars);
        entries("stopped", chart.m_stoppedBars);
        entries("menu", chart.m_menuBars);
        lines.push_back("selected " + std::to_string(chart.m_selectedBar) + " current "
                        + std::to_string(chart.m_currentBar));
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
            lines.push_back("flashing " + std::to_string(bar) + " " + std::to_string(chart.IsFlashing(bar)));
        return lines;
    };
    auto prepare = [this](int selected) {
        chart.StopAllFlashing();
        Reset(ViewMode::OrdersByEngineer);
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        TenBars();
        for (int bar : {7, 2, 5, 9, 0})
            chart.StartFlashing(bar);
        chart.StopFlashing(5);
        chart.m_selectedBar = selected;
        chart.ClearMenuBars();
        for (int bar : {3, 8, 1, 6})
            chart.m_menuBars.AddInt(bar);
        view.selections.clear();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.selected);
        chart.RemoveBars(c.removed);
        const std::vector<std::string> batch = state();
        const std::vector<int> batchSelections = view.selections;

        prepare(c.selected);
        for (auto bar = c.removed.rbegin(); bar != c.removed.rend(); ++bar)
            chart.RemoveBar(*bar);
        EXPECT_EQ(state(), batch);
        EXPECT_EQ(10 - static_cast<int>(c.removed.size()), chart.GetBlockCount());
        // The view hears every removal; a batch once, with the final selection.
        if (view.selections.empty())
            EXPECT_TRUE(batchSelections.empty());
        else
            EXPECT_EQ(std::vector<int>{view.selections.back()}, batchSelections);
    }
}

} // namespace
