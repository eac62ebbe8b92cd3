// Help: the help file of the planner's language, shown by the desktop's handler for it.

#include "shell/CMainFrame.h"

#include "platform/ui/QtText.h"
#include "shell/CBusyGuard.h"
#include "ui/LanguageResources.h"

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
    // Without a help file for the language there is nothing to show.
    if (path.IsEmpty() || !QFileInfo(ToQString(path)).isFile())
        return;
    Opener()(path);
}
