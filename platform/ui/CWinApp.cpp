#include "platform/ui/CWinApp.h"

#include <QApplication>

namespace {

CWinApp *g_app = nullptr;

} // namespace

CWinApp::CWinApp()
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    // The program ends when its main window goes (CFrameWnd), not when some last
    // top-level window such as a message box closes.
    QApplication::setQuitOnLastWindowClosed(false);
    const int loopResult = QApplication::instance() ? QApplication::exec() : 0;
    const int exitResult = ExitInstance();
    return exitResult != 0 ? exitResult : loopResult;
}

CWinApp *AfxGetApp()
{
    return g_app;
}

CWnd *AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}
