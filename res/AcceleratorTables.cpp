#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"

void RegisterAcceleratorTables()
{
    CAcceleratorTable table;
    table.id = IDR_MAINFRAME;
    table.entries = {
        {"F5", ID_RELOAD_ALL_DATA},
        {"F6", ID_RELOAD_CALENDARS},
        {"F7", ID_SYNCHRONIZE_PLANNING_DATA},
        {"F8", ID_GET_LATEST_DATA},
        {"F9", ID_CREATE_DELETE_SETTING_ID},
        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+V", ID_EDIT_PASTE},
        {"Ctrl+I", ID_INTERRUPT},
        {"Ctrl+R", ID_REMOVE_INTERRUPT},
        {"Ctrl+A", ID_MAKE_APPOINTMENT},
        {"Ctrl+E", ID_REMOVE_APPOINTMENT},
        {"Ctrl+L", ID_RELEASE},
        {"Ctrl+G", ID_UNASSIGN},
        {"Ctrl+T", ID_TRANSFER},
        {"Ctrl+D", ID_TIMESCALE_TODAY},
        {"Ctrl+W", ID_TIMESCALE_WEEK},
        {"Ctrl+M", ID_TIMESCALE_MONTH},
        {"Ctrl+Q", ID_TIMESCALE_QUARTER},
        {"Ctrl+Y", ID_TIMESCALE_YEAR},
        {"Ctrl+U", ID_TIMESCALE_CUSTOM},
        {"Ctrl+F", ID_FIND},
        {"Ctrl+O", ID_ACTIVITIES_BY_ORDER},
        {"Ctrl+S", ID_SAVE_USER_SETTINGS},
        {"Alt+Return", ID_USER_SETTINGS},
        {"Alt+Enter", ID_USER_SETTINGS},
    };
    CResources::Instance().RegisterAccelerators(table);
    // The analysis dialogs' tables: Ctrl+C copies the table shown.
    CResources::Instance().RegisterAccelerators({IDR_ACCEL_COPY, {{"Ctrl+C", ID_EDIT_COPY}}});
}
