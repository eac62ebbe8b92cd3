#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// The progress window: status text, bar, percentage and Cancel; the caption is set by
// the window itself.
CDialogTemplate ProgressDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PROGRESS;
    dialog.size = QSize(320, 104);
    dialog.hasCaptionText = false;
    dialog.controls = {
        {IDC_PROGRESS_STATUS, ControlKind::Static, QRect(12, 10, 296, 20), " "},
        {IDC_PROGRESS_BAR, ControlKind::ProgressBar, QRect(12, 36, 296, 18)},
        {IDC_PROGRESS_PERCENT, ControlKind::Static, QRect(12, 66, 120, 20), "0 %"},
        {IDCANCEL, ControlKind::PushButton, QRect(228, 64, 80, 26), "Cancel"},
    };
    return dialog;
}

} // namespace

void RegisterDialogTemplates()
{
    CResources::Instance().RegisterDialog(ProgressDialog());
}
