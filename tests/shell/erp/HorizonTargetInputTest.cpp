// The chart's dark area past the planning horizon's last day is no target, by real input on
// the frame with the ERP stand-in in its own process: work placed there would be on no row
// and in no queue once the view is loaded again. A bar moved there goes back, and a drop or
// a paste there places nothing; nothing is asked or told, as over the row headers, the ERP
// is not called and the board shows what a fresh load shows. The edge lies where the loads
// read it, at the end of the horizon's last day, also when the horizon ends in the middle of
// that day: what the chart draws dark is what is refused, the status bar shows no time over
// it and no way offers a Paste there that would start the item there, while the last day's
// evening is light and takes work. The board's own rules still tell their refusals there.

#include "BoardWriterFixture.h"
#include "TimescaleCaptions.h"

#include "model/ValueConversions.h"
#include "platform/gantt/GanttBarPainter.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"
#include "tests/support/CopiedActivity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class HorizonTargetInput : public BoardWriters
{
protected:
    GanttControl &Control() { return *Gantt().GetControl(); }

    // A planner whose planning horizon runs from today until tomorrow's time of day, with the
    // week on the screen: the chart starts at the horizon's first day, and the dark area past
    // its last day takes the rest of the week.
    void ShowAHorizonUntilTomorrowAt(ViewMode mode, int hour, int minute, int second)
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
        m_doc.m_settings.pbst = today;
        m_doc.m_settings.pbet = today + COleDateTimeSpan(1, hour, minute, second);
        SwitchTo(mode);
        Input().Keys(QKeySequence("Ctrl+W"));
        ASSERT_EQ(m_frame->m_timescaleMode, 1);
    }
    // Today and tomorrow, whole.
    void ShowAShortHorizon(ViewMode mode) { ShowAHorizonUntilTomorrowAt(mode, 23, 59, 59); }
    // A point of the row in the dark area, past the horizon's last day.
    std::optional<QPoint> PastTheHorizon(int row)
    {
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        if (!header)
            return std::nullopt;
        const QPoint point(Control().chartArea().right() - 30, header->y());
        const COleDateTime there = Gantt().GetTimeAtPoint(point.x(), point.y());
        const COleDateTime last = m_doc.m_settings.pbet;
        const COleDateTime lastDay(last.GetYear(), last.GetMonth(), last.GetDay(), 23, 59, 59);
        if (there.GetStatus() != COleDateTime::valid || !(there > lastDay))
            return std::nullopt;
        return point;
    }
    // A relative horizon ends in the middle of its last day, as "now and some days" makes it:
    // today, and tomorrow until 13:30.
    void ShowAHorizonEndingAtMidday(ViewMode mode) { ShowAHorizonUntilTomorrowAt(mode, 13, 30, 0); }
    // The horizon's last day at the hour and minute, or a day later.
    COleDateTime LastDayAt(int hour, int minute, int daysLater = 0)
    {
        const COleDateTime last = m_doc.m_settings.pbet + COleDateTimeSpan(daysLater, 0, 0, 0);
        return COleDateTime(last.GetYear(), last.GetMonth(), last.GetDay(), hour, minute, 0);
    }
    // The first point of the row, left to right, whose time is at or after time.
    std::optional<QPoint> PointAt(int row, const COleDateTime &time)
    {
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        if (!header)
            return std::nullopt;
        const QRect area = Control().chartArea();
        for (int x = area.left(); x <= area.right(); ++x) {
            const COleDateTime there = Gantt().GetTimeAtPoint(x, header->y());
            if (there.GetStatus() == COleDateTime::valid && !(there < time))
                return QPoint(x, header->y());
        }
        return std::nullopt;
    }
    // The chart paints the point in the colour of its dark area.
    bool DrawnDark(const QPoint &point)
    {
        const QImage picture = Control().grab().toImage();
        return picture.pixelColor(point) == GanttBarPainter::toColor(Control().appearance().nonWorkColor);
    }
    // The chart shows its own ground at the point: light or dark, no bar and no calendar block.
    bool ShowsGround(const QPoint &point)
    {
        const QColor colour = Control().grab().toImage().pixelColor(point);
        return Control().barAtPoint(point) < 0 && (colour == QColor(Qt::white) || DrawnDark(point));
    }
    // An engineer row on the screen, not the one given, whose ground shows at both times.
    int GroundRow(int not_, const COleDateTime &first, const COleDateTime &second)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (row == not_ || Trimmed(Gantt().GetRowUser1(row)).empty())
                continue;
            const std::optional<QPoint> one = PointAt(row, first);
            const std::optional<QPoint> two = PointAt(row, second);
            if (one && two && ShowsGround(*one) && ShowsGround(*two))
                return row;
        }
        return -1;
    }
    // The planner's drag of the bar along and onto the row, so that it starts at time.
    void MoveBarToStart(int bar, int row, const COleDateTime &time)
    {
        const std::optional<QPoint> from = Input().BarPoint(bar);
        const std::optional<QPoint> start = PointAt(Gantt().GetBlockRow(bar), Gantt().GetBlockStartTime(bar));
        const std::optional<QPoint> there = PointAt(row, time);
        ASSERT_TRUE(from && start && there);
        Input().DragOnChart(*from, QPoint(there->x() + from->x() - start->x(), there->y()));
        // The control hands the finished move to the board from the event loop.
        QTest::qWait(300);
    }
    std::string StatusText() { return Trimmed(m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage)); }
    int QueueRowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }
    std::string Stored(const std::string &orno)
    {
        return Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'") + " "
            + Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
    }
    // The frame at the size of a laptop's or a desktop's screen, the chart given most of it.
    void ShowFrameAt(int width, int height)
    {
        m_frame->GetMainWindow()->resize(width, height);
        QCoreApplication::processEvents();
        GiveTheChartRoom();
        ASSERT_EQ(m_frame->GetMainWindow()->width(), width);
    }
    static COleDateTime Midnight(const COleDateTime &time)
    {
        return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
    }
    static GanttTime ChartTime(const COleDateTime &time)
    {
        return GanttTimeMath::fromCivil(GanttCivil{time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                                                   time.GetMinute(), time.GetSecond()});
    }
    static COleDateTime OleTime(GanttTime time)
    {
        const GanttCivil c = GanttTimeMath::toCivil(time);
        return COleDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    // A queue row dropped on each pixel at the horizon's edges: on the last dark pixel before
    // it and on the first dark pixel after it it places nothing, and the status bar shows no
    // time there; on the first light pixel it is stored at the horizon's first second, on the
    // last light pixel on the day that pixel reads, within the horizon.
    void DropOnTheEdges(const TimescaleCaptions::DarkEdges &edges)
    {
        ASSERT_TRUE(edges.firstLight && edges.firstDark);
        const COleDateTime first = m_doc.m_settings.pbst;
        ASSERT_EQ(first, Midnight(first));
        struct Target
        {
            const char *name;
            int x;
            bool dark;
        };
        const Target targets[] = {
            {"the last dark pixel before the horizon", *edges.firstLight - 1, true},
            {"the first light pixel", *edges.firstLight, false},
            {"the last light pixel", *edges.firstDark - 1, false},
            {"the first dark pixel after the horizon", *edges.firstDark, true},
        };
        for (const Target &target : targets) {
            SCOPED_TRACE(std::string(target.name) + ", x " + std::to_string(target.x));
            const std::optional<GanttTime> read = TimescaleCaptions::DateAt(Control(), target.x);
            const int item = FreeQueueRow();
            ASSERT_GE(item, 0) << "nothing to place";
            const std::string orno = RowOrder(item);
            const int row = OtherRow({});
            ASSERT_GE(row, 0);
            const std::optional<QPoint> header = Input().RowHeaderPoint(row);
            ASSERT_TRUE(header);
            const std::string stored = Stored(orno);
            ClearScreenLog();
            m_boxes->Clear();
            std::string status;
            Input().DragRowOntoChart(item, QPoint(target.x, header->y()), [&] { status = StatusText(); });

            if (target.dark) {
                EXPECT_EQ(status, "") << "the status bar over the dark area";
                EXPECT_EQ(m_boxes->Count(), 0) << "asked or told: " << m_boxes->Last().request.text.Str();
                EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();
                EXPECT_EQ(Stored(orno), stored);
                EXPECT_GE(QueueRowOf(orno), 0) << orno << " left the queue";
            } else {
                EXPECT_NE(status, "") << "the status bar over the light area";
                EXPECT_TRUE(Asked("rescheduleorder", orno)) << CallLog();
                const std::string start = Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
                if (target.x == *edges.firstLight) {
                    EXPECT_EQ(start, DateText(first)) << "the horizon's first second";
                } else {
                    ASSERT_TRUE(read);
                    EXPECT_EQ(start.substr(0, 10), TimescaleCaptions::Text(*read).substr(0, 10)) << "stored at " << start;
                    EXPECT_LT(*read, ChartTime(Midnight(m_doc.m_settings.pbet) + COleDateTimeSpan(1, 0, 0, 0)))
                        << "within the horizon's last day";
                }
            }
        }
    }
    // The order's bar's row and start (none when it has no bar).
    std::string BarPlace(const std::string &orno)
    {
        const int bar = FindBar([&](int b) { return BarOrder(b) == orno; });
        return bar < 0 ? std::string("none")
                       : std::to_string(Gantt().GetBlockRow(bar)) + " " + Gantt().GetBlockStart(bar).Str();
    }
};

// One road onto the dark area: the view, the item it takes (a bar or a queue row) and the
// planner's gesture, given the item and a point past the horizon.
struct Road
{
    const char *name;
    ViewMode mode;
    bool fromQueue;
    std::function<void(int item, const QPoint &past)> act;
};

} // namespace

TEST_P(HorizonTargetInput, PastTheHorizonsLastDayNothingIsMovedDroppedOrPasted)
{
    auto &m = *this;
    // The row's menu there offers no Paste; a click there and Ctrl+V still ask for it.
    auto pasteThere = [&](const QPoint &past) {
        ASSERT_EQ(m.Input().ContextMenuOnChart(past, ID_EDIT_PASTE), FrameInputDriver::Pick::Grey);
        QTest::mouseClick(m.Input().Chart(), Qt::LeftButton, {}, past);
        m.Input().Keys(QKeySequence("Ctrl+V"));
    };
    const Road roads[] = {
        {"a bar moved there", ViewMode::OrdersByEngineer, false,
         [&](int bar, const QPoint &past) {
             const std::optional<QPoint> from = m.Input().BarPoint(bar);
             ASSERT_TRUE(from);
             const QPoint to(past.x(), from->y());
             QWidget *chart = m.Input().Chart();
             QTest::mousePress(chart, Qt::LeftButton, {}, *from);
             QTest::mouseMove(chart, QPoint(from->x() + 10, from->y()));
             QTest::mouseMove(chart, QPoint((from->x() + to.x()) / 2, from->y()));
             QTest::mouseMove(chart, to);
             QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
             // The control hands the finished move to the board from the event loop.
             QTest::qWait(300);
         }},
        {"a queue row dropped there", ViewMode::OrdersByEngineer, true,
         [&](int row, const QPoint &past) { m.Input().DragRowOntoChart(row, past); }},
        {"a bar pasted there from another row", ViewMode::OrdersByEngineer, false,
         [&](int bar, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             pasteThere(past);
         }},
        {"a queue row pasted there", ViewMode::OrdersByEngineer, true,
         [&](int row, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnRow(row, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             pasteThere(past);
         }},
        {"a bar pasted there on its own configuration's row", ViewMode::OrdersByConfiguration, false,
         [&](int bar, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             pasteThere(past);
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_NO_FATAL_FAILURE(ShowAShortHorizon(road.mode));
        const int item = road.fromQueue ? FreeQueueRow() : PlannedOrderBar(true);
        ASSERT_GE(item, 0) << "nothing to place";
        const std::string orno = road.fromQueue ? RowOrder(item) : BarOrder(item);
        // The bar's own row in the configuration view (its order keeps its configuration), or
        // another engineer's row; any engineer's row for a queue row.
        const int row = road.mode == ViewMode::OrdersByConfiguration ? Gantt().GetBlockRow(item)
                        : road.fromQueue                             ? OtherRow({})
                                                                     : OtherRow({Gantt().GetBlockRow(item)});
        ASSERT_GE(row, 0);
        const std::optional<QPoint> past = PastTheHorizon(row);
        ASSERT_TRUE(past) << "the chart shows no day past the horizon";
        const std::string stored = Stored(orno);
        const std::string place = BarPlace(orno);
        ClearScreenLog();
        m_boxes->Clear();

        road.act(item, *past);
        if (HasFatalFailure())
            return;

        EXPECT_EQ(m_boxes->Count(), 0) << "asked or told: " << m_boxes->Last().request.text.Str();
        EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();
        EXPECT_EQ(Stored(orno), stored);
        EXPECT_EQ(BarPlace(orno), place) << "the bar left its place";
        if (road.fromQueue)
            EXPECT_GE(QueueRowOf(orno), 0) << orno << " left the queue";
        ExpectFreshLoad(road.name);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// The horizon ends at 13:30 on its last day. That day's evening is light and takes what is
// dropped or moved there; the day after is dark and takes nothing. While a queue row is held
// over the chart the status bar shows a time where the chart is light and none where it is
// dark.
TEST_P(HorizonTargetInput, WhatIsDrawnDarkIsRefusedAndTheLastDaysEveningTakesWork)
{
    struct Edge
    {
        const char *name;
        bool fromQueue;
        bool dayAfter; // the day after the horizon's last day; else that day's evening
    };
    const Edge edges[] = {
        {"a queue row dropped on the last day's evening", true, false},
        {"a queue row dropped on the day after", true, true},
        {"a bar moved to start on the last day's evening", false, false},
        {"a bar moved to start on the day after", false, true},
    };
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::OrdersByEngineer));
    const COleDateTime evening = LastDayAt(18, 51);
    const COleDateTime dayAfter = LastDayAt(10, 0, 1);
    for (const Edge &edge : edges) {
        SCOPED_TRACE(edge.name);
        ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::OrdersByEngineer));
        const int item = edge.fromQueue ? FreeQueueRow() : PlannedOrderBar(true);
        ASSERT_GE(item, 0) << "nothing to place";
        const std::string orno = edge.fromQueue ? RowOrder(item) : BarOrder(item);
        const int row = GroundRow(edge.fromQueue ? -1 : Gantt().GetBlockRow(item), evening, dayAfter);
        ASSERT_GE(row, 0) << "no row shows the chart's ground on the last day's evening and the day after";
        const COleDateTime time = edge.dayAfter ? dayAfter : evening;
        const std::optional<QPoint> point = PointAt(row, time);
        ASSERT_TRUE(point);
        const bool dark = DrawnDark(*point);
        EXPECT_EQ(dark, edge.dayAfter) << "the chart at " << time.Format("%Y-%m-%d %H:%M").Str();
        const std::string engineer = Trimmed(Gantt().GetRowUser1(row));
        const std::string stored = Stored(orno);
        ClearScreenLog();
        m_boxes->Clear();

        std::string status;
        if (edge.fromQueue)
            Input().DragRowOntoChart(item, *point, [&] { status = StatusText(); });
        else
            ASSERT_NO_FATAL_FAILURE(MoveBarToStart(item, row, time));

        if (edge.fromQueue)
            EXPECT_EQ(status.empty(), dark) << "the status bar over the chart shows \"" << status << "\"";
        if (dark) {
            EXPECT_EQ(m_boxes->Count(), 0) << "asked or told: " << m_boxes->Last().request.text.Str();
            EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();
            EXPECT_EQ(Stored(orno), stored);
        } else {
            EXPECT_TRUE(Asked("rescheduleorder", orno)) << CallLog();
            EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), engineer);
            const std::string start = Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
            EXPECT_LE(std::labs(LocalTime(start.c_str()) - OleDateTimeToTime(time)), 3600L) << "stored at " << start;
            const int shown = FindBar([&](int b) { return BarOrder(b) == orno && Gantt().GetBlockRow(b) == row; });
            ASSERT_GE(shown, 0) << "no bar on the row";
            EXPECT_EQ(Gantt().GetBlockStartTime(shown).GetDay(), time.GetDay()) << "the bar stands on the last day";
        }
        ExpectFreshLoad(edge.name);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// Both edges of the horizon at their pixels, in a view of quarters (of the year when the
// quarter's view begins on the horizon's first day) that shows the dark area before the
// horizon's first day and after its last: a queue row dropped on the last dark pixel before
// the horizon or on the first dark pixel after it places nothing, and the status bar shows no
// time there; one dropped on the first light pixel is stored at the horizon's first second,
// one dropped on the last light pixel on the horizon's last day.
TEST_P(HorizonTargetInput, AtBothEdgesTheDarkPixelsRefuseAndTheLightPixelsTakeWork)
{
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::OrdersByEngineer));
    for (const char *keys : {"Ctrl+Q", "Ctrl+Y"}) {
        Input().Keys(QKeySequence(keys));
        if (TimescaleCaptions::ChartDarkEdges(Control()).firstLight)
            break;
    }
    const TimescaleCaptions::DarkEdges edges = TimescaleCaptions::ChartDarkEdges(Control());
    ASSERT_TRUE(edges.firstLight) << "no dark area before the horizon in view";
    ASSERT_TRUE(edges.firstDark) << "no dark area after the horizon in view";
    const std::optional<GanttTime> lastLight = TimescaleCaptions::DateAt(Control(), *edges.firstDark - 1);
    ASSERT_TRUE(lastLight);
    EXPECT_EQ(TimescaleCaptions::Text(*lastLight).substr(0, 10), LastDayAt(0, 0).Format("%Y-%m-%d").Str())
        << "the last light pixel reads the horizon's last day";
    DropOnTheEdges(edges);
    ExpectFreshLoad("the drops at the horizon's edges");
}

// At coarse zooms a pixel covers days, and where it covers both the start of a unit (a month,
// a day) and an edge of the horizon, the edge wins: the first dark pixel past the horizon
// reads the first second past it and refuses work, the first light pixel reads the horizon's
// first second and takes it. Custom timescales of years over 120 months and of days over four
// years as a planner sets them in the dialog, shown from the column that holds the horizon's
// first day once the horizon moved on, on a frame 1366 and one 1920 pixels wide; the horizon's
// edges are put on pixels where a month or a day begins too. The drops as above.
TEST_P(HorizonTargetInput, AtTheEdgesOfCoarseCustomViewsTheDarkPixelsRefuseAndTheLightPixelsTakeWork)
{
    struct Zoom
    {
        const char *name;
        const char *majorUnit, *majorFormat, *minorUnit, *minorFormat, *ticks;
        GanttUnit shared; // the unit whose starts share the edges' pixels
        // Whether the horizon's first day can share its pixel with one: a view of months
        // begins with the month that holds it, on its own pixel.
        bool firstDayShared;
    };
    const Zoom zooms[] = {
        {"years over 120 months", "Years", "1994", "Months", "Dec", "120", GanttUnit::Month, false},
        {"days over four years", "Days", "Dec 31", "Years", "1994", "4", GanttUnit::Day, true},
    };
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The horizon's first day inside a month, which the view's first column then holds.
    const COleDateTime lastMonth = Midnight(now) - COleDateTimeSpan(now.GetDay(), 0, 0, 0);
    const COleDateTime firstDay(lastMonth.GetYear(), lastMonth.GetMonth(), 15, 0, 0, 0);
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const Zoom &zoom : zooms) {
            SCOPED_TRACE(std::string(zoom.name) + " at " + std::to_string(size.width()));
            m_doc.m_settings.pbst = firstDay - COleDateTimeSpan(400, 0, 0, 0);
            m_doc.m_settings.pbet = Midnight(now) + COleDateTimeSpan(200, 13, 30, 0);
            ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::OrdersByEngineer));
            ASSERT_NO_FATAL_FAILURE(ShowFrameAt(size.width(), size.height()));
            // A view start before the horizon, which the dialog moves to the horizon's start (and
            // whose years it checks against its last year).
            const FrameInputDriver::CustomTimescale custom{QDate(2025, 1, 1), QTime(0, 0), zoom.majorUnit,
                                                           zoom.majorFormat, zoom.minorUnit, zoom.minorFormat,
                                                           zoom.ticks, "1"};
            ASSERT_EQ(Input().CustomTimescaleChosen(custom), 1);
            ASSERT_EQ(m_frame->m_timescaleMode, 5);
            // The horizon moved on since (a relative one, a day later): the view begins with the
            // column that holds its first day.
            m_doc.m_settings.pbst = firstDay;
            ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::OrdersByEngineer));
            const GanttTime viewStart = Control().scale().start();
            ASSERT_LT(viewStart, ChartTime(firstDay)) << "the view begins before the horizon";

            // The pixels where a unit begins and the day after it begins too, left to right:
            // a horizon that ends with that unit's first day has its first second past on
            // the pixel, one that begins the day after has its first second there.
            std::vector<std::pair<int, COleDateTime>> shared;
            const QRect area = Control().chartArea();
            for (int x = area.left() + 2; x < area.right() - 2; ++x) {
                const std::optional<GanttTime> at = TimescaleCaptions::DateAt(Control(), x);
                const std::optional<GanttTime> before = TimescaleCaptions::DateAt(Control(), x - 1);
                const std::optional<GanttTime> after = TimescaleCaptions::DateAt(Control(), x + 1);
                if (at && before && after && *before < *at && TimescaleCaptions::BeginsUnit(*at, zoom.shared)
                    && *after > *at + GanttTimeMath::secondsPerDay)
                    shared.push_back({x, OleTime(*at)});
            }
            // The first day shares a pixel within the column that holds the first day set, so
            // that the view stays, and before today; the last day after today.
            std::vector<std::pair<int, COleDateTime>> firstDays, lastDays;
            for (const auto &[x, unit] : shared) {
                const COleDateTime dayAfter = unit + COleDateTimeSpan(1, 0, 0, 0);
                if (zoom.firstDayShared && Control().scale().gridStart(ChartTime(dayAfter)) == viewStart
                    && dayAfter < now)
                    firstDays.push_back({x, dayAfter});
                if (unit > now)
                    lastDays.push_back({x, unit});
            }
            ASSERT_FALSE(lastDays.empty()) << "no pixel of a " << zoom.name << " view covers a unit's first two days";
            ASSERT_TRUE(!zoom.firstDayShared || !firstDays.empty()) << "none before today in the first column";
            // Each edge where it is meant to be: the chart draws its dark area from there.
            std::optional<int> firstLight, firstDark;
            for (size_t i = 0; i < lastDays.size() && !firstDark; ++i) {
                const auto &[xLast, last] = lastDays[i];
                const auto &[xFirst, first] = zoom.firstDayShared ? firstDays[i % firstDays.size()]
                                                                  : std::pair<int, COleDateTime>{-1, firstDay};
                m_doc.m_settings.pbst = first;
                m_doc.m_settings.pbet = last + COleDateTimeSpan(0, 13, 30, 0);
                ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::OrdersByEngineer));
                ASSERT_EQ(Control().scale().start(), viewStart) << "the view moved";
                const TimescaleCaptions::DarkEdges edges = TimescaleCaptions::ChartDarkEdges(Control());
                if (edges.firstDark == xLast && (!zoom.firstDayShared || edges.firstLight == xFirst)) {
                    firstLight = edges.firstLight;
                    firstDark = edges.firstDark;
                }
            }
            ASSERT_TRUE(firstDark) << "no horizon with its edges on pixels that a unit's start shares";
            ASSERT_TRUE(firstLight) << "no dark area before the horizon in view";
            EXPECT_EQ(TimescaleCaptions::Check(Control()), "");
            DropOnTheEdges({firstLight, firstDark});
            if (HasFatalFailure())
                return;
        }
    }
    ExpectFreshLoad("the drops at the edges of the coarse views");
}

// The row menu's Paste puts the cut item where the right button went down, Ctrl+V and the
// toolbar's where the left one was clicked: over the dark area it would place nothing and
// none of them offers it; on the last day's evening it places it.
TEST_P(HorizonTargetInput, PasteIsOfferedWhereTheChartIsLightOnly)
{
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::OrdersByEngineer));
    const COleDateTime evening = LastDayAt(18, 51);
    const COleDateTime dayAfter = LastDayAt(10, 0, 1);
    const int bar = PlannedOrderBar(true);
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    const int row = GroundRow(Gantt().GetBlockRow(bar), evening, dayAfter);
    ASSERT_GE(row, 0);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(row));
    const std::optional<QPoint> dark = PointAt(row, dayAfter);
    const std::optional<QPoint> light = PointAt(row, evening);
    ASSERT_TRUE(dark && light);
    ASSERT_EQ(Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
    const std::string stored = Stored(orno);
    ClearScreenLog();
    // A left click, and the idle pass that brings the toolbar up to date after it.
    const auto clickOn = [&](const QPoint &point) {
        const int passes = IdleUpdateTrigger::PassCount();
        QTest::mouseClick(Input().Chart(), Qt::LeftButton, {}, point);
        for (int wait = 0; wait < 200 && IdleUpdateTrigger::PassCount() == passes; ++wait)
            QTest::qWait(5);
    };
    using Pick = FrameInputDriver::Pick;
    using Look = FrameInputDriver::Look;

    clickOn(*light);
    EXPECT_EQ(Input().ToolBar(ID_EDIT_PASTE, Look::Only), Pick::Enabled)
        << "the toolbar's Paste after a click on the last day's evening";
    EXPECT_EQ(Input().ContextMenuOnChart(*dark, ID_EDIT_PASTE), Pick::Grey) << "Paste over the dark area";
    clickOn(*dark);
    EXPECT_EQ(Input().ToolBar(ID_EDIT_PASTE, Look::Only), Pick::Grey)
        << "the toolbar's Paste after a click on the dark area";
    EXPECT_EQ(Input().FrameMenu(ID_EDIT_PASTE, Look::Only), Pick::Grey)
        << "the Actions menu's Paste after a click on the dark area";
    Input().Keys(QKeySequence("Ctrl+V"));
    EXPECT_EQ(Stored(orno), stored);
    EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();

    EXPECT_EQ(Input().ContextMenuOnChart(*light, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen)
        << "Paste on the last day's evening";
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), engineer);
    EXPECT_EQ(Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'").substr(0, 10),
              evening.Format("%Y-%m-%d").Str());
    ExpectFreshLoad("after the paste on the last day's evening");
}

// A copied activity pasted onto a further engineer keeps its own times, wherever the press
// was: over the dark area the row menu still offers Paste, and the further engineer's line
// stands at the copied times.
TEST_P(HorizonTargetInput, ACopiedActivityKeepsItsOwnTimesWhereverItIsPasted)
{
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::ActivitiesByEngineer));
    const COleDateTime dayAfter = LastDayAt(10, 0, 1);
    const int bar = FindBar([&](int b) {
        CServiceActivity activity;
        Gantt().GetActivityFromBar(b, activity);
        return Input().BarPoint(b) && activity.asta == 10 && !activity.blyn && activity.asln != 0
            && Untouched(activity.orno) && !(activity.pstm > m_doc.m_settings.pbet);
    });
    ASSERT_GE(bar, 0) << "no activity on the screen that starts within the horizon";
    CServiceActivity copied;
    Gantt().GetActivityFromBar(bar, copied);
    int row = -1;
    for (int candidate = 0; candidate < Gantt().GetRowCount() && row < 0; ++candidate) {
        const std::string engineer = Trimmed(Gantt().GetRowUser1(candidate));
        if (engineer.empty() || engineer == Trimmed(copied.emno.GetString())
            || Gantt().RowHasActivity(candidate, copied))
            continue;
        const std::optional<QPoint> point = PointAt(candidate, dayAfter);
        if (point && ShowsGround(*point) && DrawnDark(*point))
            row = candidate;
    }
    ASSERT_GE(row, 0) << "no further engineer's row shows the dark area";
    const std::string engineer = Trimmed(Gantt().GetRowUser1(row));
    const std::string where = " FROM tssoc206 WHERE orno = '" + Trimmed(copied.orno.GetString())
                            + "' AND acln = " + std::to_string(copied.acln) + " AND emno = '" + engineer + "'";
    ASSERT_EQ(Value("SELECT COUNT(*)" + where), "0");
    ASSERT_EQ(Input().ContextMenuOnBar(bar, ID_EDIT_COPY), FrameInputDriver::Pick::Chosen);
    ClearScreenLog();

    EXPECT_EQ(Input().ContextMenuOnChart(*PointAt(row, dayAfter), ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen)
        << "Paste of the copy over the dark area";

    EXPECT_TRUE(Asked("rescheduleactivitywithcopy", Trimmed(copied.orno.GetString()))) << CallLog();
    const std::string start = Value("SELECT pstm" + where);
    ASSERT_FALSE(start.empty()) << "no line of " << engineer;
    EXPECT_EQ(LocalTime(start.c_str()), OleDateTimeToTime(copied.pstm)) << "stored at " << start;
    ExpectFreshLoad("after the copy's paste over the dark area");
}

// Paste follows every change of the clipboard, and the update passes that keep the toolbar
// up to date ask for a copy's data once per change, not once per pass: on X each read is a
// transfer from the program that holds the copy, and waits for it. A copied activity keeps
// its own times, so whether it is offered is the copy's start's question: one past the
// horizon is offered nowhere, one within it also over the dark area.
TEST_P(HorizonTargetInput, PasteFollowsEachClipboardChangeAndReadsACopyOncePerChange)
{
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::ActivitiesByEngineer));
    const COleDateTime evening = LastDayAt(18, 51);
    const COleDateTime dayAfter = LastDayAt(10, 0, 1);
    const COleDateTime within = LastDayAt(9, 0);
    const auto cutOrCopied = [&](int b) {
        CServiceActivity activity;
        Gantt().GetActivityFromBar(b, activity);
        return Input().BarPoint(b) && activity.asta == 10 && !activity.blyn && activity.asln != 0
            && Untouched(activity.orno) && !(activity.pstm > m_doc.m_settings.pbet);
    };
    const int copiedBar = FindBar(cutOrCopied);
    ASSERT_GE(copiedBar, 0) << "no activity on the screen that starts within the horizon";
    CServiceActivity copied;
    Gantt().GetActivityFromBar(copiedBar, copied);
    const int row = GroundRow(Gantt().GetBlockRow(copiedBar), evening, dayAfter);
    ASSERT_GE(row, 0) << "no other row shows the chart's ground on the last day's evening and the day after";
    const std::optional<QPoint> dark = PointAt(row, dayAfter);
    const std::optional<QPoint> light = PointAt(row, evening);
    ASSERT_TRUE(dark && light);
    ASSERT_TRUE(DrawnDark(*dark));
    using Pick = FrameInputDriver::Pick;
    using Look = FrameInputDriver::Look;
    // A left click, the idle pass that brings the toolbar up to date after it, and the
    // toolbar's Paste then.
    const auto pasteAfterClickOn = [&](const QPoint &point) {
        const int passes = IdleUpdateTrigger::PassCount();
        QTest::mouseClick(Input().Chart(), Qt::LeftButton, {}, point);
        for (int wait = 0; wait < 200 && IdleUpdateTrigger::PassCount() == passes; ++wait)
            QTest::qWait(5);
        return Input().ToolBar(ID_EDIT_PASTE, Look::Only);
    };
    // The offscreen platform has one clipboard per process: another program's copy is put
    // there as the toolkit puts what another program offers, and the toolkit tells the board
    // of the change as it tells of another program's.
    const auto anotherProgramCopies = [&](const COleDateTime &start) {
        auto *copy = new CountedCopy(CopiedActivityRecord(copied.orno, copied.acln, start.GetOleDate(), copied.emno));
        QGuiApplication::clipboard()->setMimeData(copy);
        return copy;
    };

    // Another program's copy within the horizon, then one past it: each read once, however
    // many passes follow.
    CountedCopy *first = anotherProgramCopies(within);
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Enabled) << "a copy within the horizon, over the dark area";
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Enabled) << "a copy within the horizon, on the evening";
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Enabled) << "a copy within the horizon, over the dark area again";
    EXPECT_EQ(first->Reads(), 1) << "reads of the copy over three passes";
    CountedCopy *second = anotherProgramCopies(dayAfter);
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Grey) << "a copy past the horizon, on the evening";
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Grey) << "a copy past the horizon, over the dark area";
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Grey) << "a copy past the horizon, on the evening again";
    EXPECT_EQ(second->Reads(), 1) << "reads of the second copy over three passes";

    // This board's own copy of an activity within the horizon replaces it.
    ASSERT_EQ(Input().ContextMenuOnBar(copiedBar, ID_EDIT_COPY), Pick::Chosen);
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Enabled) << "this board's copy, over the dark area";

    // Another program clears the clipboard.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Grey) << "the cleared clipboard, on the evening";
    anotherProgramCopies(within);
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Enabled) << "another copy after the clearing, over the dark area";

    // A cut item is pasted at the point, and once: after its paste Paste is offered nowhere.
    const int cutBar = FindBar([&](int b) { return b != copiedBar && cutOrCopied(b); });
    ASSERT_GE(cutBar, 0) << "no second activity to cut";
    CServiceActivity cut;
    Gantt().GetActivityFromBar(cutBar, cut);
    int target = -1;
    for (int candidate = 0; candidate < Gantt().GetRowCount() && target < 0; ++candidate) {
        const std::optional<QPoint> point = PointAt(candidate, evening);
        if (!Trimmed(Gantt().GetRowUser1(candidate)).empty() && !Gantt().RowHasActivity(candidate, cut) && point
            && ShowsGround(*point))
            target = candidate;
    }
    ASSERT_GE(target, 0) << "no other engineer's row shows the last day's evening";
    const std::string engineer = Trimmed(Gantt().GetRowUser1(target));
    ASSERT_EQ(Input().ContextMenuOnBar(cutBar, ID_EDIT_CUT), Pick::Chosen);
    EXPECT_EQ(pasteAfterClickOn(*dark), Pick::Grey) << "the cut item over the dark area";
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Enabled) << "the cut item on the evening";
    ClearScreenLog();
    EXPECT_EQ(Input().ContextMenuOnChart(*PointAt(target, evening), ID_EDIT_PASTE), Pick::Chosen);
    EXPECT_TRUE(Asked("rescheduleactivity", Trimmed(cut.orno.GetString()))) << CallLog();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + Trimmed(cut.orno.GetString())
                    + "' AND acln = " + std::to_string(cut.acln) + " AND emno = '" + engineer + "'"),
              "1");
    EXPECT_EQ(pasteAfterClickOn(*light), Pick::Grey) << "after the cut item's paste, on the evening";
    ExpectFreshLoad("after the cut activity's paste");
}

// A bar moved onto another configuration's row is refused with the board's message, also
// when it would start past the horizon.
TEST_P(HorizonTargetInput, AnotherConfigurationsRowPastTheHorizonIsRefusedWithItsMessage)
{
    ASSERT_NO_FATAL_FAILURE(ShowAHorizonEndingAtMidday(ViewMode::OrdersByConfiguration));
    const int bar = PlannedOrderBar(true);
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    int row = -1;
    for (int candidate = 0; candidate < Gantt().GetRowCount() && row < 0; ++candidate) {
        if (candidate != Gantt().GetBlockRow(bar) && Input().RowHeaderPoint(candidate))
            row = candidate;
    }
    ASSERT_GE(row, 0) << "no other configuration's row on the screen";
    const COleDateTime dayAfter = LastDayAt(10, 0, 1);
    const std::string stored = Stored(orno);
    const std::string place = BarPlace(orno);
    ClearScreenLog();
    m_boxes->Clear();

    ASSERT_NO_FATAL_FAILURE(MoveBarToStart(bar, row, dayAfter));

    EXPECT_EQ(Shown(IDS_ORDER_OTHER_CONFIGURATION), 1);
    EXPECT_EQ(m_boxes->Count(), 1) << "told more: " << m_boxes->Last().request.text.Str();
    EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();
    EXPECT_EQ(Stored(orno), stored);
    EXPECT_EQ(BarPlace(orno), place) << "the bar left its place";
    ExpectFreshLoad("the move onto another configuration's row past the horizon");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, HorizonTargetInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
