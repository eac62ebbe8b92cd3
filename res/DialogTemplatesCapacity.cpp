// The templates of the capacity calculator, the capacity details and the weekly analysis.

#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// The window, the skill mode, the availability types (hidden until the first Calculate)
// and the figures: available capacity, then work, travel and total of orders and of
// planned activities, and the total required. The row labels with the duration unit are
// set when it opens.
CDialogTemplate CapacityCalculatorDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_CAPACITY_CALCULATOR;
    dialog.size = {372, 176};
    dialog.caption = "Capacity Calculator";
    CControlTemplate types{IDC_CAPACITY_TYPES, ControlKind::Custom, {250, 26, 114, 14}, "", kCheckComboBoxClassName};
    types.visible = false;
    dialog.controls = {
        {IDC_STATIC, ControlKind::Static, {7, 10, 40, 8}, "From"},
        {IDC_CAPACITY_START, ControlKind::DateTimePicker, {50, 7, 80, 14}},
        {IDC_STATIC, ControlKind::Static, {140, 10, 20, 8}, "To"},
        {IDC_CAPACITY_END, ControlKind::DateTimePicker, {162, 7, 80, 14}},
        {IDC_STATIC, ControlKind::Static, {7, 29, 40, 8}, "Skills"},
        {IDC_CAPACITY_SKILL_MODE, ControlKind::ComboBox, {50, 26, 100, 14}},
        {IDC_STATIC, ControlKind::Static, {180, 29, 66, 8}, "Availability Types"},
        types,
        {IDC_STATIC, ControlKind::Static, {208, 50, 44, 8}, "Work"},
        {IDC_STATIC, ControlKind::Static, {260, 50, 44, 8}, "Travel"},
        {IDC_STATIC, ControlKind::Static, {312, 50, 44, 8}, "Total"},
        {IDC_CAPACITY_AVAILABLE_LABEL, ControlKind::Static, {7, 66, 196, 8}, "Available Capacity (Hrs)"},
        {IDC_CAPACITY_AVAILABLE, ControlKind::Edit, {312, 63, 52, 14}},
        {IDC_CAPACITY_ORDER_LABEL, ControlKind::Static, {7, 84, 196, 8}, "Required Capacity for Service Order"},
        {IDC_CAPACITY_ORDER_WORK, ControlKind::Edit, {208, 81, 52, 14}},
        {IDC_CAPACITY_ORDER_TRAVEL, ControlKind::Edit, {260, 81, 52, 14}},
        {IDC_CAPACITY_ORDER_TOTAL, ControlKind::Edit, {312, 81, 52, 14}},
        {IDC_CAPACITY_PLAN_LABEL, ControlKind::Static, {7, 102, 196, 8}, "Required Capacity for Planned Activity"},
        {IDC_CAPACITY_PLAN_WORK, ControlKind::Edit, {208, 99, 52, 14}},
        {IDC_CAPACITY_PLAN_TRAVEL, ControlKind::Edit, {260, 99, 52, 14}},
        {IDC_CAPACITY_PLAN_TOTAL, ControlKind::Edit, {312, 99, 52, 14}},
        {IDC_STATIC, ControlKind::Static, {7, 120, 196, 8}, "Total Required Capacity"},
        {IDC_CAPACITY_REQUIRED_TOTAL, ControlKind::Edit, {312, 117, 52, 14}},
        {IDC_CAPACITY_CALCULATE, ControlKind::DefPushButton, {7, 152, 60, 16}, "Calculate"},
        {IDC_CAPACITY_DETAILS, ControlKind::PushButton, {71, 152, 60, 16}, "Details"},
        {IDC_CAPACITY_CALCULATE_WEEKLY, ControlKind::PushButton, {135, 152, 76, 16}, "Calculate Weekly"},
        {IDC_CAPACITY_WEEKLY_VIEW, ControlKind::PushButton, {215, 152, 64, 16}, "Weekly View"},
        {IDOK, ControlKind::PushButton, {304, 152, 60, 16}, "Close"},
    };
    return dialog;
}

// Each engineer's hours per availability type.
CDialogTemplate CapacityDetailsDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_CAPACITY_DETAILS;
    dialog.size = {400, 230};
    dialog.caption = "Capacity Details by Engineer and Availability Type";
    dialog.controls = {
        {IDC_CAPACITY_DETAILS_LIST, ControlKind::Custom, {7, 7, 386, 190}, "", kListCtrlClassName},
        {IDC_COPY_TOTALS_ONLY, ControlKind::CheckBox, {7, 208, 100, 10}, "Copy Totals Only"},
        {IDC_CAPACITY_DETAILS_COPY, ControlKind::PushButton, {279, 205, 54, 16}, "Copy"},
        {IDOK, ControlKind::PushButton, {339, 205, 54, 16}, "Close"},
    };
    return dialog;
}

// Per week: available hours, required hours and the gap.
CDialogTemplate WeeklyAnalysisDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_WEEKLY_ANALYSIS;
    dialog.size = {460, 250};
    dialog.caption = "Weekly Analysis";
    dialog.controls = {
        {IDC_WEEKLY_LIST, ControlKind::Custom, {7, 7, 446, 210}, "", kListCtrlClassName},
        {IDC_COPY_TOTALS_ONLY, ControlKind::CheckBox, {7, 228, 100, 10}, "Copy only Totals"},
        {IDC_WEEKLY_COPY, ControlKind::PushButton, {339, 225, 54, 16}, "Copy"},
        {IDC_WEEKLY_CLOSE, ControlKind::PushButton, {399, 225, 54, 16}, "Close"},
    };
    return dialog;
}

} // namespace

void RegisterCapacityDialogTemplates()
{
    CResources &resources = CResources::Instance();
    resources.RegisterDialog(CapacityCalculatorDialog());
    resources.RegisterDialog(CapacityDetailsDialog());
    resources.RegisterDialog(WeeklyAnalysisDialog());
}
