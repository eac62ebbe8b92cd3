#include "chart/CSchedOCX.h"
#include "chart/CSchedOCXEvents.h"
#include "chart/ChartDateText.h"
#include "chart/GanttDateText.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttBarListText.h"
#include "platform/gantt/GanttCallError.h"
#include "platform/gantt/GanttControl.h"

#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned long visible = 0x10000000UL;

CString text(int y, int mo, int d, int h, int mi, int s)
{
    return COleDateTime(y, mo, d, h, mi, s).FormatLocale();
}

class LocaleGuard
{
public:
    explicit LocaleGuard(const char *name) : m_saved(std::setlocale(LC_TIME, nullptr)) { m_ok = std::setlocale(LC_TIME, name) != nullptr; }
    ~LocaleGuard() { std::setlocale(LC_TIME, m_saved.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_saved;
    bool m_ok = false;
};

// Records the events of the control in the order they arrive.
class Recorder : public CSchedOCXEvents
{
public:
    std::vector<std::string> events;
    CSchedOCX *ocx = nullptr;
    CString startSeenAtMoveEnd;
    bool throwOnMouseDown = false;

    void OnBarSelected(int id, int bar) override { add(std::to_string(id) + ":" + std::to_string(bar)); }
    void OnBarMoveBegin(int bar, int, int) override { add("45:" + std::to_string(bar)); }
    void OnBarMoved(int bar) override
    {
        add("46:" + std::to_string(bar));
        startSeenAtMoveEnd = ocx->GetBlockStart(bar);
    }
    void OnMoveFinished(int id, int) override { add(std::to_string(id)); }
    void OnTimescaleScrolled(const CString &start, int columns, int) override
    {
        add("61:" + start.Str() + ":" + std::to_string(columns));
    }
    void OnBarActivated(int bar) override { add("5:" + std::to_string(bar)); }
    void OnRowHeaderActivated(int row, int) override { add("17:" + std::to_string(row)); }
    void OnRowClicked(int id, int row, int) override { add(std::to_string(id) + ":" + std::to_string(row)); }
    void OnRowHeightChanged(int row, int height) override
    {
        add("35:" + std::to_string(row) + ":" + std::to_string(height));
    }
    void OnChartClicked(int id, const CString &date, int row, int) override
    {
        add(std::to_string(id) + ":" + std::to_string(row) + ":" + date.Str());
    }
    void OnBarStretched(int id, int bar, const CString &date) override
    {
        // One entry per stretch, whatever the number of steps.
        const std::string e = std::to_string(id) + ":" + std::to_string(bar);
        if (events.empty() || events.back().rfind(e, 0) != 0)
            add(e + ":" + date.Str());
        else
            events.back() = e + ":" + date.Str();
    }
    void OnMouseDown(int, int, long, long) override
    {
        add("down");
        if (throwOnMouseDown)
            throw GanttCallError("refused");
    }
    void OnMouseUp(int, int, long, long) override { add("up"); }

private:
    void add(std::string e) { events.push_back(std::move(e)); }
};

// The chart as the system fills it: rows appended one by one, each bar with its own style.
class CSchedOCXTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ocx.Create("chart", visible, QRect(0, 0, 1000, 300), nullptr, 1000));
        ocx.SetAutoRedraw(false);
        ocx.SetBlockCount(0);
        ocx.SetStyleCount(2);
        for (const char *name : {"Smith  ", "Jones", "   "})
            addRow(name);
        ocx.SetScaleMinorUnit(0, 5);
        ocx.SetScaleTicks(0, 10);
        ocx.SetScaleCount(0, 1);
        ocx.SetScaleStart(0, text(2024, 5, 1, 8, 0, 0));
        ocx.SetAutoRedraw(true);
    }

    int addRow(const char *name)
    {
        ocx.SetRowCount(rows + 1);
        ++rows;
        const int row = ocx.GetLastRow();
        ocx.SetRowData(row, name, 0, CString("E0") + CString(std::to_string(row)) + " ", "SC", "AREA", "CAL", 20,
                       0xFFFFFF, 0, "Arial", 90, false, false);
        return row;
    }

    int addBar(int row, const CString &start, const CString &end, const CString &key, int barType = 0)
    {
        ocx.SetBlockCount(bars + 1);
        ++bars;
        ocx.SetStyleCount(ocx.GetStyleCount() + 1);
        const int bar = ocx.GetLastBlock();
        const int style = ocx.GetStyleCount() - 1;
        ocx.SetStyleData(style, "label", 60, 20, 0xC08000, 0, barType, 5, 14, "", true, 0, "Arial", 90, false,
                         false, 0, 0, 0xC08000, 60, 20, 0, 0, 0xC08000, 60, 20);
        ocx.SetBlockData(bar, row, start, end, "", style, bar, key, "E01", "label", "1.50");
        ocx.SetBlockFlag(bar, 1);
        ocx.SetBlockStart(bar, start);
        ocx.SetBlockEnd(bar, end);
        return bar;
    }

    QPoint pointAt(int row, int hour, int minute = 0) const
    {
        GanttControl *control = ocx.GetControl();
        const QRect chart = control->chartArea();
        const GanttTime t = GanttTimeMath::fromCivil(GanttCivil{2024, 5, 1, hour, minute, 0});
        return QPoint(chart.left() + static_cast<int>(control->scale().pixelOf(t, chart.width())),
                      chart.top() + row * 30 + 15);
    }

    // Events go to the recorder; the control's moves snap to half hours.
    void listen(Recorder &recorder)
    {
        recorder.ocx = &ocx;
        ocx.SetEventSink(&recorder);
        ocx.SetSnapInterval("30 Min");
    }

    void drag(const QPoint &from, const QPoint &to)
    {
        QWidget *widget = ocx.GetWidget();
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, from + QPoint(0, 3));
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

    CSchedOCX ocx;
    int rows = 0;
    int bars = 0;
};

} // namespace

TEST(CSchedOCXDates, DateTextRoundTripsToTheSecondInEveryLocale)
{
    for (const char *locale : {"C", "en_US.utf8", "en_GB.utf8", "de_DE.utf8", "fr_FR.utf8"}) {
        LocaleGuard guard(locale);
        ASSERT_TRUE(guard.ok()) << locale;
        CSchedOCX ocx;
        ASSERT_TRUE(ocx.Create("chart", 0, QRect(0, 0, 600, 200), nullptr, 1000));
        ocx.SetRowCount(1);
        ocx.SetBlockCount(1);
        ocx.SetStyleCount(3);
        for (const COleDateTime &date : {COleDateTime(2024, 3, 5, 7, 8, 9), COleDateTime(2024, 12, 31, 0, 0, 0),
                                         COleDateTime(1999, 1, 1, 23, 59, 59), COleDateTime(2041, 7, 4, 12, 0, 1)}) {
            const CString written = date.FormatLocale();
            ocx.SetBlockData(0, 0, written, written, "", 2, 0, "", "", "", "");
            const CString read = ocx.GetBlockStart(0);
            EXPECT_EQ(read, written) << locale;
            COleDateTime back;
            ASSERT_TRUE(back.ParseDateTime(read)) << locale << " " << read.GetString();
            EXPECT_EQ(back.GetLinearSeconds(), date.GetLinearSeconds()) << locale << " " << read.GetString();
            // The values the board reckons with are the same dates, whatever the locale's text.
            EXPECT_EQ(ocx.GetBlockStartTime(0).GetLinearSeconds(), date.GetLinearSeconds()) << locale;
            EXPECT_EQ(ocx.GetBlockEndTime(0).GetLinearSeconds(), date.GetLinearSeconds()) << locale;
            ocx.SetScaleStart(0, written);
            EXPECT_EQ(ocx.GetScaleStart(0), written) << locale;
            EXPECT_EQ(ocx.GetScaleStartTime(0).GetLinearSeconds(), date.GetLinearSeconds()) << locale;
        }
    }
}

namespace {

// A date a fraction of a second after the given whole second (negative: before it).
COleDateTime WithFraction(const COleDateTime &date, double seconds)
{
    return COleDateTime(date.GetOleDate() + seconds / 86400.0);
}

COleDateTime WithStatus(COleDateTime date, COleDateTime::DateTimeStatus status)
{
    date.SetStatus(status);
    return date;
}

// What a call left in the control: its start and end as text and as values, or that the
// call was refused.
struct Outcome
{
    bool refused = false;
    CString startText, endText;
    std::int64_t start = 0, end = 0;
};

Outcome BarOutcome(CSchedOCX &ocx, int bar, const std::function<void()> &write)
{
    Outcome outcome;
    try {
        write();
    } catch (const GanttCallError &) {
        outcome.refused = true;
    }
    outcome.startText = ocx.GetBlockStart(bar);
    outcome.endText = ocx.GetBlockEnd(bar);
    outcome.start = ocx.GetBlockStartTime(bar).GetLinearSeconds();
    outcome.end = ocx.GetBlockEndTime(bar).GetLinearSeconds();
    return outcome;
}

Outcome CalendarOutcome(CSchedOCX &ocx, int row, const std::function<void()> &write)
{
    Outcome outcome;
    const GanttModel &model = ocx.GetControl()->model();
    const std::size_t before = model.row(row).calendar.size();
    try {
        write();
    } catch (const GanttCallError &) {
        outcome.refused = true;
    }
    const std::vector<GanttCalendarBlock> &blocks = model.row(row).calendar;
    if (blocks.size() == before)
        return outcome;
    const GanttCalendarBlock &added = blocks.back();
    outcome.startText = GanttDateText::Format(added.start);
    outcome.endText = GanttDateText::Format(added.end);
    outcome.start = GanttDateText::ToDateTime(added.start).GetLinearSeconds();
    outcome.end = GanttDateText::ToDateTime(added.end).GetLinearSeconds();
    return outcome;
}

void ExpectSameOutcome(const Outcome &byText, const Outcome &byValue, bool accepted, const std::string &where)
{
    EXPECT_EQ(byText.refused, !accepted) << where;
    EXPECT_EQ(byValue.refused, byText.refused) << where;
    EXPECT_EQ(byValue.startText, byText.startText) << where;
    EXPECT_EQ(byValue.endText, byText.endText) << where;
    EXPECT_EQ(byValue.start, byText.start) << where;
    EXPECT_EQ(byValue.end, byText.end) << where;
}

} // namespace

// The chart's loaders hand the control date values; each must land where the date's locale
// text would have put it, and a date without a text must be refused as its text would be.
TEST(CSchedOCXDates, DateValuesGiveTheSameBarsAndCalendarBlocksAsTheirText)
{
    struct Case
    {
        const char *name;
        COleDateTime date;
        bool accepted;
    };
    const COleDateTime morning(2024, 3, 5, 7, 8, 9);
    const COleDateTime lastSecond(2024, 12, 31, 23, 59, 59);
    const std::vector<Case> cases = {
        {"whole seconds", morning, true},
        {"a fraction below half a second", WithFraction(morning, 0.4), true},
        {"a fraction above half a second", WithFraction(morning, 0.6), true},
        {"just before a whole second", WithFraction(morning, -0.3), true},
        {"midnight", COleDateTime(2024, 5, 1, 0, 0, 0), true},
        {"the year's last second", lastSecond, true},
        {"rounding into the next year", WithFraction(lastSecond, 0.7), true},
        {"new year", COleDateTime(2025, 1, 1, 0, 0, 0), true},
        {"a leap day", COleDateTime(2024, 2, 29, 12, 30, 0), true},
        {"the class library's day 0", COleDateTime(1899, 12, 30, 6, 0, 0), true},
        {"before day 0", COleDateTime(1899, 12, 29, 18, 0, 1), true},
        {"the first valid year", COleDateTime(100, 1, 1, 0, 0, 0), true},
        {"the last valid second", COleDateTime(9999, 12, 31, 23, 59, 59), true},
        {"past the last valid second", WithFraction(COleDateTime(9999, 12, 31, 23, 59, 59), 0.7), false},
        {"a date that does not exist", COleDateTime(2024, 2, 30, 0, 0, 0), false},
        {"an invalid status", WithStatus(morning, COleDateTime::invalid), false},
        {"a null date", COleDateTime::Null(), false},
    };
    for (const char *locale : {"C", "en_US.utf8", "en_GB.utf8", "de_DE.utf8", "fr_FR.utf8"}) {
        LocaleGuard guard(locale);
        ASSERT_TRUE(guard.ok()) << locale;
        CSchedOCX ocx;
        ASSERT_TRUE(ocx.Create("chart", 0, QRect(0, 0, 600, 200), nullptr, 1000));
        ocx.SetRowCount(2);
        ocx.SetBlockCount(2);
        ocx.SetStyleCount(3);
        const COleDateTime before(2020, 6, 1, 8, 0, 0);
        for (const Case &c : cases) {
            const std::string where = std::string(locale) + ", " + c.name;
            const CString dateText = ChartDateText::ToText(c.date);
            const COleDateTime end = c.accepted && c.date < COleDateTime(9999, 12, 31, 0, 0, 0)
                ? c.date + COleDateTimeSpan(0, 1, 0, 0)
                : c.date;
            const CString endText = ChartDateText::ToText(end);
            // Each bar starts from the same dates, so that a refused call shows as the old ones.
            for (int bar : {0, 1})
                ocx.SetBlockData(bar, 0, before, before, "", 2, bar, "", "", "", "");
            ExpectSameOutcome(
                BarOutcome(ocx, 0,
                           [&] { ocx.SetBlockData(0, 1, dateText, endText, "", 2, 0, "O1", "E1", "", ""); }),
                BarOutcome(ocx, 1, [&] { ocx.SetBlockData(1, 1, c.date, end, "", 2, 1, "O1", "E1", "", ""); }),
                c.accepted, where + ", bar data");
            ExpectSameOutcome(BarOutcome(ocx, 0,
                                         [&] {
                                             ocx.SetBlockEnd(0, endText);
                                             ocx.SetBlockStart(0, dateText);
                                         }),
                              BarOutcome(ocx, 1,
                                         [&] {
                                             ocx.SetBlockEndTime(1, end);
                                             ocx.SetBlockStartTime(1, c.date);
                                         }),
                              c.accepted, where + ", bar start and end");
            ExpectSameOutcome(
                CalendarOutcome(ocx, 0,
                                [&] { ocx.AddCalendarBlock(0, 4, 0, dateText, endText, "8.00", 0, 0, 0xFF); }),
                CalendarOutcome(ocx, 1, [&] { ocx.AddCalendarBlock(0, 4, 0, c.date, end, "8.00", 0, 1, 0xFF); }),
                c.accepted, where + ", calendar block");
        }
    }
}

TEST_F(CSchedOCXTest, UnparsableDatesAreRejectedAndKeepTheOldDates)
{
    const CString start = text(2024, 5, 1, 9, 0, 0);
    const CString end = text(2024, 5, 1, 11, 0, 0);
    const int bar = addBar(0, start, end, "1000");
    EXPECT_THROW(ocx.SetBlockStart(bar, "not a date"), GanttCallError);
    EXPECT_THROW(ocx.SetBlockData(bar, 1, text(2024, 5, 2, 9, 0, 0), "31.02.2024 xx", "", 2, 0, "", "", "", ""),
                 GanttCallError);
    EXPECT_EQ(ocx.GetBlockStart(bar), start);
    EXPECT_EQ(ocx.GetBlockEnd(bar), end);
    EXPECT_EQ(ocx.GetBlockRow(bar), 0);
    EXPECT_THROW(ocx.SetScaleMinDate(0, ""), GanttCallError);
    EXPECT_THROW(ocx.GetBlockStart(bar + 1), GanttCallError);
}

TEST_F(CSchedOCXTest, WritingOneEndKeepsTheOther)
{
    const CString s9 = text(2024, 5, 1, 9, 0, 0);
    const CString s11 = text(2024, 5, 1, 11, 0, 0);
    const CString s15 = text(2024, 5, 1, 15, 0, 0);
    const CString s16 = text(2024, 5, 1, 16, 0, 0);
    struct Case
    {
        const char *name;
        bool appended; // a bar appended by the count only, without its data
        bool startFirst;
        CString first, second;
        CString startBetween, endBetween; // read back after the first write
    };
    const std::vector<Case> cases = {
        {"start earlier, then end", false, true, text(2024, 5, 1, 8, 30, 15), s16, text(2024, 5, 1, 8, 30, 15), s11},
        // A refused move put back start first: for a moment the start lies past the end.
        {"start past the end, then end", false, true, s15, s16, s15, s11},
        {"end first", false, false, s16, s15, s9, s16},
        {"appended bar, start first", true, true, s15, s16, s15, CString()},
        {"appended bar, end first", true, false, s16, s15, CString(), s16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int bar = -1;
        if (c.appended) {
            ocx.SetBlockCount(++bars);
            bar = ocx.GetLastBlock();
            ocx.SetBlockRow(bar, 0);
        } else {
            bar = addBar(0, s9, s11, "1000");
        }
        std::invoke(c.startFirst ? &CSchedOCX::SetBlockStart : &CSchedOCX::SetBlockEnd, ocx, bar, c.first);
        EXPECT_EQ(ocx.GetBlockStart(bar), c.startBetween);
        EXPECT_EQ(ocx.GetBlockEnd(bar), c.endBetween);
        // An end not known yet is no date as a value either.
        EXPECT_EQ(ocx.GetBlockStartTime(bar).GetStatus() == COleDateTime::valid, !c.startBetween.IsEmpty());
        EXPECT_EQ(ocx.GetBlockEndTime(bar).GetStatus() == COleDateTime::valid, !c.endBetween.IsEmpty());
        std::invoke(c.startFirst ? &CSchedOCX::SetBlockEnd : &CSchedOCX::SetBlockStart, ocx, bar, c.second);
        const CString start = c.startFirst ? c.first : c.second;
        const CString end = c.startFirst ? c.second : c.first;
        EXPECT_EQ(ocx.GetBlockStart(bar), start);
        EXPECT_EQ(ocx.GetBlockEnd(bar), end);
        // With both ends known the bar lies on its row between them.
        const QPoint inside = pointAt(0, 15, 30);
        int hit = -1;
        EXPECT_GT(ocx.GetBlockAtPoint(inside.x(), inside.y(), hit), 0);
        EXPECT_EQ(hit, bar);
        ocx.SetBlockDeleted(bar, 1);
        --bars;
    }
}

TEST_F(CSchedOCXTest, ReadsOutsideTheDataGiveEmptyResults)
{
    const int bar = addBar(1, text(2024, 5, 1, 9, 0, 0), text(2024, 5, 1, 11, 0, 0), "1000");
    int hit = bar;
    EXPECT_LE(ocx.GetBlockAtPoint(pointAt(0, 16).x(), pointAt(0, 16).y(), hit), 0);
    EXPECT_EQ(hit, -1);
    EXPECT_GT(ocx.GetBlockAtPoint(pointAt(1, 10).x(), pointAt(1, 10).y(), hit), 0);
    EXPECT_EQ(hit, bar);
    const int below = ocx.GetRowAtPoint(pointAt(3, 10).x(), pointAt(3, 10).y());
    EXPECT_EQ(below, -1);
    EXPECT_EQ(ocx.GetRowName(below), CString());
    EXPECT_EQ(ocx.GetRowUser1(below), CString());
    EXPECT_EQ(ocx.GetDateAtPoint(pointAt(0, 10).x(), 2), CString());
    COleDateTime under;
    ASSERT_TRUE(under.ParseDateTime(ocx.GetDateAtPoint(pointAt(0, 10).x(), pointAt(0, 10).y())));
    EXPECT_NEAR(static_cast<double>(under.GetLinearSeconds() - COleDateTime(2024, 5, 1, 10, 0, 0).GetLinearSeconds()),
                0.0, 60.0); // within a pixel
    EXPECT_THROW(ocx.GetRowName(3), GanttCallError);
}

TEST_F(CSchedOCXTest, TextsComeBackExactlyAsWritten)
{
    const int bar = addBar(2, text(2024, 5, 1, 9, 0, 0), text(2024, 5, 1, 11, 0, 0), "1234   ");
    EXPECT_EQ(ocx.GetRowName(0), CString("Smith  "));
    EXPECT_EQ(ocx.GetRowName(2), CString("   "));
    EXPECT_EQ(ocx.GetRowUser1(1), CString("E01 "));
    EXPECT_EQ(ocx.GetBlockUser1(bar), CString("1234   "));
    EXPECT_EQ(ocx.GetBlockUser4(bar), CString("1.50"));
}

TEST_F(CSchedOCXTest, TakingABarOffRenumbersTheLaterBars)
{
    const CString s = text(2024, 5, 1, 9, 0, 0);
    const CString e = text(2024, 5, 1, 10, 0, 0);
    for (const char *key : {"A", "B", "C", "D"})
        addBar(key[0] == 'B' ? 1 : 0, s, e, key);
    ocx.SetBlockDeleted(1, 1);
    EXPECT_EQ(ocx.GetBlockCount(), 3);
    EXPECT_EQ(ocx.GetBlockUser1(1), CString("C"));
    std::vector<int> walk;
    for (int bar = ocx.NextBlockOfRow(-1, 0); bar != -1; bar = ocx.NextBlockOfRow(bar, 0))
        walk.push_back(bar);
    EXPECT_EQ(walk, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ocx.NextBlockOfRow(-1, 1), -1);
}

TEST_F(CSchedOCXTest, StylesPast32767AreAddedAndReadBack)
{
    ocx.SetAutoRedraw(false);
    const CString s = text(2024, 5, 1, 9, 0, 0);
    int last = -1;
    for (int i = 0; i < 33000; ++i)
        last = addBar(i % 3, s, s, "K");
    ocx.SetAutoRedraw(true);
    EXPECT_EQ(ocx.GetStyleCount(), 33002);
    EXPECT_EQ(ocx.GetBlockCount(), 33000);
    EXPECT_EQ(ocx.GetBlockStyle(last), 33001);
    ocx.SetStylePattern(33001, 11);
    EXPECT_EQ(ocx.GetStylePattern(33001), 11);
    EXPECT_EQ(ocx.GetStylePattern(32767), 0);
}

TEST_F(CSchedOCXTest, SnapIntervalsAreReadFromTheirText)
{
    for (const auto &[interval, minutes] : std::vector<std::pair<const char *, int>>{
             {"1 Min", 1}, {"5 Min", 5}, {"10 Min", 10}, {"15 Min", 15}, {"20 Min", 20}, {"30 Min", 30}}) {
        ocx.SetSnapInterval(interval);
        EXPECT_EQ(ocx.GetControl()->snapMinutes(), minutes) << interval;
    }
    EXPECT_THROW(ocx.SetSnapInterval("2 Hours"), GanttCallError);
    EXPECT_EQ(ocx.GetControl()->snapMinutes(), 30);
}

// The first day of the week as the ERP gives it (1 Sunday, 2 Monday, ... 7 Saturday): the
// weeks of the time scale begin on that day, so a week band ends on the last day of its
// week. A value outside 1 to 7 leaves the weeks as they were.
TEST_F(CSchedOCXTest, WeeksBeginOnTheErpsFirstDayOfTheWeek)
{
    const GanttTime thursday = GanttTimeMath::fromCivil(GanttCivil{2026, 12, 17, 10, 0, 0});
    const auto weekStart = [&] {
        const GanttCivil c = GanttTimeMath::toCivil(
            GanttTimeMath::floorToUnit(thursday, GanttUnit::Week, ocx.GetControl()->scale().weekStartDay()));
        return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
    };
    for (const auto &[day, start] : std::vector<std::pair<int, const char *>>{{1, "2026-12-13"},
                                                                              {2, "2026-12-14"},
                                                                              {4, "2026-12-16"},
                                                                              {7, "2026-12-12"},
                                                                              {0, "2026-12-12"},
                                                                              {8, "2026-12-12"}}) {
        ocx.SetWeekStartDay(day);
        EXPECT_EQ(weekStart(), start) << day;
    }
}

TEST_F(CSchedOCXTest, AMoveReachesTheEventSinkInOrder)
{
    Recorder recorder;
    listen(recorder);
    const int bar = addBar(0, text(2024, 5, 1, 9, 0, 0), text(2024, 5, 1, 10, 0, 0), "1000", 2);
    ocx.SetScaleStart(0, text(2024, 5, 1, 7, 0, 0)); // programmatic: no scroll event
    QWidget *widget = ocx.GetWidget();
    drag(pointAt(0, 9, 30), pointAt(1, 11, 40));
    // The end of the move comes from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.events.empty() && recorder.events.back() == "33"; }, 10000));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "15:0", "45:0", "46:0", "up", "33"}));
    EXPECT_EQ(recorder.startSeenAtMoveEnd, text(2024, 5, 1, 11, 0, 0));
    EXPECT_EQ(ocx.GetBlockRow(bar), 1);
    EXPECT_EQ(ocx.GetBlockEnd(bar), text(2024, 5, 1, 12, 0, 0));

    // A handler that throws does not stop the control.
    recorder.events.clear();
    recorder.throwOnMouseDown = true;
    QTest::mouseClick(widget, Qt::LeftButton, {}, pointAt(1, 11, 30));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "15:0", "up"}));
    ocx.SetEventSink(nullptr);
}

// The control outlives its wrapper until the event loop deletes it. The end of a move that
// the control posted before the chart went (a board closed right after a drag) reaches no
// handler: the wrapper that would pass it on is gone.
TEST(CSchedOCXLifetime, AMoveEndingAfterTheChartWentReachesNoHandler)
{
    Recorder recorder;
    auto chart = std::make_unique<CSchedOCX>();
    ASSERT_TRUE(chart->Create("chart", visible, QRect(0, 0, 1000, 300), nullptr, 1000));
    chart->SetAutoRedraw(false);
    chart->SetRowCount(2);
    for (int row = 0; row < 2; ++row)
        chart->SetRowData(row, "Row", 0, "E0", "SC", "AREA", "CAL", 20, 0xFFFFFF, 0, "Arial", 90, false, false);
    chart->SetScaleMinorUnit(0, 5);
    chart->SetScaleTicks(0, 10);
    chart->SetScaleCount(0, 1);
    chart->SetScaleStart(0, text(2024, 5, 1, 8, 0, 0));
    chart->SetBlockCount(1);
    chart->SetStyleCount(3);
    chart->SetStyleData(2, "label", 60, 20, 0xC08000, 0, 2, 5, 14, "", true, 0, "Arial", 90, false, false, 0, 0,
                        0xC08000, 60, 20, 0, 0, 0xC08000, 60, 20);
    const CString start = text(2024, 5, 1, 9, 0, 0);
    const CString end = text(2024, 5, 1, 10, 0, 0);
    chart->SetBlockData(0, 0, start, end, "", 2, 0, "1000", "E01", "label", "1.50");
    chart->SetBlockFlag(0, 1);
    chart->SetBlockStart(0, start);
    chart->SetBlockEnd(0, end);
    chart->SetAutoRedraw(true);
    recorder.ocx = chart.get();
    chart->SetEventSink(&recorder);

    GanttControl *control = chart->GetControl();
    const QRect bar = control->barRectangle(0).toAlignedRect();
    const QPoint from = bar.center();
    QTest::mousePress(control, Qt::LeftButton, {}, from);
    QTest::mouseMove(control, from + QPoint(0, 3));
    QTest::mouseMove(control, from + QPoint(60, 3));
    QTest::mouseRelease(control, Qt::LeftButton, {}, from + QPoint(60, 3));
    ASSERT_FALSE(recorder.events.empty());
    ASSERT_EQ(recorder.events.back(), "up") << "the move's end is still to come";

    chart.reset();
    QTest::qWait(50);
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "33"), 0)
        << "the end of the move reached a handler of the chart that went";
}

TEST_F(CSchedOCXTest, BarListColumnsShowTheBoundFields)
{
    const int bar = addBar(0, text(2024, 5, 1, 9, 0, 0), text(2024, 5, 1, 10, 30, 0), "1000");
    ocx.SetBlockColumnField(2, 11);
    ocx.SetBlockColumnField(3, 12);
    ocx.SetBlockColumnField(4, 6);
    ocx.SetBlockColumnFormat(4, "%h");
    ocx.SetBlockColumnField(5, 4);
    ocx.SetBlockColumnFormat(5, "%Y-%m-%d %H:%M:%S");
    ocx.SetBlockColumnField(6, 5);
    ocx.SetBlockColumnFormat(6, "%H:%M");
    const GanttModel &model = ocx.GetControl()->model();
    // Columns 0 and 1 keep their design-time binding to user texts 1 and 2.
    const std::vector<QString> expected = {"1000", "E01", "label", "1.50", "1.50", "2024-05-01 09:00:00", "10:30"};
    for (int column = 0; column < static_cast<int>(expected.size()); ++column)
        EXPECT_EQ(GanttBarListText::cell(model, bar, column), expected[static_cast<size_t>(column)]) << column;
    EXPECT_THROW(ocx.SetBlockColumnTitle(GanttModel::barColumnCount, "x"), GanttCallError);
}

TEST_F(CSchedOCXTest, EveryGestureReachesItsHandlerWithItsArguments)
{
    Recorder recorder;
    listen(recorder);
    const int bar = addBar(1, text(2024, 5, 1, 9, 0, 0), text(2024, 5, 1, 11, 0, 0), "1000", 0);
    QWidget *widget = ocx.GetWidget();
    const QPoint empty = pointAt(2, 14);
    const CString emptyDate = ocx.GetDateAtPoint(empty.x(), empty.y());
    ASSERT_FALSE(emptyDate.IsEmpty());
    const QPoint onBar = pointAt(1, 10);
    const QPoint rowList(60, onBar.y());
    const QPoint endEdge(static_cast<int>(ocx.GetControl()->barRectangle(bar).right()) - 1, onBar.y());
    const QPoint rowBorder(60, ocx.GetControl()->chartArea().top() + 30);
    using Gesture = std::function<void()>;
    struct Case
    {
        const char *name;
        Gesture gesture;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"left click on empty chart", [&] { QTest::mouseClick(widget, Qt::LeftButton, {}, empty); },
         {"down", "42:2:" + emptyDate.Str(), "up"}},
        {"right click on empty chart", [&] { QTest::mouseClick(widget, Qt::RightButton, {}, empty); },
         {"down", "43:2:" + emptyDate.Str(), "up"}},
        {"right click on a bar", [&] { QTest::mouseClick(widget, Qt::RightButton, {}, onBar); }, {"down", "16:0", "up"}},
        {"double-click on a bar", [&] { QTest::mouseDClick(widget, Qt::LeftButton, {}, onBar); }, {"5:0"}},
        {"click in the row list", [&] { QTest::mouseClick(widget, Qt::LeftButton, {}, rowList); }, {"down", "21:1", "up"}},
        {"right click in the row list", [&] { QTest::mouseClick(widget, Qt::RightButton, {}, rowList); },
         {"down", "22:1", "up"}},
        {"double-click in the row list", [&] { QTest::mouseDClick(widget, Qt::LeftButton, {}, rowList); }, {"17:1"}},
        {"stretching the end", [&] { drag(endEdge, endEdge + (pointAt(1, 12) - pointAt(1, 11))); },
         {"down", "15:0", "45:0", "48:0:" + text(2024, 5, 1, 12, 0, 0).Str(), "46:0", "up", "34"}},
        {"dragging a row border", [&] { drag(rowBorder, rowBorder + QPoint(0, 15)); }, {"down", "35:0:30", "up"}},
        {"scrolling by one column", [&] {
             QWheelEvent wheel(QPointF(empty), QPointF(widget->mapToGlobal(empty)), QPoint(), QPoint(-120, 0),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(widget, &wheel);
         },
         {"61:" + text(2024, 5, 1, 9, 0, 0).Str() + ":1"}},
    };
    for (const Case &c : cases) {
        recorder.events.clear();
        c.gesture();
        // The last event of each gesture is the one that comes last (the end of a move from
        // the event loop).
        const std::string &last = c.expected.back();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::find(recorder.events.begin(), recorder.events.end(), last) != recorder.events.end(); },
            10000))
            << c.name;
        std::vector<std::string> got = recorder.events;
        if (c.expected.size() == 1 && got.size() > 1) // a double-click: only its own event counts
            got.erase(std::remove_if(got.begin(), got.end(), [](const std::string &e) {
                return e == "down" || e == "up" || e.rfind("15:", 0) == 0 || e.rfind("21:", 0) == 0;
            }), got.end());
        EXPECT_EQ(got, c.expected) << c.name;
    }
    ocx.SetEventSink(nullptr);
}

namespace {

// What the view does when the planner says No: the bar goes back where it was at event 45.
class PutBack : public CSchedOCXEvents
{
public:
    explicit PutBack(CSchedOCX &ocx) : m_ocx(ocx) {}
    void OnBarMoveBegin(int bar, int, int) override
    {
        m_start = m_ocx.GetBlockStart(bar);
        m_end = m_ocx.GetBlockEnd(bar);
        m_row = m_ocx.GetBlockRow(bar);
    }
    void OnBarMoved(int bar) override
    {
        m_ocx.SetBlockRow(bar, m_row);
        m_ocx.SetBlockStart(bar, m_start);
        m_ocx.SetBlockEnd(bar, m_end);
    }
    void OnMoveFinished(int, int) override { m_finished = true; }

    bool m_finished = false;

private:
    CSchedOCX &m_ocx;
    CString m_start, m_end;
    int m_row = -1;
};

} // namespace

TEST_F(CSchedOCXTest, ABarPutBackAtTheEndOfAMoveStaysThere)
{
    PutBack handler(ocx);
    ocx.SetEventSink(&handler);
    const CString start = text(2024, 5, 1, 9, 0, 0);
    const CString end = text(2024, 5, 1, 10, 0, 0);
    const int bar = addBar(0, start, end, "1000", 2);
    const QPoint from = pointAt(0, 9, 30);
    drag(from, pointAt(2, 13, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return handler.m_finished; }, 10000));
    ocx.SetEventSink(nullptr);
    EXPECT_EQ(ocx.GetBlockRow(bar), 0);
    EXPECT_EQ(ocx.GetBlockStart(bar), start);
    EXPECT_EQ(ocx.GetBlockEnd(bar), end);
    int hit = -1;
    EXPECT_GT(ocx.GetBlockAtPoint(from.x(), from.y(), hit), 0);
    EXPECT_EQ(hit, bar);
}
