// Where the chart's week lines and week captions fall, read from the chart control on the
// real frame: the lines from its picture (the grid lines of the chart, the dividers of the
// header's week band), the captions from its timescale header. A planning horizon begins on
// each day of the week in turn (at a relative horizon's time of day) and once a month back;
// the first day of the week is the one the ERP stand-in answers (Monday), and once Sunday,
// as an ERP set up that way answers. In Current Month (week columns), Current Week (its week
// band over the days) and a custom timescale of weeks, every week line and every change of
// week caption falls on the first day of the week at midnight, and each week caption names
// the week as the ERP counts it, by the rule of week 1 it answers with its first day.

#include "FrameInputFixture.h"

#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialog.h"
#include "res/Resource.h"

#include <QDate>
#include <QImage>
#include <QLocale>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The colours the control draws its chart's grid lines and its header's dividers in.
const QRgb GridLine = qRgb(225, 225, 225);
const QRgb HeaderLine = qRgb(160, 160, 160);

QDate DateOf(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    return QDate(c.year, c.month, c.day);
}

std::string Text(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    return DateOf(time).toString(Qt::ISODate).toStdString() + " " + std::to_string(c.hour) + ":"
        + (c.minute < 10 ? "0" : "") + std::to_string(c.minute);
}

class WeekLinesInput : public FrameInput
{
protected:
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        FrameInput::TearDown();
    }

    GanttControl &Control() { return *Gantt().GetControl(); }

    // The first day of the week as the document's start-up reads it from the ERP (1 Sunday
    // .. 7 Saturday), and its day in Qt's count (1 Monday .. 7 Sunday).
    void ReadFirstDayFromTheErp()
    {
        const CString answer = m_doc.m_erpSession.GetFirstDayOfWeek(&m_doc.m_weekStartDay, &m_doc.m_weekStartRule);
        ASSERT_STREQ(answer, "0");
        ASSERT_GE(m_doc.m_weekStartDay, 1);
        ASSERT_LE(m_doc.m_weekStartDay, 7);
        m_firstDay = m_doc.m_weekStartDay == 1 ? 7 : m_doc.m_weekStartDay - 1;
        m_rule = m_doc.m_weekStartRule;
    }

    // Midnight of the first day of the week that holds time.
    GanttTime WeekStart(GanttTime time) const
    {
        const QDate day = DateOf(time);
        const QDate first = day.addDays(-((day.dayOfWeek() - m_firstDay + 7) % 7));
        return GanttTimeMath::fromCivil(GanttCivil{first.year(), first.month(), first.day(), 0, 0, 0});
    }
    bool IsWeekStart(GanttTime time) const { return WeekStart(time) == time; }

    // The week's number and year as the ERP counts them: week 1 is, by the ERP's rule, the
    // week of 1 January (1), the first whole week of the year (3), or the first with four
    // days of it (any other rule).
    std::pair<int, int> WeekNumber(GanttTime weekStart) const
    {
        const QDate start = DateOf(weekStart);
        const auto firstWeek = [this](int year) {
            const QDate january1(year, 1, 1);
            const int before = (january1.dayOfWeek() - m_firstDay + 7) % 7;
            const bool weekOne = m_rule == 1 || (m_rule == 3 ? before == 0 : 7 - before >= 4);
            return january1.addDays(weekOne ? -before : 7 - before);
        };
        int year = start.addDays(6).year();
        if (start < firstWeek(year))
            --year;
        return {static_cast<int>(firstWeek(year).daysTo(start) / 7) + 1, year};
    }
    static std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

    // The picture's pixel columns in the chart where a grid line runs over most of the
    // chart's height (bars cover it here and there), the chart's right edge left out.
    std::vector<int> ChartLines()
    {
        const QImage picture = Control().grab().toImage();
        const QRect chart = Control().chartArea();
        std::vector<int> lines;
        for (int x = chart.left(); x < chart.right(); ++x) {
            int line = 0;
            for (int y = chart.top(); y <= chart.bottom(); ++y)
                line += picture.pixel(x, y) == GridLine ? 1 : 0;
            if (line * 3 > chart.height())
                lines.push_back(x);
        }
        return lines;
    }
    // The pixel columns where a divider of the header's upper band runs from top to middle,
    // the right edge left out.
    std::vector<int> UpperBandDividers()
    {
        const QImage picture = Control().grab().toImage();
        const QRect chart = Control().chartArea();
        const int middle = chart.top() / 2;
        std::vector<int> lines;
        for (int x = chart.left(); x < chart.right(); ++x) {
            bool line = true;
            for (int y = 2; y < middle - 1 && line; ++y)
                line = picture.pixel(x, y) == HeaderLine;
            if (line)
                lines.push_back(x);
        }
        return lines;
    }
    GanttTime DateAt(int x)
    {
        const QRect chart = Control().chartArea();
        const std::optional<GanttTime> date = Control().dateAtPoint(QPoint(x, chart.center().y()));
        EXPECT_TRUE(date) << x;
        return date.value_or(0);
    }

    // Each line lies on a week's start (within the width of the line), and each week that
    // begins inside the shown period has its line.
    void ExpectWeekLines(const std::vector<int> &lines, const std::string &what)
    {
        SCOPED_TRACE(what);
        const GanttTime start = Control().scale().start();
        const GanttTime end = Control().scale().end();
        std::set<GanttTime> drawn;
        for (int x : lines) {
            const GanttTime before = DateAt(x - 1);
            const GanttTime after = DateAt(x + 2);
            const GanttTime week = WeekStart(after);
            EXPECT_LT(before, week) << "a line at x " << x << " between " << Text(before) << " and " << Text(after)
                                    << ", where no week begins";
            drawn.insert(week);
        }
        std::set<GanttTime> weeks;
        for (GanttTime week = WeekStart(start) + 7 * GanttTimeMath::secondsPerDay; week < end;
             week += 7 * GanttTimeMath::secondsPerDay)
            weeks.insert(week);
        std::vector<std::string> missing;
        for (GanttTime week : weeks) {
            if (!drawn.count(week))
                missing.push_back(Text(week));
        }
        EXPECT_EQ(missing, std::vector<std::string>{}) << "weeks without a line, shown from " << Text(start);
        EXPECT_EQ(lines.size(), weeks.size()) << "lines from " << Text(start) << " to " << Text(end);
    }

    // A band's cells: each but the first begins on a week's start, and each shows the
    // caption that names the week it begins in: caption gives it from the week's first day and
    // the week's number and year.
    using WeekCaption = std::function<std::string(const QDate &first, int number, int year)>;
    void ExpectWeekCaptions(const std::vector<GanttHeaderCell> &cells, const WeekCaption &caption,
                            const std::string &what)
    {
        SCOPED_TRACE(what);
        const QRect chart = Control().chartArea();
        ASSERT_FALSE(cells.empty());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const GanttHeaderCell &cell = cells[i];
            if (cell.right <= chart.left() || cell.left >= chart.right() + 1)
                continue;
            if (i > 0 || cell.left >= chart.left() + 1)
                EXPECT_TRUE(IsWeekStart(cell.start)) << "a caption begins at " << Text(cell.start);
            const auto [number, year] = WeekNumber(WeekStart(cell.start));
            EXPECT_EQ(cell.caption.toStdString(), caption(DateOf(WeekStart(cell.start)), number, year))
                << "the cell from " << Text(cell.start);
        }
    }
    // The week preset's caption, "Week %W - %y".
    static std::string PresetCaption(const QDate &, int number, int year)
    {
        return "Week " + TwoDigits(number) + " - " + TwoDigits(year % 100);
    }
    // "December 31,1994": the week's first day.
    static std::string FirstDayCaption(const QDate &first, int, int)
    {
        return QLocale().monthName(first.month()).toStdString() + " " + std::to_string(first.day()) + ","
             + std::to_string(first.year());
    }
    // "1,2,...52,1,2": the week's number.
    static std::string NumberCaption(const QDate &, int number, int) { return std::to_string(number); }

    // The custom timescale of weeks from the day after the horizon's start, confirmed in its
    // dialog with OK.
    void ShowCustomWeeks(const COleDateTime &horizonStart)
    {
        CUserSettings &settings = m_doc.m_settings;
        settings.cvma = 2;  // months
        settings.vmaf = 1;
        settings.cvmi = 3;  // weeks
        settings.vmif = 6;  // "1,2,...52,1,2", the week's number
        settings.cvmt = 6;
        settings.cvmc = 1;
        settings.cvst = COleDateTime(horizonStart.GetYear(), horizonStart.GetMonth(), horizonStart.GetDay(), 0, 0, 0)
            + COleDateTimeSpan(1, 0, 0, 0);
        ASSERT_EQ(Input().CustomTimescaleWithOk(), 1);
        ASSERT_EQ(m_frame->m_timescaleMode, 5);
    }

    int m_firstDay = 1;
    int m_rule = 2;
};

TEST_P(WeekLinesInput, WeekLinesAndCaptionsFallOnTheErpsFirstDayOfTheWeek)
{
    struct FirstDay
    {
        const char *name;
        const char *script; // the stand-in's answer changed for the next call, or none
        int erpDay;
    };
    const FirstDay firstDays[] = {
        {"as the ERP stand-in answers", nullptr, 2},
        {"Sunday, as an ERP set up that way answers", "1=1", 1},
    };
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    // A relative horizon begins at the time of day of the board's start.
    const COleDateTimeSpan timeOfDay(0, 6, 50, 0);
    std::vector<COleDateTime> horizonStarts;
    for (int back = 0; back < 7; ++back)
        horizonStarts.push_back(today - COleDateTimeSpan(back, 0, 0, 0) + timeOfDay);
    horizonStarts.push_back(today - COleDateTimeSpan(40, 0, 0, 0) + timeOfDay);

    for (const FirstDay &first : firstDays) {
        SCOPED_TRACE(first.name);
        if (first.script)
            Script("get.firstday.week", "output", first.script);
        ASSERT_NO_FATAL_FAILURE(ReadFirstDayFromTheErp());
        ASSERT_EQ(m_doc.m_weekStartDay, first.erpDay);
        std::set<int> weekdays;
        for (const COleDateTime &horizonStart : horizonStarts) {
            const std::string horizon = "a horizon from " + DateText(horizonStart);
            SCOPED_TRACE(horizon);
            weekdays.insert(horizonStart.GetDayOfWeek());
            m_doc.m_settings.pbst = horizonStart;
            m_doc.m_settings.pbet = today + COleDateTimeSpan(70, 23, 59, 59);
            // The view mode's load gives the chart the horizon and the first day of the week.
            ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);

            Input().Keys(QKeySequence("Ctrl+M"));
            ASSERT_EQ(m_frame->m_timescaleMode, 2);
            ExpectWeekLines(ChartLines(), "Current Month");
            ExpectWeekCaptions(Control().timeHeaderCells().minor, FirstDayCaption, "Current Month");

            Input().Keys(QKeySequence("Ctrl+W"));
            ASSERT_EQ(m_frame->m_timescaleMode, 1);
            ExpectWeekLines(UpperBandDividers(), "Current Week");
            ExpectWeekCaptions(Control().timeHeaderCells().major, PresetCaption, "Current Week");

            ASSERT_NO_FATAL_FAILURE(ShowCustomWeeks(horizonStart));
            ExpectWeekLines(ChartLines(), "custom weeks");
            ExpectWeekCaptions(Control().timeHeaderCells().minor, NumberCaption, "custom weeks");
        }
        EXPECT_EQ(weekdays.size(), 7u);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, WeekLinesInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
