// The timescale's captions name the times their columns begin at, read from the real chart
// control on the real frame (TimescaleCaptions: the captions of the header, the column lines
// of the chart's picture and the time the control gives at each line): in every timescale
// after Find (Ctrl+F and the dialog) brought an order that starts at an odd minute into view,
// in the custom timescale from a planning horizon that starts at an odd minute, and in
// Activities by Order for an order that starts at one. The first visible date only scrolls
// the view: day columns begin at midnight, hour columns on whole hours from midnight. A paste
// at the point of a day column where its caption's day shows 08:00 stores 08:00 of that day.
// The custom timescale chosen through its dialog's lists shows the formats the dialog names.
// In the window restored from maximised the month's weeks keep their captions.

#include "FrameInputFixture.h"
#include "TimescaleCaptions.h"

#include "model/CServiceOrder.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialog.h"
#include "queue/CFindDlg.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QKeySequence>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TimescaleCaptionsInput : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        GiveTheChartRoom();
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
        // A relative horizon begins at the time of day the board started at.
        m_horizonStart = today - COleDateTimeSpan(20, 0, 0, 0) + COleDateTimeSpan(0, 6, 53, 0);
        m_doc.m_settings.pbst = m_horizonStart;
        m_doc.m_settings.pbet = today + COleDateTimeSpan(70, 23, 59, 59);

        // An order on the screen, planned from 13:37 the day after tomorrow for 15 hours:
        // Activities by Order shows it in columns of two hours.
        const int shown = VisibleBar([](const CServiceOrder &order) {
            return order.osta == 10 && !order.blyn && !order.ityn && !order.astm.IsValid();
        });
        ASSERT_GE(shown, 0);
        m_orno = BarOrder(shown);
        m_start = today + COleDateTimeSpan(2, 13, 37, 0);
        Execute("UPDATE tssoc200 SET pstm = '" + DateText(m_start) + "', pftm = '"
                + DateText(m_start + COleDateTimeSpan(0, 15, 0, 0)) + "' WHERE orno = '" + m_orno + "'");
        // Its activities without times: the ERP keeps the order spanning them.
        Execute("UPDATE tssoc210 SET pstm = NULL, pftm = NULL WHERE orno = '" + m_orno + "'");
        ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        FrameInput::TearDown();
    }

    GanttControl &Control() { return *Gantt().GetControl(); }
    int Bar() { return FindBar([&](int bar) { return BarOrder(bar) == m_orno; }); }
    static GanttTime ChartTime(const COleDateTime &time)
    {
        return GanttTimeMath::fromCivil(GanttCivil{time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                                                   time.GetMinute(), time.GetSecond()});
    }

    // Ctrl+F, the order number typed and OK clicked, as the planner does it in the dialog.
    void Find()
    {
        ASSERT_EQ(Input().FindWithCtrlF(m_orno), 1) << "Ctrl+F opened Find";
        ASSERT_EQ(Chart().m_selectedBar, Bar()) << "Find selected the order's bar";
    }

    // The view begins inside a column, off its unit's boundary (the case the captions are read
    // in: after Find at the found bar's odd minute, or where the horizon's first day holds the
    // view of a longer period back), and the captions and lines the control shows hold.
    void ExpectTrueCaptions(const std::string &what)
    {
        SCOPED_TRACE(what);
        const GanttTime start = Control().scale().start();
        EXPECT_NE(Control().scale().gridStart(start), start) << "the view begins at " << TimescaleCaptions::Text(start);
        EXPECT_GE(Control().timeHeaderCells().minor.size(), 2u);
        EXPECT_FALSE(TimescaleCaptions::ChartLines(Control()).empty()) << "the chart shows column lines";
        EXPECT_EQ(TimescaleCaptions::Check(Control()), "");
    }

    COleDateTime m_horizonStart;
    COleDateTime m_start;
    std::string m_orno;
};

TEST_P(TimescaleCaptionsInput, CaptionsNameTheTimesTheirColumnsBeginAt)
{
    struct Preset
    {
        const char *name;
        const char *keys;
        int mode;
    };
    const Preset presets[] = {
        {"Today", "Ctrl+D", 0},         {"Current Week", "Ctrl+W", 1},    {"Current Month", "Ctrl+M", 2},
        {"Current Quarter", "Ctrl+Q", 3}, {"Current Year", "Ctrl+Y", 4},
    };
    for (const Preset &preset : presets) {
        Input().Keys(QKeySequence(preset.keys));
        ASSERT_EQ(m_frame->m_timescaleMode, preset.mode) << preset.name;
        ASSERT_NO_FATAL_FAILURE(Find());
        ExpectTrueCaptions(std::string(preset.name) + " after Find");
    }

    // Custom columns of two days under weeks, asked for from before the horizon: the dialog
    // begins them at the horizon's start.
    CUserSettings &settings = m_doc.m_settings;
    settings.cvma = 3; // weeks
    settings.vmaf = 2;
    settings.cvmi = 4; // days, "1,2...31"
    settings.vmif = 0;
    settings.cvmt = 8;
    settings.cvmc = 2;
    settings.cvst = m_horizonStart - COleDateTimeSpan(3, 0, 0, 0);
    ASSERT_EQ(Input().CustomTimescaleWithOk(), 1);
    ASSERT_EQ(m_frame->m_timescaleMode, 5);
    EXPECT_EQ(Control().scale().start(), ChartTime(m_horizonStart));
    ExpectTrueCaptions("custom days from the horizon's start");
    ASSERT_NO_FATAL_FAILURE(Find());
    ExpectTrueCaptions("custom days after Find");

    // Activities by Order for the order: hours fitted to its planned times.
    Input().ClickBar(Bar());
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ACTIVITIES_BY_ORDER), FrameInputDriver::Pick::Chosen);
    ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    EXPECT_EQ(Control().scale().start(), ChartTime(m_start));
    EXPECT_EQ(Control().scale().minorUnit(), GanttUnit::Hour);
    EXPECT_EQ(Control().scale().count(), 2);
    ExpectTrueCaptions("Activities by Order");
}

// In the week after Find, the order cut and pasted by the row menu on its own row two days
// on, at the point where the caption's day shows 08:00 (a third of the column): the database
// holds 08:00 of the day the caption names, and the bar is drawn there.
TEST_P(TimescaleCaptionsInput, APasteWhereACaptionsDayShowsEightStoresThatTime)
{
    Input().Keys(QKeySequence("Ctrl+W"));
    ASSERT_EQ(m_frame->m_timescaleMode, 1);
    ASSERT_NO_FATAL_FAILURE(Find());
    const int bar = Bar();
    const int row = Gantt().GetBlockRow(bar);
    const QRectF barRect = Control().barRectangle(bar);
    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+X"));

    // The column two days after the order's, read as the planner reads it: its caption and
    // where it is drawn.
    const GanttTime orderDay = GanttTimeMath::floorToUnit(ChartTime(m_start), GanttUnit::Day, 0);
    const QRect chart = Control().chartArea();
    std::optional<QPoint> point;
    GanttTime named = 0;
    for (const GanttHeaderCell &cell : Control().timeHeaderCells().minor) {
        GanttTime day = 0;
        if (!TimescaleCaptions::NamedTime(Control(), false, cell.caption.toStdString(), ChartTime(m_start), day)
            || day != orderDay + 2 * GanttTimeMath::secondsPerDay)
            continue;
        named = day;
        const int x = static_cast<int>(std::lround(cell.left + (cell.right - cell.left) / 3));
        for (int y = static_cast<int>(barRect.top()) - 4; y <= static_cast<int>(barRect.bottom()) + 4; ++y) {
            const QPoint candidate(x, y);
            if (chart.contains(candidate) && Control().rowAtPoint(candidate) == row && Control().barAtPoint(candidate) < 0) {
                point = candidate;
                break;
            }
        }
    }
    ASSERT_NE(named, 0) << "no caption names the day two days after the order's";
    ASSERT_TRUE(point) << "no free point on the order's row at 08:00 of " << TimescaleCaptions::Text(named);
    ASSERT_EQ(Input().ContextMenuOnChart(*point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

    // A pixel's worth of time either way, and the paste's whole minutes.
    const std::optional<GanttTime> left = Control().dateAtPoint(QPoint(chart.left(), chart.center().y()));
    const std::optional<GanttTime> right = Control().dateAtPoint(QPoint(chart.right(), chart.center().y()));
    ASSERT_TRUE(left && right);
    const GanttTime tolerance = (*right - *left) / (chart.right() - chart.left()) + 60;
    const GanttTime eight = named + 8 * 3600;
    const std::string stored = Value("SELECT pstm FROM tssoc200 WHERE orno = '" + m_orno + "'");
    GanttCivil civil;
    ASSERT_EQ(std::sscanf(stored.c_str(), "%d-%d-%d %d:%d:%d", &civil.year, &civil.month, &civil.day, &civil.hour,
                          &civil.minute, &civil.second), 6) << stored;
    EXPECT_LE(std::llabs(GanttTimeMath::fromCivil(civil) - eight), tolerance)
        << "stored " << stored << ", the caption's day at 08:00 is " << TimescaleCaptions::Text(eight);
    const int pasted = Bar();
    ASSERT_GE(pasted, 0);
    EXPECT_LE(std::llabs(ChartTime(Gantt().GetBlockStartTime(pasted)) - eight), tolerance);
}

// The custom timescale chosen in its dialog as the planner chooses it: days in the format the
// dialog names "Fri Dec 31,'94" over columns of two hours in its "12:00 AM", from Friday
// 31 December 1999 at midnight, in a planning horizon around it. The header shows the dialog's
// formats for those times, each caption whole.
TEST_P(TimescaleCaptionsInput, CustomCaptionsAreTheFormatsTheDialogNames)
{
    m_doc.m_settings.pbst = COleDateTime(1999, 12, 1, 6, 53, 0);
    m_doc.m_settings.pbet = COleDateTime(2000, 1, 10, 23, 59, 59);
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    const FrameInputDriver::CustomTimescale custom{QDate(1999, 12, 31), QTime(0, 0), "Days", "Fri Dec 31,'94",
                                                   "Hours", "12:00 AM", "12", "2"};
    ASSERT_EQ(Input().CustomTimescaleChosen(custom), 1);
    ASSERT_EQ(m_frame->m_timescaleMode, 5);
    EXPECT_EQ(m_doc.m_settings.vmaf, 4);
    EXPECT_EQ(m_doc.m_settings.vmif, 2);
    EXPECT_EQ(Control().scale().start(), ChartTime(COleDateTime(1999, 12, 31, 0, 0, 0)));

    const GanttHeaderCells cells = Control().timeHeaderCells();
    std::vector<std::string> major, minor;
    for (const GanttHeaderCell &cell : cells.major)
        major.push_back(cell.caption.toStdString());
    for (const GanttHeaderCell &cell : cells.minor)
        minor.push_back(cell.caption.toStdString());
    EXPECT_EQ(major, std::vector<std::string>{"Fri Dec 31,'99"});
    EXPECT_EQ(minor, (std::vector<std::string>{"12:00 AM", "2:00 AM", "4:00 AM", "6:00 AM", "8:00 AM", "10:00 AM",
                                               "12:00 PM", "2:00 PM", "4:00 PM", "6:00 PM", "8:00 PM", "10:00 PM"}));
    // Drawn whole, where their columns begin.
    EXPECT_EQ(TimescaleCaptions::Check(Control()), "");
}

// Current Month in the window a planner restores from maximised on a 1366 x 768 screen
// (1139 x 576, the bands' least width): every week the chart shows whole shows its caption,
// "December 7,2026", drawn whole where its column begins.
TEST_P(TimescaleCaptionsInput, TheMonthsWeeksAreCaptionedInTheRestoredWindow)
{
    m_frame->GetMainWindow()->resize(1139, 576);
    QCoreApplication::processEvents();
    GiveTheChartRoom();
    ASSERT_EQ(m_frame->GetMainWindow()->width(), 1139);
    Input().Keys(QKeySequence("Ctrl+M"));
    ASSERT_EQ(m_frame->m_timescaleMode, 2);
    const QRect chart = Control().chartArea();
    std::vector<std::string> whole, captioned;
    for (const GanttHeaderCell &cell : Control().timeHeaderCells().minor) {
        if (std::lround(cell.left) > chart.left() && std::lround(cell.right) <= chart.right() + 1)
            whole.push_back(cell.caption.toStdString());
    }
    for (const GanttHeaderCell &cell : TimescaleCaptions::CaptionedWholeCells(Control(), false))
        captioned.push_back(cell.caption.toStdString());
    EXPECT_GE(whole.size(), 3u) << "the chart, " << chart.width() << " pixels wide, shows the month's weeks whole";
    EXPECT_EQ(captioned, whole) << "the chart is " << chart.width() << " pixels wide";
    EXPECT_EQ(TimescaleCaptions::Check(Control()), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, TimescaleCaptionsInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
