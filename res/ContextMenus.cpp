#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"

namespace {

CMenuItemTemplate Item(const char *text, int id)
{
    return {text, id};
}

CMenuItemTemplate Popup(const char *text, std::vector<CMenuItemTemplate> items)
{
    return {text, 0, std::move(items)};
}

const CMenuItemTemplate kSeparator = CMenuItemTemplate::Separator();

// The main frame's menu bar.
CMenuTemplate MainMenu()
{
    return {IDR_MAINFRAME,
            {Popup("&General",
                   {Popup("New View",
                          {Item("Service &Orders by Engineer", ID_NEW_VIEW_ORDERS_BY_ENGINEER),
                           Item("Service Orders by &Configuration", ID_NEW_VIEW_ORDERS_BY_CONFIGURATION),
                           Item("&Activities by Engineer", ID_NEW_VIEW_ACTIVITIES_BY_ENGINEER),
                           Item("Activities by &Objects", ID_NEW_VIEW_ACTIVITIES_BY_OBJECT),
                           Item("&Planned Activities by Configuration", ID_NEW_VIEW_PLANNED_BY_CONFIGURATION),
                           Item("P&lanned Activities by Objects", ID_NEW_VIEW_PLANNED_BY_OBJECT)}),
                    kSeparator,
                    Popup("User Settings",
                          {Item("Modify\tALT+ENTER", ID_USER_SETTINGS),
                           Item("Create/Delete ID\tF9", ID_CREATE_DELETE_SETTING_ID),
                           Item("Save\tCTRL+S", ID_SAVE_USER_SETTINGS)}),
                    kSeparator, Item("&Reload All Data\tF5", ID_RELOAD_ALL_DATA),
                    Item("Reload &Calendar \tF6", ID_RELOAD_CALENDARS),
                    Item("Get &Latest Data\tF8", ID_GET_LATEST_DATA), kSeparator,
                    Item("Synchronize &Planning Data\tF7", ID_SYNCHRONIZE_PLANNING_DATA), kSeparator,
                    Item("E&xit", ID_APP_EXIT)}),
             Popup("&View",
                   {Item("Service &Orders by Engineer", ID_VIEW_ORDERS_BY_ENGINEER),
                    Item("Service Orders by &Configuration", ID_VIEW_ORDERS_BY_CONFIGURATION),
                    Item("&Activities by Engineer", ID_VIEW_ACTIVITIES_BY_ENGINEER),
                    Item("Activities by O&bjects", ID_VIEW_ACTIVITIES_BY_OBJECT),
                    Item("&Planned Activities by Configuration", ID_VIEW_PLANNED_BY_CONFIGURATION),
                    Item("P&lanned Activities by Objects", ID_VIEW_PLANNED_BY_OBJECT),
                    Item("Activities by Order", ID_VIEW_ACTIVITIES_BY_ORDER), kSeparator,
                    Item("Show Gantt", ID_SHOW_GANTT), Item("Show Unassigned Queue", ID_SHOW_UNASSIGNED_QUEUE),
                    kSeparator, Item("View Planned Progress", ID_VIEW_PLANNED_PROGRESS)}),
             Popup("&Timescale",
                   {Item("To&day\tCTRL+D", ID_TIMESCALE_TODAY), Item("Current &Week\tCTRL+W", ID_TIMESCALE_WEEK),
                    Item("Current &Month\tCTRL+M", ID_TIMESCALE_MONTH),
                    Item("Current &Quarter\tCTRL+Q", ID_TIMESCALE_QUARTER),
                    Item("Current &Year\tCTRL+Y", ID_TIMESCALE_YEAR), kSeparator,
                    Item("C&ustom Timescale...\tCTRL+U", ID_TIMESCALE_CUSTOM)}),
             Popup("&Actions",
                   {Item("Cu&t\tCTRL+X", ID_EDIT_CUT), Item("&Copy\tCTRL+C", ID_EDIT_COPY),
                    Item("&Paste\tCTRL+V", ID_EDIT_PASTE), kSeparator,
                    Item("&Interrupt\tCTRL+I", ID_INTERRUPT), Item("&Remove Interruption\tCTRL+R", ID_REMOVE_INTERRUPT),
                    Item("&Appointment\tCTRL+A", ID_MAKE_APPOINTMENT),
                    Item("R&emove Appointment\tCTRL+E", ID_REMOVE_APPOINTMENT), kSeparator,
                    Item("Re&lease\tCTRL+L", ID_RELEASE), Item("Unassi&gn\tCTRL+G", ID_UNASSIGN),
                    Item("Transfer Planned Activities to Service Order\tCTRL+T", ID_TRANSFER), kSeparator,
                    Item("&Find\tCTRL+F", ID_FIND)}),
             Popup("&Options",
                   {Item("&Colors", ID_COLORS),
                    Popup("Color Procedure",
                          {Item("Status", ID_COLOR_STATUS), Item("Service &Type", ID_COLOR_SERVICE_TYPE),
                           Popup("Priority Timescale",
                                 {Item("Planned Start Time", ID_COLOR_PRIORITY_PLANNED_START),
                                  Item("Planned Finish Time", ID_COLOR_PRIORITY_PLANNED_FINISH),
                                  Item("Latest Finish Time", ID_COLOR_PRIORITY_LATEST_FINISH),
                                  Item("Earliest Start Time", ID_COLOR_PRIORITY_EARLIEST_START)})}),
                    Item("&ToolTips", ID_TOOLTIPS), Item("&Flashing", ID_TOGGLE_FLASHING), kSeparator,
                    Item("&Sort Unassigned View", ID_SORT_UNASSIGNED_VIEW),
                    Item("Capacity C&alculator", ID_CAPACITY_CALCULATOR), Item("Order &Progress", ID_ORDER_PROGRESS),
                    Item("O&vertime Info", ID_OVERTIME_INFO)}),
             Popup("&Start",
                   {Item("Create/Check/Modify &Call", ID_START_CALL_SESSION),
                    Item("Service &Orders", ID_START_SERVICE_ORDERS),
                    Item("Service Order &Activities", ID_START_ORDER_ACTIVITIES),
                    Item("Order &Details", ID_START_ORDER_DETAILS),
                    Item("Activity D&etails", ID_START_ACTIVITY_DETAILS),
                    Item("&Planned Activities", ID_START_PLANNED_ACTIVITIES), kSeparator,
                    Item("&Material Requirement Lines", ID_START_MATERIAL_LINES),
                    Item("&Labor Requirement Lines", ID_START_LABOR_LINES),
                    Item("O&ther Requirement Lines", ID_START_OTHER_LINES), kSeparator,
                    Popup("Planning", {Item("Global SRP", ID_GLOBAL_SRP), Item("Detail SRP", ID_DETAIL_SRP)}),
                    Popup("Service Plandora &Assistant", {Item("Global Schedule - Service Orders", ID_GLOBAL_SCHEDULE_ORDERS), Item("Global Schedule - Activities", ID_GLOBAL_SCHEDULE_ACTIVITIES)}),
                    Item("Calendars", ID_SHOW_CALENDARS), Item("Oga &Browser", ID_OGA_BROWSER)}),
             Popup("&Help", {Item("&Help", ID_HELP), kSeparator,
                             Item("About Zef Service Plandora ", ID_HELP_ABOUT)})}};
}

} // namespace

void RegisterMenus()
{
    CResources &resources = CResources::Instance();
    resources.RegisterMenu(MainMenu());
    resources.RegisterMenu({IDR_MENU_ORDER_ACTIVITY,
                            {Popup("Order Activity",
                                   {Item("&Details", 32827),
                                    Popup("Start",
                                          {Item("Order &Details", 32803), Item("Activities/Other Activities", 32802),
                                           kSeparator, Item("&Material Requirement Lines", 32805),
                                           Item("&Labor Requirement Lines", 32806),
                                           Item("O&ther Requirement Lines", 32807), Item("Hours &Accounting", 32892)}),
                                    Item("&Engineers", 32828), kSeparator,
                                    Item("Cu&t\tCTRL+X", 32778), Item("&Copy\tCTRL+C", 32779),
                                    Item("&Paste\tCTRL+V", 32780), kSeparator,
                                    Item("&Interrupt\tCTRL+I", 32781), Item("&Remove Interruption\tCTRL+R", 32782),
                                    Item("&Appointment\tCTRL+A", 32783), Item("R&emove Appointment\tCTRL+E", 32784),
                                    kSeparator, Item("Unassi&gn\tCTRL+G", 32787), Item("Re&lease\tCTRL+L", 32785),
                                    kSeparator, Item("Order &Progress", 32837), Item("Stop Flashing", 32839),
                                    Item("Refresh", 32895), Item("Activities by &Order\tCTRL+O", 32910), kSeparator,
                                    Item("Show Gantt", 32915), Item("Show Unassigned Queue", 32916), kSeparator,
                                    Item("Schedule New Engineer", 32927)})}});
    resources.RegisterMenu({IDR_MENU_PLANNED_ACTIVITIES,
                            {Popup("Planned Activities",
                                   {Item("&Details", 32829),
                                    Popup("&Start",
                                          {Item("&Activity Details", 32831), kSeparator, Item("&Material Lines", 32832),
                                           Item("&Labor Lines", ID_LABOR_LINES), Item("O&ther Lines", 32834)}),
                                    Item("Cu&t\tCTRL+X", 32778), Item("&Copy\tCTRL+C", 32779),
                                    Item("&Paste\tCTRL+V", 32780)})}});
    resources.RegisterMenu({IDR_MENU_EMPLOYEE,
                            {Popup("Employee",
                                   {Item("&Details", 32822), Item("&Paste", 32780), Item("&Skills by Employee", 32823),
                                    Item("&Hours Accounting", 32891), Item("&Update Calendar", 32896), kSeparator,
                                    Item("Show Gantt", 32915), Item("Show Unassigned Queue", 32916), kSeparator,
                                    Item("Schedule New Order", 32924), kSeparator,
                                    Item("View Planned Progress", 32934)})}});
    resources.RegisterMenu({IDR_MENU_CONFIGURATION,
                            {Popup("Configuration",
                                   {Item("&Details", 32824), Item("&Paste\tCTRL+V", 32780), Item("&Objects", 32825),
                                    Item("&View Activities by Objects", 32826)})}});
    resources.RegisterMenu({IDR_MENU_OBJECT,
                            {Popup("Object",
                                   {Item("Details", 32835), Item("&Paste\tCTRL+V", 32780),
                                    Item("&Configuration", 32836)})}});
    resources.RegisterMenu({IDR_MENU_FILTER,
                            {Popup("Filter",
                                   {Item("&New...", 32903), Item("&Edit...", 32904), Item("&Remove...", 32905),
                                    kSeparator, Item("&Undo Filter", 32906)})}});
}
