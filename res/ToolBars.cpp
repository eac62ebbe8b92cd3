#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"

void RegisterToolBars()
{
    // The main frame's toolbar, left to right; 0 separates the groups.
    CToolBarTemplate toolBar;
    toolBar.id = IDR_MAINFRAME;
    toolBar.buttons = {
        ID_SAVE_USER_SETTINGS, ID_RELOAD_ALL_DATA, ID_GET_LATEST_DATA, 0,
        ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FIND, 0,
        ID_MAKE_APPOINTMENT, ID_REMOVE_APPOINTMENT, ID_INTERRUPT, ID_REMOVE_INTERRUPT, ID_RELEASE, 0,
        ID_VIEW_ORDERS_BY_ENGINEER, ID_VIEW_ORDERS_BY_CONFIGURATION, ID_VIEW_ACTIVITIES_BY_ENGINEER,
        ID_VIEW_ACTIVITIES_BY_OBJECT, ID_VIEW_PLANNED_BY_CONFIGURATION, ID_VIEW_PLANNED_BY_OBJECT, 0,
        ID_TIMESCALE_TODAY, ID_TIMESCALE_WEEK, ID_TIMESCALE_MONTH, ID_TIMESCALE_QUARTER, ID_TIMESCALE_YEAR,
        ID_TIMESCALE_CUSTOM, 0,
        ID_SHOW_GANTT, ID_SHOW_UNASSIGNED_QUEUE, 0,
        ID_VIEW_PLANNED_PROGRESS, 0,
        ID_HELP,
    };
    CResources::Instance().RegisterToolBar(toolBar);
}
