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
};
