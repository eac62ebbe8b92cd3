#pragma once

#include "platform/afx/CString.h"

// What the data layer may read of the main window while it loads: the view mode it
// shows and the order that the activities-by-order view is about. Reads only; the
// main frame implements it.
class IPlanningViewState
{
public:
    virtual ~IPlanningViewState() = default;

    // The ViewMode value (0 to 6) of the view on screen.
    virtual int GetCurrentViewMode() const = 0;
    // The order whose activities the activities-by-order view shows.
    virtual CString GetSelectedOrder() const = 0;
};
