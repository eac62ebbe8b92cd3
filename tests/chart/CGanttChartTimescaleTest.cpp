#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/CServiceEmployee.h"
#include "platform/afx/COleDateTimeSpan.h"

namespace {

class ChartTimescaleTest : public ChartTest
{
protected:
    COleDateTime ScaleStart() { return ChartDateText::FromText(chart.GetScaleStart(0)); }
    const GanttTimeScale &Scale() { return chart.GetControl()->scale(); }
    void Today(int year, int month, int day, int hour = 10)
    {
        chart.SetClock([=] { return At(year, month, day, hour, 17, 5); });
    }
};

TEST_F(ChartTimescaleTest, PresetsStartByCalendarArithmetic)
{
    struct Case
    {
        int preset;
        COleDateTime today;
        COleDateTime start;
        int ticks;
        GanttUnit major;
        GanttUnit minor;
    } cases[] = {
        {1, At(2024, 5, 12), At(2024, 5, 12), 7, GanttUnit::Week, GanttUnit::Day},  // Sunday
        {1, At(2024, 5, 18), At(2024, 5, 12), 7, GanttUnit::Week, GanttUnit::Day},  // Saturday
        {1, At(2024, 4, 2), At(2024, 3, 31), 7, GanttUnit::Week, GanttUnit::Day},   // after the spring change
        {1, At(2024, 10, 27, 23), At(2024, 10, 27), 7, GanttUnit::Week, GanttUnit::Day}, // autumn change day
        {2, At(2024, 3, 31, 23), At(2024, 3, 1), 5, GanttUnit::Month, GanttUnit::Week},
        {3, At(2024, 2, 14), At(2024, 1, 1), 3, GanttUnit::Quarter, GanttUnit::Month},
        {3, At(2024, 12, 10), At(2024, 10, 1), 3, GanttUnit::Quarter, GanttUnit::Month},
        {4, At(2024, 12, 31, 23), At(2024, 1, 1), 4, GanttUnit::Year, GanttUnit::Quarter},
        {9, At(2024, 3, 31, 12), At(2024, 3, 31), 12, GanttUnit::Day, GanttUnit::Hour},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "preset " << c.preset << " on " << c.today.Format("%Y-%m-%d %H").Str());
        chart.SetClock([&c] { return c.today; });
        chart.ApplyTimescale(c.preset);
        EXPECT_EQ(c.start, ScaleStart());
        EXPECT_EQ(c.ticks, Scale().ticks());
        EXPECT_EQ(c.major, Scale().majorUnit());
        EXPECT_EQ(c.minor, Scale().minorUnit());
        EXPECT_TRUE(chart.GetControl()->autoRedraw());
    }
    EXPECT_EQ("Week %W - %y", Scale().weekFormat().toStdString());
}

// Today with the settings' times: the window's exact length in whole hours, never none.
TEST_F(ChartTimescaleTest, TodayCoversTheWholeWindow)
{
    struct Case
    {
        int fromHour, fromMinute, toHour, toMinute;
        int ticks, hoursPerColumn;
    } cases[] = {{8, 0, 17, 0, 9, 1}, {8, 0, 21, 0, 7, 2}, {8, 10, 17, 50, 10, 1}, {17, 0, 8, 0, 1, 1},
                 {8, 0, 8, 0, 1, 1},  {6, 30, 18, 0, 6, 2}};
    doc.m_settings.uset = 1;
    Today(2024, 3, 31);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromHour << ":" << c.fromMinute << "-" << c.toHour << ":" << c.toMinute);
        doc.m_settings.tost = At(2000, 1, 1, c.fromHour, c.fromMinute);
        doc.m_settings.toet = At(2000, 1, 1, c.toHour, c.toMinute);
        chart.ApplyTimescale(0);
        EXPECT_EQ(At(2024, 3, 31, c.fromHour, c.fromMinute), ScaleStart());
        EXPECT_EQ(c.ticks, Scale().ticks());
        EXPECT_EQ(c.hoursPerColumn, Scale().count());
        EXPECT_EQ(GanttUnit::Hour, Scale().minorUnit());
        EXPECT_GE(ScaleStart() + COleDateTimeSpan(0, c.ticks * c.hoursPerColumn, 0, 0),
                  c.toHour * 60 + c.toMinute > c.fromHour * 60 + c.fromMinute ? At(2024, 3, 31, c.toHour, c.toMinute)
                                                                               : ScaleStart());
    }
    doc.m_settings.uset = 0;
    chart.ApplyTimescale(0);
    EXPECT_EQ(At(2024, 3, 31), ScaleStart());
    EXPECT_EQ(12, Scale().ticks());
    EXPECT_EQ(2, Scale().count());
}

TEST_F(ChartTimescaleTest, LoadDaysByTimescaleAndCustomUnit)
{
    struct Case
    {
        int timescale, minorUnit, count, days;
    } cases[] = {{0, 0, 1, 5},   {1, 0, 1, 13},  {2, 0, 1, 35}, {3, 0, 1, 95}, {4, 0, 1, 365}, {5, 0, 2, 730},
                 {5, 1, 2, 190}, {5, 2, 2, 70},  {5, 3, 2, 20}, {5, 4, 3, 8},  {5, 5, 9, 3},   {5, 6, 9, 1},
                 {5, 7, 1, 42},  {6, 0, 1, 42}};
    for (const Case &c : cases) {
        doc.m_loadDays = 42;
        doc.m_timescale = c.timescale;
        doc.m_settings.cvmi = c.minorUnit;
        doc.m_settings.cvmc = c.count;
        chart.ComputeLoadDays();
        EXPECT_EQ(c.days, doc.m_loadDays) << c.timescale << " " << c.minorUnit;
    }
}

TEST_F(ChartTimescaleTest, SnapIntervalByGrid)
{
    const int minutes[] = {1, 5, 10, 15, 20, 30};
    for (int grid = 0; grid < 6; ++grid) {
        doc.m_settings.grid = grid;
        chart.ApplySnapInterval();
        EXPECT_EQ(minutes[grid], chart.GetControl()->snapMinutes());
    }
    doc.m_settings.grid = 6;
    chart.ApplySnapInterval();
    EXPECT_EQ(30, chart.GetControl()->snapMinutes());
}

TEST_F(ChartTimescaleTest, AfterLoadClampsTheVisibleStartIntoTheHorizon)
{
    doc.m_settings.pbst = At(2024, 5, 1);
    doc.m_settings.pbet = At(2024, 6, 30);
    struct Case
    {
        COleDateTime shown, stored;
    } cases[] = {{At(2024, 7, 15), At(2024, 6, 30)}, {At(2024, 4, 1), At(2024, 5, 1)}, {At(2024, 5, 20), At(2024, 5, 20)}};
    for (const Case &c : cases) {
        chart.SetScaleStart(0, ChartDateText::ToText(c.shown));
        chart.AfterLoad();
        EXPECT_EQ(c.stored, doc.m_visibleStart);
        EXPECT_EQ(c.shown, ScaleStart()); // the control is not moved
        EXPECT_TRUE(chart.GetControl()->autoRedraw());
    }
}

TEST_F(ChartTimescaleTest, AfterLoadWithAReloadPendingLoadsTheCalendarWindow)
{
    doc.m_settings.pbst = At(2024, 5, 1);
    doc.m_settings.pbet = At(2024, 6, 30);
    doc.m_timescale = 1; // 13 days
    int reads = 0;
    COleDateTime readFrom, readTo;
    chart.SetCalendarReader([&](const CString &, CCalendarLineList &, const COleDateTime &from, const COleDateTime &to) {
        ++reads;
        readFrom = from;
        readTo = to;
        return 1;
    });
    CServiceEmployee engineer;
    engineer.emno = "E1";
    doc.m_engineers.AddEmployee(engineer);
    chart.AddEngineerRow(engineer);
    chart.AddCalendarBlock(0, 4, 0, ChartDateText::ToText(At(2024, 5, 1)), ChartDateText::ToText(At(2024, 5, 2)), "",
                           0, 0, 0);
    chart.SetScaleStart(0, ChartDateText::ToText(At(2024, 5, 6)));
    doc.m_reloadPending = 1;
    chart.AfterLoad();
    EXPECT_EQ(0, doc.m_reloadPending);
    EXPECT_TRUE(Model().row(0).calendar.empty()); // the old blocks went with the reload
    EXPECT_EQ(1, reads);
    EXPECT_EQ(At(2024, 5, 1), readFrom); // 13 days before, cut at the horizon start
    EXPECT_EQ(At(2024, 5, 19), readTo);
    ASSERT_EQ(1, doc.m_loadedIntervals.GetCount());
    EXPECT_EQ(At(2024, 5, 19), doc.m_loadedIntervals.GetHead().to);
}

} // namespace

// A custom timescale stored with no ticks or no count shows one column of one unit and
// paints, instead of refusing the scale.
TEST_F(ChartTimescaleTest, CustomTimescaleWithZeroTicksAndCountShowsOneColumn)
{
    doc.m_settings.cvst = At(2024, 5, 1);
    doc.m_settings.cvma = 4;
    doc.m_settings.cvmi = 5;
    doc.m_settings.cvmt = 0;
    doc.m_settings.cvmc = 0;
    doc.m_timescale = 5;
    chart.ApplyTimescale(5);
    EXPECT_EQ(1, Scale().ticks());
    EXPECT_EQ(1, Scale().count());
    EXPECT_EQ(At(2024, 5, 1), ScaleStart());
    chart.GetControl()->resize(400, 200);
    EXPECT_FALSE(chart.GetControl()->grab().isNull());
    chart.ComputeLoadDays();
    EXPECT_EQ(3, doc.m_loadDays);
    doc.m_settings.cvmi = 4;
    chart.ComputeLoadDays();
    EXPECT_EQ(6, doc.m_loadDays);
}
