// The templates of the order-progress and overtime dialogs.

#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// One order and one of its activity lines: the planned and the actual figure, each as a
// number and as a bar. The labels are set from the string table when it opens.
CDialogTemplate OrderProgressDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_ORDER_PROGRESS;
    dialog.size = {343, 148};
    dialog.caption = "Order Progress";
    CControlTemplate activities{IDC_ORDER_PROGRESS_ACTIVITY, ControlKind::ComboBox, {226, 18, 70, 14}};
    activities.sorted = true;
    dialog.controls = {
        {IDC_ORDER_PROGRESS_ORDER_LABEL, ControlKind::Static, {16, 21, 62, 8}, "Service Order"},
        {IDC_ORDER_PROGRESS_ORDER, ControlKind::Edit, {82, 18, 90, 14}},
        {IDC_ORDER_PROGRESS_ACTIVITY_LABEL, ControlKind::Static, {182, 21, 40, 8}, "Activity"},
        activities,
        {IDC_ORDER_PROGRESS_SHOW, ControlKind::PushButton, {258, 40, 70, 14}, "Show Progress"},
        {IDC_ORDER_PROGRESS_PLANNED_LABEL, ControlKind::Static, {16, 66, 62, 8}, "Planned"},
        {IDC_ORDER_PROGRESS_PLANNED_BAR, ControlKind::ProgressBar, {82, 64, 168, 12}},
        {IDC_ORDER_PROGRESS_PLANNED, ControlKind::Edit, {258, 63, 70, 14}},
        {IDC_ORDER_PROGRESS_ACTUAL_LABEL, ControlKind::Static, {16, 90, 62, 8}, "Actual"},
        {IDC_ORDER_PROGRESS_ACTUAL_BAR, ControlKind::ProgressBar, {82, 88, 168, 12}},
        {IDC_ORDER_PROGRESS_ACTUAL, ControlKind::Edit, {258, 87, 70, 14}},
        {IDC_STATIC, ControlKind::GroupBox, {7, 6, 329, 108}},
        {IDOK, ControlKind::DefPushButton, {226, 124, 52, 16}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {284, 124, 52, 16}, "Cancel"},
    };
    return dialog;
}

// The week whose overtime is asked for: year, week and working days per week.
CDialogTemplate OvertimeInfoDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_OVERTIME_INFO;
    dialog.size = {243, 106};
    dialog.caption = "Overtime Info";
    dialog.controls = {
        {IDC_OVERTIME_YEAR_LABEL, ControlKind::Static, {16, 20, 44, 8}, "Year"},
        {IDC_OVERTIME_YEAR, ControlKind::Edit, {64, 18, 50, 14}},
        {IDC_OVERTIME_WEEK_LABEL, ControlKind::Static, {16, 40, 44, 8}, "Week"},
        {IDC_OVERTIME_WEEK, ControlKind::Edit, {64, 38, 50, 14}},
        {IDC_STATIC, ControlKind::Static, {16, 60, 44, 8}, "Days/Week"},
        {IDC_OVERTIME_DAYS, ControlKind::Edit, {64, 58, 50, 14}},
        {IDC_OVERTIME_CALCULATE, ControlKind::PushButton, {164, 18, 64, 14}, "Calculate"},
        {IDC_OVERTIME_SHOW, ControlKind::PushButton, {164, 38, 64, 14}, "Show"},
        {IDC_STATIC, ControlKind::GroupBox, {7, 6, 229, 74}},
        {IDCANCEL, ControlKind::PushButton, {176, 86, 60, 14}, "Close"},
    };
    return dialog;
}

// The hours each engineer spent in the week, one row per engineer.
CDialogTemplate OvertimeSpentDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_OVERTIME_SPENT;
    dialog.size = {381, 181};
    dialog.caption = "Overtime Spent Information";
    CControlTemplate list{IDC_OVERTIME_SPENT_LIST, ControlKind::Custom, {7, 7, 367, 146}};
    list.className = kListCtrlClassName;
    dialog.controls = {
        list,
        {IDCANCEL, ControlKind::PushButton, {314, 160, 60, 14}, "Close"},
    };
    return dialog;
}

} // namespace

void RegisterProgressDialogTemplates()
{
    CResources &resources = CResources::Instance();
    resources.RegisterDialog(OrderProgressDialog());
    resources.RegisterDialog(OvertimeInfoDialog());
    resources.RegisterDialog(OvertimeSpentDialog());
}
