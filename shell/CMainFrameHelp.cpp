// Help: the help file of the planner's language, shown by the desktop's handler for it.

#include "shell/CMainFrame.h"

#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "appui/LanguageResources.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

bool OpenWithDesktop(const CString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

CMainFrame::HelpOpener &Opener()
{
    static CMainFrame::HelpOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

void CMainFrame::SetHelpOpener(HelpOpener opener)
{
    Opener() = opener ? std::move(opener) : HelpOpener(OpenWithDesktop);
}

void CMainFrame::OnHelp()
{
    CBusyGuard busy(m_busy);
    CString path = GetHelpFilePath();
    path.Trim();
    if (path.IsEmpty())
        return;
    // A Help button that silently does nothing leaves the planner guessing: say which file
    // is missing, or that the desktop has no program to show it.
    int failure = 0;
    if (!QFileInfo(ToQString(path)).isFile())
        failure = IDS_HELP_FILE_MISSING;
    else if (!Opener()(path))
        failure = IDS_HELP_FILE_NOT_SHOWN;
    if (failure == 0)
        return;
    CString text;
    text.Format(AfxLoadString(failure).GetString(), path.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
