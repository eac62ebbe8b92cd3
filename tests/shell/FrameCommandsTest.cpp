// The frame's timers and flashing, colour and help commands, the dialog-command helper
// and the update handlers of the settings, queue and analysis commands, on a frame
// without database.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "shell/CMainFrame.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/ScopedTempDir.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The frame with its timer handler reachable, as the window system calls it.
class TickFrame : public CMainFrame
{
public:
    using CMainFrame::OnTimer;
};

class FrameCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_frame = std::make_unique<TickFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->FindViewsAndShowHost();
        m_frame->GetChartView()->SetBoardFrame(m_frame.get());
        m_frame->GetQueueView()->SetFrame(m_frame.get());
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        CMainFrame::SetHelpOpener(nullptr);
        m_frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    CCmdUI Update(int id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(m_frame.get(), true);
        return ui;
    }
    CListCtrlView &Queue() { return *m_frame->GetQueueView(); }
    CPlandoraView &Chart() { return *m_frame->GetChartView(); }

    // Answers every modal dialog with button once it runs, noting the busy count it saw.
    void AnswerDialogs(int button)
    {
        CDialog::SetModalHook([this, button](CDialog &dialog) {
            m_busyInDialog.push_back(m_frame->m_busy.Get());
            m_dialogParents.push_back(dialog.GetWidget()->parentWidget() != nullptr);
            CWnd *target = &dialog;
            QTimer::singleShot(0, dialog.GetWidget(), [target, button] { target->OnCommand(button); });
        });
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<TickFrame> m_frame;
    std::vector<int> m_busyInDialog;
    std::vector<bool> m_dialogParents;
};

// --- Timers --------------------------------------------------------------------------------

TEST_F(FrameCommands, ATickWhileBusyIsDroppedAndATickOtherwiseRunsUnderTheBusyCount)
{
    m_doc.m_settings.flyn = 1;
    m_doc.m_settings.flin = 5;
    m_frame->m_viewMode = ViewMode::OrdersByConfiguration;
    m_frame->StartFlashTimer();
    ASSERT_EQ(m_frame->m_flashTimer, CMainFrame::FlashTimerId);
    {
        CBusyGuard command(m_frame->m_busy);
        m_frame->OnTimer(CMainFrame::FlashTimerId);
        EXPECT_EQ(m_frame->m_blinkTimer, 0); // no cycle ran
    }
    m_frame->OnTimer(CMainFrame::FlashTimerId);
    EXPECT_EQ(m_frame->m_blinkTimer, CMainFrame::BlinkTimerId);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
    // Any other identifier does nothing.
    m_frame->OnTimer(4711);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
    m_frame->StopFlashing();
}

TEST_F(FrameCommands, ToggleFlashingSwitchesTheFlagAndTheTimerAndMarksTheItem)
{
    struct Case
    {
        unsigned char before;
        int minutes;
        unsigned char after;
        bool timer;
    };
    // An interval of 0 starts nothing even with the flag set.
    const Case cases[] = {{0, 5, 1, true}, {1, 5, 0, false}, {0, 0, 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.minutes));
        m_doc.m_settings.flyn = c.before;
        m_doc.m_settings.flin = c.minutes;
        m_frame->m_flashTimer = 0;
        m_frame->m_flashCycle = 1;
        m_frame->OnCmdMsg(ID_TOGGLE_FLASHING, CN_COMMAND);
        EXPECT_EQ(m_doc.m_settings.flyn, c.after);
        EXPECT_EQ(m_frame->KillTimer(CMainFrame::FlashTimerId), c.timer);
        if (!c.after) {
            EXPECT_EQ(m_frame->m_flashCycle, 0);
        }
        EXPECT_EQ(Update(ID_TOGGLE_FLASHING).GetCheck(), c.after ? 1 : 0);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// --- Activities by Order's timescale --------------------------------------------------------

TEST_F(FrameCommands, ChooseOrderTimeUnitsFitsTheCustomTimescaleToTheOrdersPlannedDates)
{
    struct Case
    {
        const char *name;
        double spanDays;
        int cvma, vmaf, cvmi, vmif, cvmt, cvmc;
    };
    const Case cases[] = {
        {"10 days", 10.0, 3, 6, 4, 1, 11, 1},       {"30 days", 30.0, 2, 0, 3, 6, 6, 1},
        {"20 days", 20.0, 2, 0, 3, 6, 4, 1},        {"19.9 days", 19.9, 3, 6, 4, 1, 20, 1},
        {"4 days", 4.0, 3, 6, 4, 1, 5, 1},          {"6 hours", 0.25, 4, 4, 5, 7, 12, 1},
        {"12 hours", 0.5, 4, 4, 5, 7, 12, 1},       {"18 hours", 0.75, 4, 4, 5, 7, 12, 2},
        {"1 day", 1.0, 4, 4, 5, 7, 12, 2},          {"2 days", 2.0, 4, 4, 5, 7, 12, 4},
        {"3 days 5 hours", 3.2, 4, 4, 5, 7, 12, 6},
    };
    const COleDateTime start(2026, 3, 2, 8, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_frame->m_activitiesByOrderOrder.pstm = start;
        m_frame->m_activitiesByOrderOrder.pftm = start + COleDateTimeSpan(c.spanDays);
        m_frame->ChooseOrderTimeUnits();
        const CUserSettings &s = m_doc.m_settings;
        EXPECT_EQ(s.cvst, start);
        EXPECT_EQ((std::vector<int>{s.cvma, s.vmaf, s.cvmi, s.vmif, s.cvmt, s.cvmc}),
                  (std::vector<int>{c.cvma, c.vmaf, c.cvmi, c.vmif, c.cvmt, c.cvmc}));
    }
    // An order without planned dates keeps the timescale the settings hold.
    const CUserSettings before = m_doc.m_settings;
    m_frame->m_activitiesByOrderOrder.pstm = COleDateTime();
    m_frame->m_activitiesByOrderOrder.pftm = start;
    m_frame->ChooseOrderTimeUnits();
    m_frame->m_activitiesByOrderOrder.pstm = start;
    m_frame->m_activitiesByOrderOrder.pftm = COleDateTime();
    m_frame->ChooseOrderTimeUnits();
    EXPECT_EQ(m_doc.m_settings.cvst, before.cvst);
    EXPECT_EQ(m_doc.m_settings.cvmt, before.cvmt);
    EXPECT_EQ(m_doc.m_settings.cvma, before.cvma);
}

// --- Colour and priority commands -----------------------------------------------------------

TEST_F(FrameCommands, ColourCommandsSetTheBasisAndRecolourTheQueueOnlyInItsEngineerViews)
{
    struct Command
    {
        int id;
        int crla;
        int prsh; // 0: unchanged
    };
    const Command commands[] = {
        {ID_COLOR_STATUS, 0, 0},
        {ID_COLOR_SERVICE_TYPE, 2, 0},
        {ID_COLOR_PRIORITY_PLANNED_START, 1, 10},
        {ID_COLOR_PRIORITY_PLANNED_FINISH, 1, 20},
        {ID_COLOR_PRIORITY_LATEST_FINISH, 1, 30},
        {ID_COLOR_PRIORITY_EARLIEST_START, 1, 40},
    };
    Queue().SetupActivityColumns();
    const CString statusTitle = Queue().GetListCtrl().GetColumnTitle(0);
    for (ViewMode mode : kAllViewModes) {
        for (const Command &command : commands) {
            SCOPED_TRACE("mode " + std::to_string(ToStored(mode)) + " command " + std::to_string(command.id));
            m_frame->m_viewMode = mode;
            m_doc.m_settings.crla = 0;
            m_doc.m_settings.prsh = 99;
            Queue().RecolorRows(ViewMode::ActivitiesByEngineer);
            m_frame->OnCmdMsg(command.id, CN_COMMAND);
            EXPECT_EQ(m_doc.m_settings.crla, command.crla);
            EXPECT_EQ(m_doc.m_settings.prsh, command.prsh ? command.prsh : 99);
            const bool recoloured =
                command.crla != 0 && (mode == ViewMode::OrdersByEngineer || mode == ViewMode::ActivitiesByEngineer);
            EXPECT_EQ(Queue().GetListCtrl().GetColumnTitle(0) != statusTitle, recoloured);
            EXPECT_EQ(m_frame->m_busy.Get(), 0);
        }
    }
}

TEST_F(FrameCommands, ColourItemsCarryTheRadioMarkOfTheBasisAndServiceTypeIsOffInTheOrderViews)
{
    struct Case
    {
        int crla;
        int prsh;
        ViewMode mode;
        std::vector<int> marked;
        bool serviceTypeEnabled;
    };
    const Case cases[] = {
        {0, 10, ViewMode::OrdersByEngineer, {ID_COLOR_STATUS}, false},
        {2, 10, ViewMode::OrdersByEngineer, {ID_COLOR_STATUS}, false}, // status stands in for service type
        {2, 10, ViewMode::OrdersByConfiguration, {ID_COLOR_STATUS}, false},
        {2, 10, ViewMode::ActivitiesByEngineer, {ID_COLOR_SERVICE_TYPE}, true},
        {2, 10, ViewMode::ActivitiesByOrder, {ID_COLOR_SERVICE_TYPE}, true},
        {1, 10, ViewMode::ActivitiesByEngineer, {ID_COLOR_PRIORITY_PLANNED_START}, true},
        {1, 20, ViewMode::OrdersByEngineer, {ID_COLOR_PRIORITY_PLANNED_FINISH}, false},
        {1, 30, ViewMode::PlannedActivitiesByConfiguration, {ID_COLOR_PRIORITY_LATEST_FINISH}, true},
        {1, 40, ViewMode::PlannedActivitiesByObject, {ID_COLOR_PRIORITY_EARLIEST_START}, true},
        {1, 50, ViewMode::ActivitiesByEngineer, {}, true},
    };
    const int items[] = {ID_COLOR_STATUS, ID_COLOR_SERVICE_TYPE, ID_COLOR_PRIORITY_PLANNED_START,
                         ID_COLOR_PRIORITY_PLANNED_FINISH, ID_COLOR_PRIORITY_LATEST_FINISH,
                         ID_COLOR_PRIORITY_EARLIEST_START};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.crla) + " " + std::to_string(c.prsh) + " mode " + std::to_string(ToStored(c.mode)));
        m_doc.m_settings.crla = c.crla;
        m_doc.m_settings.prsh = c.prsh;
        m_frame->m_viewMode = c.mode;
        for (int item : items) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), item) != c.marked.end();
            EXPECT_EQ(Update(item).GetCheck(), marked ? 1 : 0) << item;
        }
        EXPECT_EQ(Update(ID_COLOR_SERVICE_TYPE).IsEnabled(), c.serviceTypeEnabled);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// --- Help -------------------------------------------------------------------------------------

TEST_F(FrameCommands, HelpHandsTheLanguagesHelpFileToTheDesktopAndContextHelpDoesNothing)
{
    ScopedTempDir dir;
    std::vector<CString> opened;
    bool desktopOpens = true;
    CMainFrame::SetHelpOpener([&](const CString &path) {
        opened.push_back(path);
        return desktopOpens;
    });
    const std::string expectedPath = (std::filesystem::current_path() / "lang" / "hlpPD22.chm").string();
    // No help file for the language: nothing opens, and the planner is told which file is missing.
    for (int id : {ID_HELP, ID_HELP_FINDER, ID_HELP_INDEX, ID_CONTEXT_HELP})
        EXPECT_TRUE(m_frame->OnCmdMsg(id, CN_COMMAND)) << id;
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(m_boxes->Count(), 3);
    for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests()) {
        EXPECT_EQ(shown.request.text, CString("The help file " + expectedPath + " was not found."));
        EXPECT_EQ(shown.request.Buttons(), unsigned(MB_OK));
    }
    m_boxes->Clear();

    std::filesystem::create_directory(dir.Path() / "lang");
    std::ofstream(dir.Path() / "lang" / "hlpPD22.chm") << "help";
    for (int id : {ID_HELP, ID_HELP_FINDER, ID_HELP_INDEX, ID_CONTEXT_HELP})
        m_frame->OnCmdMsg(id, CN_COMMAND);
    ASSERT_EQ(opened.size(), 3u);
    for (const CString &path : opened)
        EXPECT_TRUE(std::filesystem::equivalent(path.GetString(), dir.Path() / "lang" / "hlpPD22.chm"));
    EXPECT_EQ(m_boxes->Count(), 0);

    // A desktop without a program for the help file: the planner hears of it too.
    desktopOpens = false;
    m_frame->OnCmdMsg(ID_HELP, CN_COMMAND);
    ASSERT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(m_boxes->Last().request.text,
              CString("The help file " + expectedPath + " could not be opened: the desktop has no program to show it."));
    // In the planner's language, as its language library gives the text.
    {
        const LanguageStringsScope german({{IDS_HELP_FILE_NOT_SHOWN, "Kein Programm zeigt die Hilfedatei %s."}});
        m_frame->OnCmdMsg(ID_HELP, CN_COMMAND);
    }
    EXPECT_EQ(m_boxes->Last().request.text, CString("Kein Programm zeigt die Hilfedatei " + expectedPath + "."));
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- Dialog commands and update handlers ------------------------------------------------------

TEST_F(FrameCommands, EveryDialogCommandRunsItsDialogModallyUnderTheBusyCount)
{
    AnswerDialogs(IDCANCEL);
    int afterResult = 0;
    CDialog dialog(IDD_SORT_UNASSIGNED);
    EXPECT_EQ(m_frame->RunDialogCommand(dialog, [&](int result) {
        afterResult = result;
        EXPECT_EQ(m_frame->m_busy.Get(), 1); // the steps after the dialog still hold it
    }),
              IDCANCEL);
    EXPECT_EQ(afterResult, IDCANCEL);
    for (int id : {ID_CREATE_DELETE_SETTING_ID, ID_TOOLTIPS, ID_SORT_UNASSIGNED_VIEW})
        EXPECT_TRUE(m_frame->OnCmdMsg(id, CN_COMMAND)) << id;
    EXPECT_EQ(m_busyInDialog, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_F(FrameCommands, QueueAnalysisAndSaveCommandsAreEnabledByTheViewMode)
{
    for (ViewMode mode : kAllViewModes) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->m_viewMode = mode;
        const bool queueMode = HasQueue(mode);
        for (int id : {ID_RELOAD_CALENDARS, ID_SORT_UNASSIGNED_VIEW, ID_CAPACITY_CALCULATOR, ID_OVERTIME_INFO})
            EXPECT_EQ(Update(id).IsEnabled(), queueMode) << id;
        EXPECT_EQ(Update(ID_SAVE_USER_SETTINGS).IsEnabled(), mode != ViewMode::ActivitiesByOrder);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

TEST_F(FrameCommands, TheStatusPaneShowsTheDocumentsStatusText)
{
    m_doc.m_statusText = "Synchronization Busy";
    EXPECT_EQ(Update(IDS_STATUS_TEXT_PANE).GetText(), CString("Synchronization Busy"));
    m_doc.m_statusText.Empty();
    EXPECT_EQ(Update(IDS_STATUS_TEXT_PANE).GetText(), CString());
}

TEST_F(FrameCommands, OrderProgressIsEnabledByTheActiveViewsSelectionOutsideThePlannedViews)
{
    Queue().SetupOrderColumns();
    CServiceOrder order;
    order.orno = "SO1";
    Queue().InsertOrderRow(-1, order);
    enum Active { ChartView, QueueView, NoView };
    for (ViewMode mode : kAllViewModes) {
        for (Active active : {ChartView, QueueView, NoView}) {
            for (bool selected : {false, true}) {
                SCOPED_TRACE("mode " + std::to_string(ToStored(mode)) + " active " + std::to_string(active) + " selected "
                             + std::to_string(selected));
                m_frame->m_viewMode = mode;
                m_frame->SetActiveView(active == ChartView ? static_cast<CView *>(&Chart())
                                       : active == QueueView ? static_cast<CView *>(&Queue())
                                                             : nullptr);
                Chart().m_selectedBar = selected ? 0 : -1;
                Queue().GetListCtrl().SetItemState(0, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
                const bool enabled = !ShowsPlannedActivities(mode) && (selected || active == NoView);
                EXPECT_EQ(Update(ID_ORDER_PROGRESS).IsEnabled(), enabled);
                if (active == QueueView) {
                    EXPECT_EQ(m_frame->GetOrderProgressOrder(), selected ? CString("SO1") : CString());
                }
                EXPECT_EQ(m_frame->m_busy.Get(), 0);
            }
        }
    }
}

} // namespace
