#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

// What the data layer may read of the main window while it loads: the view mode it
// shows and the order that the activities-by-order view is about. Reads only; the
// main frame implements it.
class IPlanningViewState
{
public:
    virtual ~IPlanningViewState() = default;

    // The view mode on screen.
    virtual ViewMode GetCurrentViewMode() const = 0;
    // The order whose activities the activities-by-order view shows.
    virtual CString GetSelectedOrder() const = 0;
};
