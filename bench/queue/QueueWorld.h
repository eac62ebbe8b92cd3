#pragma once

#include "document/CPlandoraDoc.h"
#include "queue/IQueueFrame.h"

// The frame as the queue's benchmark and picture need it: a fixed view mode, never busy
// for long, no flashing.
class QueueWorldFrame : public IQueueFrame
{
public:
    void ApplySettingsToFrame() override {}
    ViewMode GetViewMode() const override { return viewMode; }
    int IsQueueFlashingActive() const override { return 0; }

    ViewMode viewMode = ViewMode::ActivitiesByEngineer;
};

// Opens the large demo company (generated once per process in a temporary folder under
// folderName) for document, loads the reference data and the queue lists of view modes 0
// and 2, and sets a priority colour map over the company's priority time scales. With
// allActivities the activity list holds every activity of the company (about 12,000), as
// a queue at its largest, instead of the unassigned ones.
void OpenLargeDemoQueue(CPlandoraDoc &document, const char *folderName, bool allActivities = false);
