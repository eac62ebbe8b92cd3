#pragma once

// What the planning board view needs of the main window that holds it. The frame
// implements it; the view finds it as the application's main window.
class IBoardFrame
{
public:
    virtual ~IBoardFrame() = default;

    // The ViewMode value (0 to 6) in force.
    virtual int GetViewMode() const = 0;
    // The busy flag: 1 while a frame command or a control event runs.
    virtual int GetBusyFlag() const = 0;
    virtual void SetBusyFlag(int busy) = 0;

    // --- Board operations, commands and locating ---------------------------------------
    // Runs the board operation of a board action code (BoardActionCode); other codes do
    // nothing.
    virtual void ExecuteAction(int code) = 0;
    // Runs the frame's own handler of a command id, not the active view's (the views hand
    // their board commands back to the frame). False when the frame has none.
    virtual bool RunFrameCommand(int commandId) = 0;
};
