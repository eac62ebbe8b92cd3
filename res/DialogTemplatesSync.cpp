#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// Synchronize Planning Data: the tables to refresh; the method group is never shown.
CDialogTemplate SyncPlanningDataDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_SYNC_PLANNING_DATA;
    dialog.size = CDlgSize{225, 132};
    dialog.caption = "Synchronize Planning Data";
    dialog.controls = {
        {IDC_STATIC, ControlKind::GroupBox, CDlgRect{7, 7, 138, 62}, "Tables"},
        {IDC_SYNC_ORDERS, ControlKind::CheckBox, CDlgRect{15, 20, 124, 10}, "Service Orders"},
        {IDC_SYNC_ACTIVITIES, ControlKind::CheckBox, CDlgRect{15, 35, 124, 10}, "Service Order Activities"},
        {IDC_SYNC_ASSIGNMENTS, ControlKind::CheckBox, CDlgRect{15, 50, 124, 10}, "Service Execution Assignments"},
        {IDC_STATIC, ControlKind::GroupBox, CDlgRect{7, 76, 138, 48}, "Synchronization method", nullptr, false},
        {IDC_SYNC_FULL_TABLE, ControlKind::RadioButton, CDlgRect{15, 89, 124, 10}, "Full Table", nullptr, false},
        {IDC_SYNC_CHANGED_DATA, ControlKind::RadioButton, CDlgRect{15, 104, 124, 10}, "Changed data", nullptr, false},
        {IDOK, ControlKind::DefPushButton, CDlgRect{168, 7, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, CDlgRect{168, 26, 50, 14}, "Cancel"},
    };
    return dialog;
}

} // namespace

void RegisterSyncDialogTemplates()
{
    CResources::Instance().RegisterDialog(SyncPlanningDataDialog());
}
