#pragma once

#include "platform/afx/CString.h"

// How a synchronisation worker reports to the planner: the status text of the status bar and
// messages that wait for their answer. The worker calls these on its own thread.
class ISyncReporter
{
public:
    virtual ~ISyncReporter() = default;
    virtual void SetStatus(const CString &text) = 0;
    // A string-table message; answers the button pressed.
    virtual int ShowId(int stringId, int kind, unsigned buttons) = 0;
    // A message whose text is not in the string table (the automation layer's error text).
    virtual int ShowText(const CString &text, int kind, unsigned buttons) = 0;
};
