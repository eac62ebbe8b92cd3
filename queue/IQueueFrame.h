#pragma once

// What the unassigned queue view needs of the main window that holds it. The frame
// implements it; the view finds it as the application's main window.
class IQueueFrame
{
public:
    virtual ~IQueueFrame() = default;

    // The first and every later application of the document's user settings to the frame:
    // timescale and view mode of the settings.
    virtual void ApplySettingsToFrame() = 0;
    // The ViewMode value (0 to 6) in force.
    virtual int GetViewMode() const = 0;
};
