#pragma once

#include "platform/ui/CCmdTarget.h"

class CWnd;

// The application object: the last target of command routing and the holder of the
// main window. The program has exactly one; constructing it makes it the current one.
// The QApplication itself is created by main() before the application object runs.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    CWinApp(const CWinApp &) = delete;
    CWinApp &operator=(const CWinApp &) = delete;

    virtual bool InitInstance();
    virtual int ExitInstance();
    // InitInstance, then the event loop until the last window closes, then ExitInstance.
    // Answers the process exit code.
    int Run();

    CWnd *GetMainWnd() const { return m_pMainWnd; }

    CWnd *m_pMainWnd = nullptr;
};

CWinApp *AfxGetApp();
// The application's main window, or null.
CWnd *AfxGetMainWnd();
