#include "appui/ShowMessage.h"

#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"

namespace {

unsigned IconOfKind(int kind)
{
    switch (kind) {
    case MessageKindError:
        return MB_ICONHAND;
    case MessageKindWarning:
        return MB_ICONEXCLAMATION;
    case MessageKindInformation:
        return MB_ICONASTERISK;
    case MessageKindQuestion:
        return MB_ICONQUESTION;
    default:
        return 0;
    }
}

} // namespace

int ShowMessage(CString text, int kind, unsigned buttons)
{
    text.TrimRight();
    MessageBoxRequest request;
    request.text = text;
    request.caption = AfxGetAppTitle();
    request.style = buttons | MB_TASKMODAL | IconOfKind(kind);
    return ShowMessageBox(request);
}

int ShowMessageId(int stringId, int kind, unsigned buttons)
{
    return ShowMessage(AfxLoadString(stringId), kind, buttons);
}
