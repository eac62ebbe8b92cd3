#pragma once

#include "BoardTestSupport.h"

#include "platform/gantt/GanttControl.h"
#include "platform/com/AutomationObject.h"

#include <memory>
#include <string>
#include <vector>

// The frame of the board's commands: it records the frame commands and board actions the
// view hands on, and the calendar synchronisations it is asked to start.
class OpsFrame : public FakeBoardFrame
{
public:
    bool RunFrameCommand(int commandId) override
    {
        commands.push_back(commandId);
        return true;
    }
    void SetOrderPreset(int preset) override { orderPreset = preset; }
    void ApplySettingsToFrame() override { ++settingsApplied; }
    void StartCalendarSync(const CString &engineer) override { calendarSyncs.push_back(engineer.Str()); }
    CPlandoraView *GetBoardView() const override { return boardView; }

    std::vector<int> commands;
    int orderPreset = 1;
    int settingsApplied = 0;
    std::vector<std::string> calendarSyncs;
    CPlandoraView *boardView = nullptr;
};

// The ERP client's application object in the process: every call text is recorded and
// answered with success.
struct BoardErpRecorder : AutomationObject
{
    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;
    // Registers the ProgID "Test.BoardRecorder" for a new recorder.
    static std::shared_ptr<BoardErpRecorder> Register();

    std::vector<std::string> calls;
    std::string lastCall;
};

// One calendar read of the chart: the calendar code and the period read.
struct CalendarRead
{
    std::string code;
    COleDateTime from;
    COleDateTime to;
};

// A board view on an offscreen form, two engineer rows (E1 on calendar CAL1, E2 on
// CAL2), the planning horizon of 2024, the week timescale and every calendar read
// recorded; Berlin time.
class BoardOpsTest : public ::testing::Test
{
protected:
    BoardOpsTest();
    ~BoardOpsTest() override;
    void SetUp() override;

    // Empties the chart for a view mode and adds the rows of that mode: engineers E1 and
    // E2 (modes 0, 2, 6), configurations CFG1 and CFG2 (1, 4), objects of CFG1 (3, 5).
    void Reset(ViewMode viewMode);
    int AddOrder(const CServiceOrder &order, int row = 0);
    int AddActivity(const CServiceActivity &activity, int row = 0);
    int AddPlanned(const CSpcPlan &plan, int row = 0);
    // The chart's first visible date.
    COleDateTime VisibleStart() const;
    // True when no calendar was read twice for any part of a period.
    bool NoPeriodReadTwice() const;

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    OpsFrame frame;
    CPlandoraView view;
    std::vector<CalendarRead> reads;
};
