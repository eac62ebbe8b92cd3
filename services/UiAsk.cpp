#include "services/UiAsk.h"

#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiThread.h"
#include "services/UiDispatcher.h"
#include "appui/ShowMessage.h"

#include <condition_variable>
#include <mutex>

namespace {

struct PendingAnswer
{
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    int answer = 0;

    void Give(int value)
    {
        {
            std::lock_guard lock(mutex);
            if (done)
                return;
            done = true;
            answer = value;
        }
        answered.notify_all();
    }
};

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

int UiAskShutdownAnswer(unsigned buttons)
{
    switch (buttons & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDNO;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int UiAsk(CString text, int kind, unsigned buttons)
{
    if (!UiDispatcher::IsRunning())
        return UiAskShutdownAnswer(buttons);
    if (IsUiThread())
        return ShowMessage(text, kind, buttons);

    text.TrimRight();
    MessageBoxRequest request;
    request.text = text;
    request.caption = AfxGetAppTitle();
    request.style = buttons | IconOfKind(kind);

    auto pending = std::make_shared<PendingAnswer>();
    const int ticket = UiDispatcher::AddShutdownListener([pending, buttons] {
        pending->Give(UiAskShutdownAnswer(buttons));
    });
    const bool posted = UiDispatcher::Post([pending, request]() mutable {
        // The main window owns the box, so that the box stays in front of it while the
        // planner works on in the window; the box blocks nothing.
        if (CWnd *main = AfxGetMainWnd())
            request.owner = main->GetWidget();
        CMessageBoxService::Current()->ShowNonModal(request, [pending](int answer) { pending->Give(answer); });
    });
    if (!posted)
        pending->Give(UiAskShutdownAnswer(buttons));
    int answer = 0;
    {
        std::unique_lock lock(pending->mutex);
        pending->answered.wait(lock, [&] { return pending->done; });
        answer = pending->answer;
    }
    UiDispatcher::RemoveShutdownListener(ticket);
    return answer;
}

int UiAskId(int stringId, int kind, unsigned buttons)
{
    return UiAsk(AfxLoadString(stringId), kind, buttons);
}
