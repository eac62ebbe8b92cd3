#pragma once

// What the unassigned queue view needs of the main window that holds it. The frame
// implements it; the view finds it as the application's main window.
class IQueueFrame
{
public:
    virtual ~IQueueFrame() = default;

    // --- View, settings, busy flag and flashing ---------------------------------------
    // The first and every later application of the document's user settings to the frame:
    // timescale and view mode of the settings.
    virtual void ApplySettingsToFrame() = 0;
    // The ViewMode value (0 to 6) in force.
    virtual int GetViewMode() const = 0;
    // The busy flag: 1 while a frame command or a queue handler runs, so that the
    // frame's timers skip their work meanwhile.
    virtual int GetBusyFlag() const = 0;
    virtual void SetBusyFlag(int busy) = 0;
    // 1 while the frame's flash cycle is running (the queue then keeps its flash list
    // up to date after a sort).
    virtual int IsQueueFlashingActive() const = 0;
};
