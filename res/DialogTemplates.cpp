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

} // namespace

void RegisterDialogTemplates()
{
    CResources::Instance().RegisterDialog(ProgressDialog());
}
