#pragma once

class IBoardFrame;

// The board action codes by which both views hand their menu and context-menu commands
// to the main frame. Values between the listed ones are no actions.
enum BoardActionCode : int {
    ActionCut = 10,
    ActionCopy = 20,
    ActionPaste = 30,
    ActionInterrupt = 40,
    ActionRemoveInterrupt = 50,
    ActionMakeAppointment = 60,
    ActionRemoveAppointment = 70,
    ActionUnassign = 80,
    ActionRelease = 90,
    ActionTransfer = 100,
    ActionServiceOrderActivities = 110,
    ActionActivityDetails = 120,
    ActionServiceOrders = 130,
    ActionOrderDetails = 140,
    ActionEngineers = 150,
    ActionMaterialLines = 160,
    ActionLaborLines = 170,
    ActionOtherLines = 180,
    ActionOrderProgress = 190,
};

// The main frame's board operations. Each action code stands for one frame command, so
// an action runs exactly what the frame's menu, toolbar button or accelerator of that
// command runs, and a command the frame does not handle yet does nothing, like an
// unknown code.
class CBoardOperations
{
public:
    explicit CBoardOperations(IBoardFrame &frame) : m_frame(frame) {}

    CBoardOperations(const CBoardOperations &) = delete;
    CBoardOperations &operator=(const CBoardOperations &) = delete;

    // The frame command of an action code; 0 for a code that names no action.
    static int CommandOfAction(int code);
    // Runs the frame's own handler of the code's command; nothing for other codes.
    void ExecuteAction(int code);

    // View Planned Progress: bars show planned times where actual times exist, or show
    // the actual times again; the lanes follow the dates shown.
    void OnViewPlannedProgress();

private:
    IBoardFrame &m_frame;
};
