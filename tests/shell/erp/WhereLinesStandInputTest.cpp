// The time the chart gives at the pixel a column line is drawn on, read on the real frame as
// the status bar shows it during a drop: the line's pixel reads the time the line stands
// for (its column's start) and the pixel before it a time before, in every timescale, on a
// frame 1366 and one 1920 pixels wide; the dark area past a short planning horizon begins on
// the pixel that reads the first second past the horizon, and where the view begins before
// the horizon the light begins on the pixel that reads the horizon's first second. A queue
// row dropped on the 10:00 line in Today with the 15-minute snap is stored at 10:00:00 and
// its bar is drawn from the line, on this board and after a fresh load. Scrolled to the
// horizon's end, the view ends with the horizon's last day and begins on its unit's boundary.

#include "BoardWriterFixture.h"
#include "TimescaleCaptions.h"

#include "model/ValueConversions.h"

#include <QDate>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

class WhereLinesStandInput : public BoardWriters
{
protected:
    GanttControl &Control() { return *Gantt().GetControl(); }

    // The frame at the size of a laptop's or a desktop's screen, the chart given most of it.
    void ShowFrameAt(int width, int height)
    {
        m_frame->GetMainWindow()->resize(width, height);
        QCoreApplication::processEvents();
        GiveTheChartRoom();
        ASSERT_EQ(m_frame->GetMainWindow()->width(), width);
    }

    static GanttTime ChartTime(const COleDateTime &time)
    {
        return GanttTimeMath::fromCivil(GanttCivil{time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                                                   time.GetMinute(), time.GetSecond()});
    }
    static COleDateTime Midnight(const COleDateTime &time, int daysLater = 0)
    {
        const COleDateTime day = time + COleDateTimeSpan(daysLater, 0, 0, 0);
        return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
    }
    std::string StatusText() { return Trimmed(m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage)); }
    std::string StoredStart(const std::string &orno)
    {
        return Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
    }
    // A point of an engineer's row on the screen at the pixel column x.
    std::optional<QPoint> OnRow(int row, int x)
    {
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        return header ? std::optional<QPoint>(QPoint(x, header->y())) : std::nullopt;
    }
};

std::string TimeText(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second)
        .toStdString();
}

} // namespace

TEST_P(WhereLinesStandInput, EachLinesPixelReadsItsTimeInEveryTimescaleAtBothWidths)
{
    struct Preset
    {
        const char *name;
        const char *keys;
        int timescale;
    };
    const Preset presets[] = {
        {"Today", "Ctrl+D", 0},           {"Current Week", "Ctrl+W", 1},  {"Current Month", "Ctrl+M", 2},
        {"Current Quarter", "Ctrl+Q", 3}, {"Current Year", "Ctrl+Y", 4},
    };
    // A horizon from today until tomorrow: the dark area past it lies in every timescale but
    // Today's, and a view of weeks, months or quarters begins before it.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_doc.m_settings.pbst = Midnight(now);
    m_doc.m_settings.pbet = Midnight(now, 1) + COleDateTimeSpan(0, 13, 30, 0);
    const GanttTime firstSecond = ChartTime(Midnight(now));
    const GanttTime pastTheHorizon = ChartTime(Midnight(now, 2));
    SwitchTo(ViewMode::OrdersByEngineer);

    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        ASSERT_NO_FATAL_FAILURE(ShowFrameAt(size.width(), size.height()));
        int darkEdges = 0;
        for (const Preset &preset : presets) {
            const std::string what = std::string(preset.name) + " at " + std::to_string(size.width());
            SCOPED_TRACE(what);
            Input().Keys(QKeySequence(preset.keys));
            ASSERT_EQ(m_frame->m_timescaleMode, preset.timescale);
            const GanttTimeScale &scale = Control().scale();
            const std::vector<TimescaleCaptions::Line> lines = TimescaleCaptions::ChartLines(Control());
            ASSERT_GE(lines.size(), 2u) << "the chart shows its column lines";
            std::set<int> weekdays;
            for (const TimescaleCaptions::Line &line : lines) {
                EXPECT_TRUE(TimescaleCaptions::BeginsUnit(line.time, scale.minorUnit()))
                    << "the line at x " << line.x << " reads " << TimeText(line.time);
                EXPECT_LT(line.before, line.time) << "the pixel before the line at x " << line.x;
                weekdays.insert(GanttTimeMath::dayOfWeek(line.time));
            }
            if (scale.minorUnit() == GanttUnit::Week)
                EXPECT_EQ(weekdays.size(), 1u) << "week lines on one day of the week";
            EXPECT_EQ(TimescaleCaptions::Check(Control()), "");

            const TimescaleCaptions::DarkEdges edges = TimescaleCaptions::ChartDarkEdges(Control());
            if (preset.timescale != 0) { // every timescale but Today shows the day after tomorrow
                ASSERT_TRUE(edges.firstDark) << "the chart shows the dark area past the horizon";
                EXPECT_EQ(TimeText(TimescaleCaptions::DateAt(Control(), *edges.firstDark).value_or(0)), TimeText(pastTheHorizon))
                    << "the first dark pixel, x " << *edges.firstDark;
                EXPECT_LT(TimescaleCaptions::DateAt(Control(), *edges.firstDark - 1).value_or(pastTheHorizon),
                          pastTheHorizon)
                    << "the last light pixel";
                ++darkEdges;
            }
            if (scale.start() < firstSecond) {
                ASSERT_TRUE(edges.firstLight) << "the view begins before the horizon, " << TimeText(scale.start());
                EXPECT_EQ(TimeText(TimescaleCaptions::DateAt(Control(), *edges.firstLight).value_or(0)), TimeText(firstSecond))
                    << "the first light pixel, x " << *edges.firstLight;
                EXPECT_LT(TimescaleCaptions::DateAt(Control(), *edges.firstLight - 1).value_or(firstSecond), firstSecond)
                    << "the last dark pixel";
                ++darkEdges;
            }
        }
        EXPECT_GE(darkEdges, 5) << "edges read at " << size.width();
    }
}

// The case: in Today, from 07:00 in hours (the demo's Today times) with the grid's
// 15-minute snap, a free order dragged from the queue exactly onto the 10:00 line (the third
// line of the picture): the status bar shows 10:00 over it, the order is stored at 10:00:00
// and its bar is drawn from the line.
TEST_P(WhereLinesStandInput, AQueueRowDroppedOnTheTenOClockLineIsStoredAtTen)
{
    ASSERT_EQ(m_doc.m_settings.grid, 3) << "the demo's snap of 15 minutes";
    ASSERT_NO_FATAL_FAILURE(ShowFrameAt(1366, 768));
    Input().Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(m_frame->m_timescaleMode, 0);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime ten = Midnight(now) + COleDateTimeSpan(0, 10, 0, 0);
    ASSERT_EQ(Control().scale().start(), ChartTime(Midnight(now) + COleDateTimeSpan(0, 7, 0, 0)));
    const std::vector<TimescaleCaptions::Line> lines = TimescaleCaptions::ChartLines(Control());
    ASSERT_EQ(lines.size(), 10u) << "lines from 08:00 to 17:00";
    const int x = lines[2].x;

    const int item = FreeQueueRow();
    ASSERT_GE(item, 0);
    const std::string orno = RowOrder(item);
    const int row = OtherRow({});
    ASSERT_GE(row, 0);
    const std::optional<QPoint> point = OnRow(row, x);
    ASSERT_TRUE(point);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(row));
    ClearScreenLog();
    std::string status;
    Input().DragRowOntoChart(item, *point, [&] { status = StatusText(); });

    EXPECT_EQ(status, Trimmed(ten.FormatLocale())) << "the status bar over the line";
    EXPECT_TRUE(Asked("rescheduleorder", orno)) << CallLog();
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), engineer);
    EXPECT_EQ(StoredStart(orno), DateText(ten));
    const int bar = FindBar([&](int b) { return BarOrder(b) == orno && Gantt().GetBlockRow(b) == row; });
    ASSERT_GE(bar, 0) << "no bar on the row";
    EXPECT_EQ(static_cast<int>(Control().barRectangle(bar).left()), x) << "the bar is drawn from the line";
    ExpectFreshLoad("the drop on the 10:00 line");
}

// The chart scrolled by its scroll bar to the horizon's end, page by page as a planner clicks
// beside the handle: the view ends where the horizon's last day ends and begins on its unit's
// boundary (midnight for days, the whole hour for hours), not one second before it.
TEST_P(WhereLinesStandInput, AViewScrolledToTheHorizonsEndBeginsOnItsUnitsBoundary)
{
    struct Preset
    {
        const char *name;
        const char *keys;
        GanttUnit unit;
    };
    const Preset presets[] = {{"Current Week", "Ctrl+W", GanttUnit::Day}, {"Today", "Ctrl+D", GanttUnit::Hour}};
    const COleDateTime last = m_doc.m_settings.pbet;
    const GanttTime pastTheHorizon = ChartTime(Midnight(last, 1));
    for (const Preset &preset : presets) {
        SCOPED_TRACE(preset.name);
        Input().Keys(QKeySequence(preset.keys));
        QScrollBar *scrollBar = nullptr;
        for (QScrollBar *bar : Control().findChildren<QScrollBar *>()) {
            if (bar->orientation() == Qt::Horizontal && bar->isVisible())
                scrollBar = bar;
        }
        ASSERT_TRUE(scrollBar);
        for (int page = 0; page < 200 && scrollBar->value() < scrollBar->maximum(); ++page)
            QTest::mouseClick(scrollBar, Qt::LeftButton, {}, QPoint(scrollBar->width() - 20, scrollBar->height() / 2));
        ASSERT_EQ(scrollBar->value(), scrollBar->maximum());
        const GanttTimeScale &scale = Control().scale();
        EXPECT_EQ(TimeText(scale.end()), TimeText(pastTheHorizon)) << "the view ends with the horizon's last day";
        EXPECT_TRUE(TimescaleCaptions::BeginsUnit(scale.start(), preset.unit))
            << "the view begins at " << TimeText(scale.start());
        EXPECT_EQ(TimescaleCaptions::Check(Control()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, WhereLinesStandInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
