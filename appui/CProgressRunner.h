#pragma once

#include "platform/afx/CString.h"

#include <functional>
#include <memory>

class CProgressDlg;
class CWnd;

// Owner of one progress window for one long operation. Any thread may drive it: the
// window is created, stepped and destroyed on the user-interface thread, and a worker
// thread waits for each of these calls to finish there.
class CProgressRunner
{
public:
    CProgressRunner();
    ~CProgressRunner();

    CProgressRunner(const CProgressRunner &) = delete;
    CProgressRunner &operator=(const CProgressRunner &) = delete;

    // Opens the window over the main window with the range 0 to upper, the step and the
    // status text.
    void BeginProgress(int upper, int step, const CString &text);
    // The same with the planning board view as parent.
    void BeginProgressOverView(int upper, int step, const CString &text);
    // Sets the status text and steps the bar; false once Cancel was pressed since the
    // last step (the caller then stops).
    bool StepProgress(const CString &text);

    CProgressDlg &Dialog() { return *m_dialog; }

    // How the runner finds the planning board view; the main window when unset or when
    // it answers null.
    static void SetPlanningViewLocator(std::function<CWnd *()> locator);

private:
    void Begin(CWnd *parent, int upper, int step, const CString &text);

    std::unique_ptr<CProgressDlg> m_dialog;
};
