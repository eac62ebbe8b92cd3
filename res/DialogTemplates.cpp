#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// The progress window: status text, bar, percentage and Cancel; the caption is set by
// the window itself. In dialog units.
CDialogTemplate ProgressDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PROGRESS;
    dialog.size = {186, 58};
    dialog.hasCaptionText = false;
    dialog.controls = {
        {IDC_PROGRESS_STATUS, ControlKind::Static, {7, 6, 172, 10}, " "},
        {IDC_PROGRESS_BAR, ControlKind::ProgressBar, {7, 20, 172, 10}},
        {IDC_PROGRESS_PERCENT, ControlKind::Static, {7, 39, 70, 10}, "0 %"},
        {IDCANCEL, ControlKind::PushButton, {129, 37, 50, 14}, "Cancel"},
    };
    return dialog;
}

// The find dialog: up to three keys with their labels (texts, limits and visibility set by
// the view mode when it opens), the queue tick box and "Order Activities".
CDialogTemplate FindDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FIND;
    dialog.size = {226, 92};
    dialog.caption = "Find";
    dialog.controls = {
        {IDC_FIND_KEY1_LABEL, ControlKind::Static, {7, 9, 70, 8}, "Service Order"},
        {IDC_FIND_KEY1, ControlKind::Edit, {80, 7, 80, 12}},
        {IDC_FIND_KEY2_LABEL, ControlKind::Static, {7, 25, 70, 8}, "Activity Line"},
        {IDC_FIND_KEY2, ControlKind::Edit, {80, 23, 80, 12}},
        {IDC_FIND_KEY3_LABEL, ControlKind::Static, {7, 41, 70, 8}, "Activity Line"},
        {IDC_FIND_KEY3, ControlKind::Edit, {80, 39, 80, 12}},
        {IDC_FIND_SEARCH_QUEUE, ControlKind::CheckBox, {80, 56, 90, 10}, "Unassigned Queue"},
        {IDOK, ControlKind::DefPushButton, {169, 7, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {169, 24, 50, 14}, "Cancel"},
        {IDC_FIND_ORDER_ACTIVITIES, ControlKind::PushButton, {7, 71, 80, 14}, "Order Activities"},
    };
    return dialog;
}

// The filter condition dialog: the filter's name and the grid of conditions, with the
// in-place editors hidden until a cell is entered (the dialog places them over the cell).
CDialogTemplate FilterConditionDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FILTER_CONDITION;
    dialog.size = {334, 214};
    dialog.caption = "Filter Condition";
    CControlTemplate grid{IDC_FILTER_GRID, ControlKind::Custom, {7, 26, 320, 160}};
    grid.className = kFilterConditionGridClass;
    dialog.controls = {
        {IDC_FILTER_NAME_LABEL, ControlKind::Static, {7, 9, 50, 8}, "Filter Name"},
        {IDC_FILTER_NAME, ControlKind::Edit, {60, 7, 150, 12}},
        grid,
        {IDC_FILTER_ATTRIBUTE, ControlKind::ComboBox, {0, 0, 100, 80}, "", nullptr, false},
        {IDC_FILTER_CONDITION, ControlKind::ComboBox, {0, 0, 70, 80}, "", nullptr, false},
        {IDC_FILTER_VALUE, ControlKind::Edit, {0, 0, 90, 12}, "", nullptr, false},
        {IDC_FILTER_DATE, ControlKind::DateTimePicker, {0, 0, 60, 12}, "", nullptr, false},
        {IDC_FILTER_TIME, ControlKind::DateTimePicker, {0, 0, 50, 12}, "", nullptr, false},
        {IDOK, ControlKind::DefPushButton, {109, 193, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {163, 193, 50, 14}, "Cancel"},
        {IDC_FILTER_REMOVE, ControlKind::PushButton, {217, 193, 50, 14}, "&Remove"},
        {IDC_FILTER_APPLY, ControlKind::PushButton, {277, 193, 50, 14}, "&Apply"},
    };
    return dialog;
}

// The filter list: a one-column pick list of the saved filters (placed by the dialog at
// its opening) and OK, labelled by the dialog's mode.
CDialogTemplate FilterListDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FILTER_LIST;
    dialog.size = {170, 160};
    dialog.caption = "Filters";
    CControlTemplate grid{IDC_FILTER_LIST_GRID, ControlKind::Custom, {17, 16, 136, 112}};
    grid.className = kFilterListGridClass;
    dialog.controls = {
        grid,
        {IDOK, ControlKind::DefPushButton, {31, 138, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {89, 138, 50, 14}, "Cancel"},
    };
    return dialog;
}

} // namespace

void RegisterDialogTemplates()
{
    CResources::Instance().RegisterDialog(ProgressDialog());
    CResources::Instance().RegisterDialog(FindDialog());
    CResources::Instance().RegisterDialog(FilterConditionDialog());
    CResources::Instance().RegisterDialog(FilterListDialog());
}
