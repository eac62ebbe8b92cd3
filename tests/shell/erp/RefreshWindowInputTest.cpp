// The availability bar's From and To against the planning horizon, driven by real input: the
// board sets the pickers itself at start-up and with every timescale, and F8 (Get Latest
// Data) then runs without a word and brings in what another planner changed; a From date the
// planner steps back before the horizon gets the message and is put on the horizon's start.

#include "FrameInputFixture.h"

#include "chart/ChartDateText.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CDialog.h"
#include "res/Resource.h"
#include "shell/CAvailabilityBar.h"
#include "tests/support/DemoBoard.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QAbstractItemView>
#include <QTest>

#include <string>
#include <vector>

namespace {

constexpr const char *FromMessage =
    "The From date cannot be earlier than the Start Date. Please refer to the User Settings.";

COleDateTime DayOf(const COleDateTime &value)
{
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), 0, 0, 0);
}

std::string DayText(const COleDateTime &value)
{
    return value.Format("%Y-%m-%d").Str();
}

class RefreshWindowInput : public FrameInput
{
protected:
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        FrameInput::TearDown();
    }

    CAvailabilityBar &Bar() { return m_frame->GetAvailabilityBar(); }
    QDateTimeEdit *FromEdit() { return qobject_cast<QDateTimeEdit *>(Bar().GetFromPicker().GetWidget()); }
    COleDateTime Picked(CDateTimeCtrl &picker)
    {
        COleDateTime value;
        EXPECT_TRUE(picker.GetTime(value));
        return DayOf(value);
    }
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests())
            texts.push_back(shown.request.text.Str());
        return texts;
    }
    // The pickers show days of the planning horizon.
    void ExpectPickersInsideHorizon()
    {
        const COleDateTime first = DayOf(m_doc.m_settings.pbst);
        const COleDateTime last = DayOf(m_doc.m_settings.pbet);
        const COleDateTime from = Picked(Bar().GetFromPicker());
        const COleDateTime to = Picked(Bar().GetToPicker());
        EXPECT_FALSE(from < first) << DayText(from) << " before " << DayText(first);
        EXPECT_FALSE(last < to) << DayText(to) << " after " << DayText(last);
        EXPECT_FALSE(to < from) << DayText(from) << " to " << DayText(to);
    }

    // Another planner moves an order of today's engineer rows half an hour later: its row and
    // its audit row are written (through a write door of its own), the board has not seen it
    // yet.
    std::string MoveAnOrderElsewhere()
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const COleDateTime today = DayOf(now);
        const COleDateTime lastStart = today + COleDateTimeSpan(0, 22, 0, 0);
        for (POSITION pos = m_doc.m_chartOrders.GetHeadPosition(); pos;) {
            CServiceOrder order = m_doc.m_chartOrders.GetNext(pos);
            if (order.osta > 15 || order.ityn || order.astm.IsValid() || !order.pstm.IsValid()
                || !order.pftm.IsValid() || DayOf(order.pstm) != today || lastStart < order.pstm
                || Trimmed(order.emno).empty())
                continue;
            const COleDateTimeSpan halfHour(0, 0, 30, 0);
            order.pstm += halfHour;
            order.pftm += halfHour;
            if (CPlanningWrites(m_doc.m_dataAccess).WriteOrder(order) != WriteOutcome::Done)
                continue;
            m_moved = Trimmed(order.orno);
            m_movedStart = DateText(order.pstm);
            return m_moved;
        }
        return std::string();
    }
    // The bar of the moved order as the board shows it now.
    std::string MovedBarStart()
    {
        for (POSITION pos = m_doc.m_chartOrders.GetHeadPosition(); pos;) {
            const CServiceOrder &order = m_doc.m_chartOrders.GetNext(pos);
            if (Trimmed(order.orno) == m_moved)
                return DateText(order.pstm);
        }
        return "-";
    }

    // F8 with the keyboard: no message box, and the run brought the change in.
    void GetLatestDataRunsWithoutABox(const std::string &when)
    {
        SCOPED_TRACE(when);
        ASSERT_NO_FATAL_FAILURE(ExpectPickersInsideHorizon());
        const std::string moved = MoveAnOrderElsewhere();
        ASSERT_NE(moved, "") << "no order of today on the engineer rows to move";
        m_boxes->Clear();
        Input().Keys(QKeySequence(Qt::Key_F8));
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
        EXPECT_EQ(MovedBarStart(), m_movedStart) << moved << " did not come in";
        const int bar = FindBar([&](int b) { return BarOrder(b) == moved; });
        ASSERT_GE(bar, 0) << moved << " has no bar";
        EXPECT_EQ(DateText(ChartDateText::FromText(Gantt().GetBlockStart(bar))), m_movedStart);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        EXPECT_EQ(m_doc.m_getLatest, 0);
    }

    std::string m_moved;
    std::string m_movedStart;
};

TEST_P(RefreshWindowInput, TheBoardsOwnWindowsPassGetLatestDataAndATypedFromDateIsCorrected)
{
    ASSERT_EQ(m_frame->m_timescaleMode, 2) << "the demo settings start in the current month";
    ASSERT_NO_FATAL_FAILURE(GetLatestDataRunsWithoutABox("start-up"));

    for (const char *keys : {"Ctrl+D", "Ctrl+W", "Ctrl+M", "Ctrl+Q", "Ctrl+Y"}) {
        Input().Keys(QKeySequence(keys));
        ASSERT_NO_FATAL_FAILURE(GetLatestDataRunsWithoutABox(keys));
    }
    // The custom timescale, its dialog confirmed with OK: the pickers show its days.
    ASSERT_EQ(Input().CustomTimescaleWithOk(), 1);
    ASSERT_EQ(m_frame->m_timescaleMode, 5);
    ASSERT_NO_FATAL_FAILURE(GetLatestDataRunsWithoutABox("Ctrl+U"));

    // The planner steps the From picker's month back, before the horizon: F8 tells it once,
    // puts From on the horizon's first day and runs on.
    QDateTimeEdit *from = FromEdit();
    ASSERT_TRUE(from && from->isVisible());
    QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(8, from->height() / 2));
    for (int tab = 0; tab < 3 && from->currentSection() != QDateTimeEdit::MonthSection; ++tab)
        QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_EQ(from->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClick(from, Qt::Key_Down);
    ASSERT_TRUE(Picked(Bar().GetFromPicker()) < DayOf(m_doc.m_settings.pbst));
    ASSERT_FALSE(MoveAnOrderElsewhere().empty());
    m_boxes->Clear();
    Input().Keys(QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Boxes(), std::vector<std::string>{FromMessage});
    EXPECT_EQ(DayText(Picked(Bar().GetFromPicker())), DayText(m_doc.m_settings.pbst));
    EXPECT_EQ(m_doc.m_refreshFrom, m_doc.m_settings.pbst);
    EXPECT_EQ(MovedBarStart(), m_movedStart) << "the corrected window did not run";

    // The corrected window passes the next F8 without a word.
    ASSERT_NO_FATAL_FAILURE(GetLatestDataRunsWithoutABox("the corrected window"));
}

// A start of the board shows the window that its timescale's command shows later: the view's
// load gives the chart the planning horizon, which moves the month's first shown day from the
// 1st on to the week that holds a later horizon start, and the pickers follow the chart.
TEST_P(RefreshWindowInput, AStartShowsTheWindowOfTheSettingsTimescaleAsItsCommandDoes)
{
    // A fixed horizon from the middle of the current month, at a relative horizon's time of
    // day, and the month as the timescale of the settings.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CUserSettings &settings = m_doc.m_settings;
    settings.plmd = 0;
    settings.vitt = 2;
    settings.pbst = COleDateTime(now.GetYear(), now.GetMonth(), 15, 6, 50, 0);
    settings.pbet = settings.pbst + COleDateTimeSpan(60, 0, 0, 0);

    // The board started again on the document, as the program starts it.
    m_driver.reset();
    m_frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    StartViews(*m_frame);
    Input().Show();
    ASSERT_EQ(m_frame->m_timescaleMode, 2);
    const std::vector<std::string> started{DayText(Picked(Bar().GetFromPicker())), DayText(Picked(Bar().GetToPicker()))};
    const COleDateTime shownFirst = DayOf(Gantt().GetScaleStartTime(0));

    Input().Keys(QKeySequence("Ctrl+M"));
    ASSERT_EQ(m_frame->m_timescaleMode, 2);
    EXPECT_EQ(DayOf(Gantt().GetScaleStartTime(0)), shownFirst);
    const std::vector<std::string> chosen{DayText(Picked(Bar().GetFromPicker())), DayText(Picked(Bar().GetToPicker()))};
    EXPECT_EQ(started, chosen);
    // The window is the month shown: its first day cut to the horizon, to the last day of its
    // five week columns.
    EXPECT_EQ(chosen, (std::vector<std::string>{DayText(settings.pbst), DayText(shownFirst + COleDateTimeSpan(34, 0, 0, 0))}));
}

// Reload All Data with an availability type chosen loads the engineers available within the
// bar's window, which the month set to the days the chart shows: an engineer on standby only
// on the last of them keeps a row.
TEST_P(RefreshWindowInput, ReloadAllDataWithATypeKeepsAnEngineerAvailableOnTheLastShownDay)
{
    // A horizon from a week before the current month's 1st to three months after it: the
    // month's five week columns lie inside it.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime first(now.GetYear(), now.GetMonth(), 1, 0, 0, 0);
    m_doc.m_settings.plmd = 0;
    m_doc.m_settings.pbst = first - COleDateTimeSpan(7, 0, 0, 0);
    m_doc.m_settings.pbet = first + COleDateTimeSpan(90, 0, 0, 0);
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    Input().Keys(QKeySequence("Ctrl+M"));
    ASSERT_EQ(m_frame->m_timescaleMode, 2);
    const COleDateTime lastShown = DayOf(Gantt().GetScaleEndTime(0) - COleDateTimeSpan(0, 0, 0, 1));
    ASSERT_EQ(DayText(lastShown), DayText(first + COleDateTimeSpan(34, 0, 0, 0))) << "five weeks from the 1st";
    EXPECT_EQ(DayText(Picked(Bar().GetToPicker())), DayText(lastShown));

    // An engineer of the chart with a calendar of its own, on standby only on that day.
    std::string engineer, calendar;
    for (int row = 0; row < Gantt().GetRowCount() && calendar.empty(); ++row) {
        engineer = Trimmed(Gantt().GetRowUser1(row));
        calendar = Value("SELECT ccal FROM tsmdm140 WHERE emno = '" + engineer + "'");
        calendar = Trimmed(CString(calendar.c_str()));
    }
    ASSERT_NE(calendar, "");
    const std::string day = DayText(lastShown);
    Execute("DELETE FROM tcccp030 WHERE ract = 'STBY' AND ccal = '" + calendar + "'");
    Execute("INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('" + calendar + "', 'STBY', '" + day
            + " 10:00:00', '" + day + " 12:00:00', 2, '" + day + " 10:00:00', '" + day + " 12:00:00')");

    // Standby ticked in the availability bar's list, which then closes.
    auto *types = qobject_cast<QComboBox *>(Bar().GetTypeCombo().GetWidget());
    ASSERT_TRUE(types);
    const int standby = types->findText("[STBY]", Qt::MatchStartsWith);
    ASSERT_GE(standby, 0);
    Input().ChooseFromCombo(types, standby);
    QTest::keyClick(types->view(), Qt::Key_Escape);
    ASSERT_EQ(Trimmed(m_doc.m_settings.avse), "^STBY");

    Input().Keys(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(DayText(m_doc.m_refreshTo), DayText(lastShown));
    EXPECT_GE(Gantt().FindRow(CString(engineer.c_str())), 0) << engineer << " has no row";
}

INSTANTIATE_TEST_SUITE_P(Engines, RefreshWindowInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
