// The engineers' calendar blocks of a custom timescale, driven by real input: a timescale of
// week or day columns set in the Custom Timescale dialog, stored with Ctrl+S and opened again
// by a fresh board, then F6 and the scroll bar. Whatever the timescale's load days, every
// engineer row shows, in every day the chart shows, exactly the calendar lines a fresh read
// of the calendar table gives for that day: none missing, none drawn twice. After the dialog's
// OK and at the start the availability bar names the days the chart shows.

#include "FrameInputFixture.h"

#include "model/PlanningHorizon.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttModel.h"
#include "platform/gantt/GanttTime.h"
#include "shell/CAvailabilityBar.h"
#include "tests/support/DemoBoard.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A custom timescale as the planner sets it in the dialog, and whether its chart can be
// scrolled within the planning horizon (the first one shows the whole demo horizon).
struct CustomCase
{
    const char *name;
    FrameInputDriver::CustomTimescale custom;
    bool fixedHorizon;
};

class CalendarWindowInput : public FrameInput
{
protected:
    static COleDateTime DayOf(const COleDateTime &value)
    {
        return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), 0, 0, 0);
    }
    static std::string DayText(const COleDateTime &value) { return value.Format("%Y-%m-%d").Str(); }
    static std::string BlockTime(GanttTime time)
    {
        const GanttCivil c = GanttTimeMath::toCivil(time);
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second)
            .toStdString();
    }

    CPlandoraDoc &Doc() { return *m_board; }

    // The days the chart shows, as light area: from its first visible date to the end of its
    // last column, within the days of the planning horizon.
    void ShownPeriod(COleDateTime &from, COleDateTime &to)
    {
        const CUserSettings &settings = Doc().m_settings;
        from = std::max(Gantt().GetScaleStartTime(0), PlanningHorizon::FirstMoment(settings.pbst));
        to = std::min(Gantt().GetScaleEndTime(0),
                      PlanningHorizon::LastMoment(settings.pbet) + COleDateTimeSpan(0, 0, 0, 1));
    }

    // Each engineer row's calendar blocks that meet the shown period, as "start - end"
    // texts in time order, keyed by the row's engineer.
    std::map<std::string, std::vector<std::string>> ChartBlocks(const COleDateTime &from, const COleDateTime &to)
    {
        const GanttModel &model = Gantt().GetControl()->model();
        const std::string first = DateText(from), last = DateText(to);
        std::map<std::string, std::vector<std::string>> blocks;
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            std::vector<std::string> &texts = blocks[Trimmed(Gantt().GetRowUser1(row))];
            for (const GanttCalendarBlock &block : model.row(row).calendar) {
                const std::string start = BlockTime(block.start), end = BlockTime(block.end);
                if (start < last && end > first)
                    texts.push_back(start + " - " + end);
            }
            std::sort(texts.begin(), texts.end());
        }
        return blocks;
    }

    // The same from the calendar table itself: the lines of each engineer's calendar that
    // meet the period (the demo's settings select every availability type).
    std::map<std::string, std::vector<std::string>> TableLines(const COleDateTime &from, const COleDateTime &to,
                                                               const std::map<std::string, std::vector<std::string>> &rows)
    {
        std::map<std::string, std::vector<std::string>> lines;
        for (const auto &[engineer, blocks] : rows)
            lines[engineer];
        CAdoRecordsetPtr read = m_database->Query(
            "SELECT e.emno, c.ustm, c.uftm FROM tsmdm140 e, tcccp030 c WHERE c.ccal = e.ccal AND c.ustm < '"
            + DateText(to) + "' AND c.uftm > '" + DateText(from) + "'");
        for (; !read->IsEOF(); read->MoveNext()) {
            const auto row = lines.find(Trimmed(read->GetText(0)));
            if (row != lines.end())
                row->second.push_back(read->GetText(1).Str().substr(0, 19) + " - " + read->GetText(2).Str().substr(0, 19));
        }
        for (auto &[engineer, texts] : lines)
            std::sort(texts.begin(), texts.end());
        return lines;
    }

    // Every engineer row against a fresh read of the calendar table, for the days shown.
    void ExpectBlocksOfEveryShownDay(const std::string &when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(Trimmed(Doc().m_settings.avse), "");
        COleDateTime from, to;
        ShownPeriod(from, to);
        ASSERT_TRUE(from < to) << "the chart shows none of the horizon";
        const auto blocks = ChartBlocks(from, to);
        const auto lines = TableLines(from, to, blocks);
        ASSERT_GT(blocks.size(), 1u) << "engineer rows";
        // What differs, by engineer: the lines the chart lacks and the blocks it has beyond the
        // table's lines (a line drawn twice is one of these).
        std::string differences;
        int engineers = 0;
        std::size_t shown = 0;
        for (const auto &[engineer, expected] : lines) {
            shown += expected.size();
            std::vector<std::string> missing, extra;
            const std::vector<std::string> &drawn = blocks.at(engineer);
            std::set_difference(expected.begin(), expected.end(), drawn.begin(), drawn.end(), std::back_inserter(missing));
            std::set_difference(drawn.begin(), drawn.end(), expected.begin(), expected.end(), std::back_inserter(extra));
            if (missing.empty() && extra.empty())
                continue;
            if (++engineers <= 3)
                differences += engineer + ": " + std::to_string(missing.size()) + " missing"
                    + (missing.empty() ? "" : " from " + missing.front()) + ", " + std::to_string(extra.size())
                    + " more" + (extra.empty() ? "" : " from " + extra.front()) + "; ";
        }
        EXPECT_EQ(differences, "") << engineers << " of " << lines.size() << " engineers differ, days "
                                   << DateText(from) << " to " << DateText(to);
        EXPECT_GT(shown, 0u) << "the calendar table has lines in the shown days";
    }

    // The availability bar's From and To: the days the chart shows, within the horizon.
    void ExpectBarOnShownDays(const std::string &when)
    {
        SCOPED_TRACE(when);
        COleDateTime from, to;
        ShownPeriod(from, to);
        COleDateTime picked;
        ASSERT_TRUE(m_frame->GetAvailabilityBar().GetFromPicker().GetTime(picked));
        EXPECT_EQ(DayText(picked), DayText(from));
        ASSERT_TRUE(m_frame->GetAvailabilityBar().GetToPicker().GetTime(picked));
        EXPECT_EQ(DayText(picked), DayText(to - COleDateTimeSpan(0, 0, 0, 1)));
    }

    // The board closed and started again as the program starts it: a new document that reads
    // the stored settings, its frame and both views.
    void Restart()
    {
        m_driver.reset();
        m_frame.reset();
        m_restarted = std::make_unique<CPlandoraDoc>(CPlandoraDoc::NoStartup{});
        ASSERT_NO_FATAL_FAILURE(OpenDemoDocument(*m_restarted, *m_database));
        m_board = m_restarted.get();
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(m_board, false, false));
        StartViews(*m_frame);
        Input().Show();
        GiveTheChartRoom();
    }

    // A click on the chart's horizontal scroll bar beside its handle: a page of columns
    // towards later or earlier dates. False when the bar cannot move that way.
    bool ScrollPage(bool later)
    {
        QScrollBar *bar = nullptr;
        for (QScrollBar *candidate : Gantt().GetControl()->findChildren<QScrollBar *>()) {
            if (candidate->orientation() == Qt::Horizontal && candidate->isVisible())
                bar = candidate;
        }
        if (!bar || (later ? bar->value() == bar->maximum() : bar->value() == bar->minimum()))
            return false;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect page = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, later ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, bar);
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
        return bar->value() != before;
    }

    CPlandoraDoc *m_board = &m_doc;
    std::unique_ptr<CPlandoraDoc> m_restarted;
};

} // namespace

// Months over weeks, six of them: the whole demo horizon (a week before today to three weeks
// after) on the screen. Three week columns and twelve day columns over a horizon of eight
// weeks, scrolled both ways.
TEST_P(CalendarWindowInput, EveryShownDayHasItsEngineersCalendarLinesOnce)
{
    const QDate today = QDate::currentDate();
    const CustomCase cases[] = {
        {"six weeks", {today, QTime(0, 0), "Months", "December 1994", "Weeks", "12/31", "6", "1"}, false},
        {"three weeks", {today, QTime(0, 0), "Months", "December 1994", "Weeks", "12/31", "3", "1"}, true},
        {"twelve days", {today.addDays(-2), QTime(0, 0), "Weeks", "12/31/94", "Days", "Fri", "12", "1"}, true},
    };
    const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const CustomCase &c) { return Case() == c.name; });
    ASSERT_NE(found, std::end(cases)) << Case();
    const CustomCase &c = *found;
    GiveTheChartRoom();
    if (c.fixedHorizon) {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        m_doc.m_settings.plmd = 0;
        m_doc.m_settings.pbst = DayOf(now) - COleDateTimeSpan(14, 0, 0, 0);
        m_doc.m_settings.pbet = DayOf(now) + COleDateTimeSpan(42, 0, 0, 0);
        ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    }

    // Today first, whose window is ten days; then the custom timescale, confirmed with OK.
    Input().Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(m_frame->m_timescaleMode, 0);
    ASSERT_EQ(Input().CustomTimescaleChosen(c.custom), 1);
    ASSERT_EQ(m_frame->m_timescaleMode, 5);
    ExpectBlocksOfEveryShownDay("after the dialog's OK");
    ExpectBarOnShownDays("after the dialog's OK");

    // Stored, and the board opened again with it.
    Input().Keys(QKeySequence("Ctrl+S"));
    ASSERT_EQ(Value("SELECT vitt FROM tslmt001 WHERE seco = 'DEMO'"), "5");
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(m_frame->m_timescaleMode, 5);
    if (!c.fixedHorizon) {
        const CUserSettings &settings = Doc().m_settings;
        ASSERT_FALSE(PlanningHorizon::FirstMoment(settings.pbst) < Gantt().GetScaleStartTime(0));
        ASSERT_FALSE(Gantt().GetScaleEndTime(0) < PlanningHorizon::LastMoment(settings.pbet))
            << "the chart shows the whole horizon";
    }
    ExpectBlocksOfEveryShownDay("at the start");
    ExpectBarOnShownDays("at the start");

    Input().Keys(QKeySequence(Qt::Key_F6));
    ExpectBlocksOfEveryShownDay("after F6");

    if (c.fixedHorizon) {
        ASSERT_TRUE(ScrollPage(true));
        ExpectBlocksOfEveryShownDay("a page later");
        int pages = 0;
        for (; pages < 10 && ScrollPage(false); ++pages)
            ExpectBlocksOfEveryShownDay("page " + std::to_string(pages + 1) + " earlier");
        EXPECT_GE(pages, 2) << "back past the first shown date to the horizon's start";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CalendarWindowInput,
                         ::testing::ValuesIn(EngineCases({"six weeks", "three weeks", "twelve days"})), EngineCaseName());
