#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/grid/CMSFlexGrid.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CResources.h"

#include <iterator>

namespace {

struct PageString
{
    int id;
    const char *text;
};

// Texts of the General, Order and Planned-activity pages that no other window uses.
const PageString kPageStrings[] = {
    {59248, "Orders by Engineer"},
    {59250, "Orders by Configuration"},
    {59249, "Activities by Engineer"},
    {59227, "Activities by Objects"},
    {59228, "Planned Activities by Configuration"},
    {59229, "Planned Activities by Objects"},
    {59251, "Today"},
    {59252, "Current Week"},
    {59253, "Current Month"},
    {59254, "Current Quarter"},
    {59255, "Current Year"},
    {59256, "Custom"},
    {59272, "Priority"},
    {59546, "01"},
    {59547, "05"},
    {59548, "10"},
    {59549, "15"},
    {59550, "20"},
    {59551, "30"},
    {59271, "Color"},
    {59274, "View"},
    {59275, "Status"},
    {59276, "Free"},
    {59278, "Released"},
    {59279, "Canceled"},
    {59280, "Completed"},
    {59281, "Costed"},
    {59282, "Closed"},
    {59283, "Block Symbol"},
    {59284, "Emergency Symbol"},
    {59285, "Appointment Symbol"},
    {59412, "Symbol (Emerg. + Appointm.)"},
    {59287, "Final"},
    {59288, "Transferred"},
    {59588, "Times"},
    {59589, "Actual Start and Finish"},
};

// The General page: the settings code and its description, the ERP client, the planning
// horizon, the start view and the scheduling assistant, in four groups.
CDialogTemplate GeneralPage()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_GENERAL;
    dialog.size = {302, 246};
    dialog.caption = "General";
    dialog.controls = {
        {IDC_STATIC, ControlKind::GroupBox, {7, 3, 288, 74}, "Settings"},
        {IDC_GENERAL_CODE_LABEL, ControlKind::Static, {14, 16, 72, 8}, "User Settings ID"},
        {IDC_GENERAL_CODE, ControlKind::ComboBox, {90, 14, 110, 14}},
        {IDC_STATIC, ControlKind::Static, {14, 32, 72, 8}, "Description"},
        {IDC_GENERAL_DESCRIPTION, ControlKind::Edit, {90, 30, 198, 13}},
        {IDC_STATIC, ControlKind::Static, {14, 47, 72, 8}, "Zef VX Path"},
        {IDC_GENERAL_VX_PATH, ControlKind::Edit, {90, 45, 176, 13}},
        {IDC_GENERAL_VX_BROWSE, ControlKind::PushButton, {268, 45, 20, 13}, "..."},
        {IDC_STATIC, ControlKind::Static, {14, 62, 72, 8}, "Version"},
        {IDC_GENERAL_VERSION, ControlKind::ComboBox, {90, 60, 110, 14}},

        {IDC_STATIC, ControlKind::GroupBox, {7, 80, 288, 62}, "Planning Horizon"},
        {IDC_STATIC, ControlKind::Static, {14, 93, 66, 8}, "Start Date"},
        {IDC_GENERAL_START_DATE, ControlKind::DateTimePicker, {82, 91, 62, 13}},
        {IDC_STATIC, ControlKind::Static, {152, 93, 68, 8}, "End Date"},
        {IDC_GENERAL_END_DATE, ControlKind::DateTimePicker, {222, 91, 66, 13}},
        {IDC_STATIC, ControlKind::Static, {14, 109, 66, 8}, "Today Start Time"},
        {IDC_GENERAL_TODAY_START, ControlKind::DateTimePicker, {82, 107, 62, 13}},
        {IDC_STATIC, ControlKind::Static, {152, 109, 68, 8}, "Today End Time"},
        {IDC_GENERAL_TODAY_END, ControlKind::DateTimePicker, {222, 107, 66, 13}},
        {IDC_GENERAL_USE_TIMES, ControlKind::CheckBox, {14, 125, 134, 10}, "Use Times for Today Timescale"},
        {IDC_STATIC, ControlKind::Static, {152, 125, 68, 8}, "Planning Horizon"},
        {IDC_GENERAL_HORIZON_MODE, ControlKind::ComboBox, {222, 123, 66, 14}},

        {IDC_STATIC, ControlKind::GroupBox, {7, 145, 288, 60}, "View Options"},
        {IDC_STATIC, ControlKind::Static, {14, 158, 40, 8}, "View"},
        {IDC_GENERAL_VIEW, ControlKind::ComboBox, {56, 156, 120, 14}},
        {IDC_STATIC, ControlKind::Static, {182, 158, 40, 8}, "Timescale"},
        {IDC_GENERAL_TIMESCALE, ControlKind::ComboBox, {222, 156, 66, 14}},
        {IDC_STATIC, ControlKind::Static, {14, 174, 40, 8}, "Sort Order"},
        {IDC_GENERAL_SORT_ORDER, ControlKind::ComboBox, {56, 172, 70, 14}},
        {IDC_STATIC, ControlKind::Static, {152, 174, 68, 8}, "Color Procedure"},
        {IDC_GENERAL_COLOR_PROCEDURE, ControlKind::ComboBox, {222, 172, 66, 14}},
        {IDC_STATIC, ControlKind::Static, {14, 190, 150, 8}, "Grid Interval in Today Timescale (Min)"},
        {IDC_GENERAL_GRID_INTERVAL, ControlKind::ComboBox, {166, 188, 40, 14}},

        {IDC_STATIC, ControlKind::GroupBox, {7, 208, 288, 34}, "Zef Service Scheduling Assistant"},
        {IDC_STATIC, ControlKind::Static, {14, 223, 46, 8}, "Wizard Path"},
        {IDC_GENERAL_WIZARD_PATH, ControlKind::Edit, {62, 221, 86, 13}},
        {IDC_STATIC, ControlKind::Static, {152, 223, 80, 8}, "Engine Machine Name"},
        {IDC_GENERAL_ENGINE_MACHINE, ControlKind::Edit, {234, 221, 54, 13}},
    };
    return dialog;
}

// The Order page: the status grid (show flag and colour per order status), the symbol grid
// (one icon list per bar symbol) and the queue's sort fields and the bar labels. The page
// lays its check boxes, icon lists and colour button over the grid cells when it opens.
CDialogTemplate OrderPage()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_ORDER;
    dialog.size = {302, 246};
    dialog.caption = "Order/Order Activity";
    CControlTemplate statusGrid{IDC_ORDER_STATUS_GRID, ControlKind::Custom, {7, 5, 232, 108}};
    statusGrid.className = kOrderStatusGridClass;
    CControlTemplate symbolGrid{IDC_ORDER_SYMBOL_GRID, ControlKind::Custom, {7, 117, 232, 55}};
    symbolGrid.className = kOrderSymbolGridClass;
    dialog.controls = {statusGrid, symbolGrid}; // first, so that the editors lie above them
    const int shows[] = {IDC_ORDER_SHOW_FREE,      IDC_ORDER_SHOW_PLANNED, IDC_ORDER_SHOW_RELEASED,
                         IDC_ORDER_SHOW_CANCELED,  IDC_ORDER_SHOW_COMPLETED, IDC_ORDER_SHOW_COSTED,
                         IDC_ORDER_SHOW_CLOSED};
    for (int i = 0; i < 7; ++i)
        dialog.controls.push_back({shows[i], ControlKind::CheckBox, {250, 10 + 12 * i, 10, 10}});
    dialog.controls.push_back({IDC_ORDER_COLOR, ControlKind::PushButton, {262, 10, 20, 12}, "....", nullptr, false});
    for (const int symbol : {IDC_ORDER_SYMBOL_BLOCK, IDC_ORDER_SYMBOL_EMERGENCY, IDC_ORDER_SYMBOL_APPOINTMENT,
                             IDC_ORDER_SYMBOL_BOTH})
        dialog.controls.push_back({symbol, ControlKind::ComboBox, {250, 120, 40, 14}});
    const CControlTemplate other[] = {
        {IDC_STATIC, ControlKind::GroupBox, {7, 175, 288, 67}, "Other"},
        {IDC_STATIC, ControlKind::Static, {14, 186, 134, 8}, "Sort Unassigned Orders by"},
        {IDC_ORDER_SORT_ORDERS, ControlKind::ComboBoxEdit, {14, 196, 134, 14}},
        {IDC_STATIC, ControlKind::Static, {154, 186, 134, 8}, "Sort Unassigned Activities by"},
        {IDC_ORDER_SORT_ACTIVITIES, ControlKind::ComboBoxEdit, {154, 196, 134, 14}},
        {IDC_STATIC, ControlKind::Static, {14, 213, 134, 8}, "Order Block Description"},
        {IDC_ORDER_LABEL_ORDERS, ControlKind::ComboBoxEdit, {14, 223, 134, 14}},
        {IDC_STATIC, ControlKind::Static, {154, 213, 134, 8}, "Activity Block Description"},
        {IDC_ORDER_LABEL_ACTIVITIES, ControlKind::ComboBoxEdit, {154, 223, 134, 14}},
        {IDC_STATIC, ControlKind::Static, {14, 160, 134, 8}, "Activity Assignment Mode", nullptr, false},
        {IDC_ORDER_ASSIGNMENT_MODE, ControlKind::ComboBox, {154, 158, 134, 14}, "", nullptr, false},
    };
    dialog.controls.insert(dialog.controls.end(), std::begin(other), std::end(other));
    return dialog;
}

// The Planned-activity page: the status grid (show flag and colour per planned-activity
// status) and the times grid (the colours of the assignment times).
CDialogTemplate PlanPage()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_PLAN;
    dialog.size = {302, 246};
    dialog.caption = "Planned Activity/Assignment Times";
    CControlTemplate statusGrid{IDC_PLAN_STATUS_GRID, ControlKind::Custom, {7, 5, 232, 81}};
    statusGrid.className = kPlanStatusGridClass;
    CControlTemplate timesGrid{IDC_PLAN_TIMES_GRID, ControlKind::Custom, {7, 96, 232, 81}};
    timesGrid.className = kPlanTimesGridClass;
    dialog.controls = {statusGrid, timesGrid};
    const int shows[] = {IDC_PLAN_SHOW_FREE, IDC_PLAN_SHOW_RELEASED, IDC_PLAN_SHOW_FINAL, IDC_PLAN_SHOW_TRANSFERRED,
                         IDC_PLAN_SHOW_COMPLETED};
    for (int i = 0; i < 5; ++i)
        dialog.controls.push_back({shows[i], ControlKind::CheckBox, {250, 10 + 12 * i, 10, 10}});
    dialog.controls.push_back({IDC_PLAN_STATUS_COLOR, ControlKind::PushButton, {262, 10, 20, 12}, " ....", nullptr, false});
    dialog.controls.push_back({IDC_PLAN_TIMES_COLOR, ControlKind::PushButton, {262, 100, 20, 12}, " ....", nullptr, false});
    return dialog;
}

} // namespace

void RegisterSettingsPageStrings()
{
    CResources &resources = CResources::Instance();
    for (const PageString &entry : kPageStrings)
        resources.SetString(entry.id, entry.text);
}

void RegisterSettingsPageTemplates()
{
    CResources &resources = CResources::Instance();
    resources.RegisterDialog(GeneralPage());
    resources.RegisterDialog(OrderPage());
    resources.RegisterDialog(PlanPage());
}

void RegisterSettingsPageGrids()
{
    // Status and times grids: a header row over every column (the first column's header
    // names the rows); the Order page's symbol grid has the names of the four symbols in a
    // fixed column and no header row.
    CMSFlexGrid::RegisterControlClass(kOrderStatusGridClass, GridDesign{8, 3, 1, 0});
    CMSFlexGrid::RegisterControlClass(kOrderSymbolGridClass, GridDesign{4, 2, 0, 1});
    CMSFlexGrid::RegisterControlClass(kPlanStatusGridClass, GridDesign{6, 3, 1, 0});
    CMSFlexGrid::RegisterControlClass(kPlanTimesGridClass, GridDesign{6, 2, 1, 0});
}
