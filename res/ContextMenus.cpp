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

} // namespace

void RegisterMenus()
{
    CResources &resources = CResources::Instance();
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
                                           Item("&Labor Lines", 32833), Item("O&ther Lines", 32834)}),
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
