#include "platform/ui/CMessageBoxService.h"

#include "platform/ui/CQtMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/UiThread.h"

#include <mutex>

namespace {

std::mutex g_serviceMutex;
std::shared_ptr<CMessageBoxService> g_service;

} // namespace

void CMessageBoxService::Install(std::shared_ptr<CMessageBoxService> service)
{
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}

std::shared_ptr<CMessageBoxService> CMessageBoxService::Current()
{
    std::lock_guard lock(g_serviceMutex);
    if (!g_service)
        g_service = std::make_shared<CQtMessageBoxService>();
    return g_service;
}

int ShowMessageBox(const MessageBoxRequest &request)
{
    int answer = 0;
    if (IsUiThread()) {
        answer = CMessageBoxService::Current()->Show(request);
        return answer;
    }
    MessageBoxRequest ownerless = request;
    ownerless.owner = nullptr;
    RunOnUiThread([&] { answer = CMessageBoxService::Current()->Show(ownerless); });
    return answer;
}

int AfxMessageBox(const CString &text, unsigned style)
{
    return ShowMessageBox({text, AfxGetAppTitle(), style, nullptr});
}

int AfxMessageBox(int stringId, unsigned style)
{
    return AfxMessageBox(AfxLoadString(stringId), style);
}
