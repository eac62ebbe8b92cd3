#include "BoardOpsTestSupport.h"

#include "board/CBoardOperations.h"
#include "chart/ChartDateText.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <QTest>

// The view's own commands: what each hands to the frame, which ERP session it opens for
// the current row, and the calendar synchronisation of one engineer.

class BoardCommandsTest : public BoardOpsTest
{
protected:
    void SetUp() override
    {
        BoardOpsTest::SetUp();
        CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
        erp = BoardErpRecorder::Register();
        ASSERT_EQ(0, doc.m_erpSession.Connect("Test.BoardRecorder"));
        doc.m_erpSession.SetCompany(100);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    void Run(int id) { view.OnCmdMsg(id, CN_COMMAND); }
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(&view, true);
        return ui.IsEnabled();
    }

    std::shared_ptr<BoardErpRecorder> erp;
};

TEST_F(BoardCommandsTest, CommandsHandedToTheFrame)
{
    struct Case
    {
        int id;
        std::vector<int> actions;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {ID_START_OTHER_LINES, {ActionOtherLines}, {}},
        {ID_OTHER_LINES, {ActionOtherLines}, {}},
        {ID_ORDER_PROGRESS, {ActionOrderProgress}, {}},
        {ID_HOURS_ACCOUNTING, {}, {ID_HOURS_ACCOUNTING}},
        {ID_ACTIVITIES_BY_ORDER, {}, {ID_VIEW_ACTIVITIES_BY_ORDER}},
        {ID_TOGGLE_GANTT_ROW, {}, {ID_SHOW_GANTT}},
        {ID_TOGGLE_QUEUE_ROW, {}, {ID_SHOW_UNASSIGNED_QUEUE}},
        {ID_MENU_PLANNED_PROGRESS, {}, {ID_VIEW_PLANNED_PROGRESS}},
    };
    for (const Case &c : cases) {
        frame.actions.clear();
        frame.commands.clear();
        Run(c.id);
        EXPECT_EQ(c.actions, frame.actions) << c.id;
        EXPECT_EQ(c.commands, frame.commands) << c.id;
    }
    // Activities by Order takes the order of the selection, not the Find dialog's.
    EXPECT_EQ(0, frame.orderPreset);
}

TEST_F(BoardCommandsTest, RowSessionsOpenOnlyInTheirViewsAndOnARow)
{
    struct Case
    {
        int id;
        ViewMode mode;
        int row;
        const char *call; // the ERP function called, or nullptr for none
    };
    const Case cases[] = {
        {ID_SHOW_OBJECTS, ViewMode::OrdersByConfiguration, 0, "show.objects(100,\"CFG1\")"},
        {ID_SHOW_OBJECTS, ViewMode::PlannedActivitiesByConfiguration, 1, "show.objects(100,\"CFG2\")"},
        {ID_SHOW_OBJECTS, ViewMode::ActivitiesByObject, 0, nullptr},
        {ID_SHOW_OBJECTS, ViewMode::OrdersByConfiguration, -1, nullptr},
        {ID_OBJECT_CONFIGURATION, ViewMode::ActivitiesByObject, 1, "show.configuration.details(100,\"CFG1\")"},
        {ID_OBJECT_CONFIGURATION, ViewMode::PlannedActivitiesByObject, 0, "show.configuration.details(100,\"CFG1\")"},
        {ID_OBJECT_CONFIGURATION, ViewMode::OrdersByConfiguration, 0, nullptr},
        {ID_SKILLS_BY_ENGINEER, ViewMode::OrdersByEngineer, 1, "show.skills.by.engineer(100,\"E2\")"},
        {ID_SKILLS_BY_ENGINEER, ViewMode::ActivitiesByOrder, 0, "show.skills.by.engineer(100,\"E1\")"},
        {ID_SKILLS_BY_ENGINEER, ViewMode::OrdersByConfiguration, 0, nullptr},
        {ID_SKILLS_BY_ENGINEER, ViewMode::ActivitiesByEngineer, -1, nullptr},
        {ID_HOURS_ACCOUNTING_BY_ENGINEER, ViewMode::ActivitiesByEngineer, 0, "hours"},
        {ID_HOURS_ACCOUNTING_BY_ENGINEER, ViewMode::ActivitiesByObject, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in mode " << c.mode << " row " << c.row);
        Reset(c.mode);
        view.m_selectedRow = c.row;
        erp->calls.clear();
        Run(c.id);
        if (!c.call) {
            EXPECT_TRUE(erp->calls.empty());
            continue;
        }
        ASSERT_EQ(1u, erp->calls.size());
        EXPECT_NE(std::string::npos, erp->calls[0].find(c.call)) << erp->calls[0];
        EXPECT_EQ(0, frame.busy.Get());
    }
}

TEST_F(BoardCommandsTest, EngineerSessionsAreOfferedOnAnEngineerRowOnly)
{
    for (ViewMode mode : kAllViewModes) {
        Reset(mode);
        for (int row : {-1, 0}) {
            view.m_selectedRow = row;
            const bool expected = row == 0 && HasEngineerRows(mode);
            EXPECT_EQ(expected, Enabled(ID_SKILLS_BY_ENGINEER)) << mode << "/" << row;
            EXPECT_EQ(expected, Enabled(ID_HOURS_ACCOUNTING_BY_ENGINEER)) << mode << "/" << row;
        }
    }
}

TEST_F(BoardCommandsTest, ActivitiesByObjectsStoresTheRowsConfigurationAndAppliesTheSettings)
{
    struct Case
    {
        ViewMode mode;
        int vidt;
    };
    for (const Case &c : {Case{ViewMode::OrdersByConfiguration, 3}, Case{ViewMode::PlannedActivitiesByConfiguration, 5}}) {
        Reset(c.mode);
        doc.m_settings.vidt = 0;
        view.m_selectedRow = 1;
        const int applied = frame.settingsApplied;
        Run(ID_VIEW_ACTIVITIES_BY_OBJECTS);
        EXPECT_EQ(CString("CFG2"), doc.m_settings.cfse);
        EXPECT_EQ(c.vidt, doc.m_settings.vidt);
        EXPECT_EQ(applied + 1, frame.settingsApplied);
    }
    // Without a current row nothing changes.
    view.m_selectedRow = -1;
    doc.m_settings.cfse = "KEEP";
    Run(ID_VIEW_ACTIVITIES_BY_OBJECTS);
    EXPECT_EQ(CString("KEEP"), doc.m_settings.cfse);
}

TEST_F(BoardCommandsTest, UpdateCalendarHandsTheRowsEngineerToTheFramesJobs)
{
    view.m_selectedRow = 1;
    Run(ID_UPDATE_CALENDAR);
    EXPECT_EQ(std::vector<std::string>{"E2"}, frame.calendarSyncs);
    // Without a row nothing starts.
    view.m_selectedRow = -1;
    Run(ID_UPDATE_CALENDAR);
    EXPECT_EQ(1u, frame.calendarSyncs.size());
}

TEST_F(BoardCommandsTest, StopFlashingStopsTheSelectedBarOnly)
{
    CServiceOrder order;
    order.orno = "SO-F";
    order.emno = "E1";
    order.pstm = At(2024, 5, 15, 9);
    order.pftm = At(2024, 5, 15, 11);
    const int bar = AddOrder(order);
    view.m_chart.StartFlashing(bar);
    view.m_selectedBar = -1;
    Run(ID_STOP_FLASHING);
    EXPECT_TRUE(view.m_chart.IsFlashing(bar));
    view.m_selectedBar = bar;
    Run(ID_STOP_FLASHING);
    EXPECT_FALSE(view.m_chart.IsFlashing(bar));
}

TEST_F(BoardCommandsTest, ViewPlannedProgressTwiceGivesBackTheBarDatesAndLanes)
{
    frame.boardView = &view;
    CServiceOrder started;
    started.orno = "SO-A";
    started.emno = "E1";
    started.pstm = At(2024, 5, 15, 9);
    started.pftm = At(2024, 5, 15, 13);
    started.astm = At(2024, 5, 15, 17);
    started.aftm = At(2024, 5, 15, 18);
    CServiceOrder waiting;
    waiting.orno = "SO-B";
    waiting.emno = "E1";
    waiting.pstm = At(2024, 5, 15, 12);
    waiting.pftm = At(2024, 5, 15, 16);
    waiting.astm = COleDateTime::Null();
    waiting.aftm = COleDateTime::Null();
    // The later-starting order comes first in bar order: lanes laid out in bar order instead
    // of start order would leave the two overlapping bars on one lane.
    const int second = AddOrder(waiting);
    const int first = AddOrder(started);
    view.ApplyPlannedProgressLanes(); // the lanes of the load
    struct Look
    {
        CString start, end;
        int height, offset;
        bool operator==(const Look &) const = default;
    };
    auto looks = [&] {
        std::vector<Look> result;
        for (int bar = 0; bar < view.m_chart.GetBlockCount(); ++bar) {
            const GanttStyle &style = view.m_chart.GetControl()->model().style(view.m_chart.GetBlockStyle(bar));
            result.push_back({view.m_chart.GetBlockStart(bar), view.m_chart.GetBlockEnd(bar), style.height,
                              style.offset});
        }
        return result;
    };
    const std::vector<Look> loaded = looks();
    CBoardOperations operations(frame);
    operations.OnViewPlannedProgress();
    EXPECT_TRUE(frame.plannedProgress);
    const std::vector<Look> planned = looks();
    // The started order shows its planned times, which overlap the other order: two lanes.
    EXPECT_EQ(ChartDateText::ToText(started.pstm), planned[first].start);
    EXPECT_NE(loaded[first].height, planned[first].height);
    EXPECT_NE(planned[first].offset, planned[second].offset);
    operations.OnViewPlannedProgress();
    EXPECT_FALSE(frame.plannedProgress);
    EXPECT_TRUE(loaded == looks());
    EXPECT_EQ(0, frame.busy.Get());
    // Outside the order and activity views by engineer only the flag changes.
    Reset(ViewMode::OrdersByConfiguration);
    AddOrder(started);
    const std::vector<Look> configuration = looks();
    operations.OnViewPlannedProgress();
    EXPECT_TRUE(frame.plannedProgress);
    EXPECT_TRUE(configuration == looks());
}
