#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CUiScript.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class CDialog;
class CMessageBoxService;
struct MessageBoxRequest;

// Runs a CUiScript in the program: while started it sees every modal dialog (by its
// template id), every message box and every file dialog, and answers them from the
// script's steps in order; waits, close, menu picks and keys run from a timer. Anything
// the script does not expect (another dialog, a missing control, a step that waits longer
// than its time-out) is a failure: the failure handler gets the message, and from then on dialogs are
// cancelled and message boxes answered with Cancel so that nothing waits for a person.
// The default failure handler writes the message to stderr and ends the process with
// exit code 3. All calls belong to the user-interface thread.
class CUiScriptDriver
{
public:
    explicit CUiScriptDriver(CUiScript script);
    ~CUiScriptDriver();

    CUiScriptDriver(const CUiScriptDriver &) = delete;
    CUiScriptDriver &operator=(const CUiScriptDriver &) = delete;

    // Installs the hooks and starts the timer. One driver at a time.
    void Start();
    bool IsFinished() const { return m_next >= m_script.Steps().size(); }
    bool HasFailed() const { return m_failed; }

    using FailureHandler = std::function<void(const CString &message)>;
    void SetFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

    // The driver of the script named by the environment variable PLANDORA_UI_SCRIPT,
    // started; null when the variable is not set (the program runs as usual) or when the
    // script cannot be read or parsed (error then says why).
    static std::unique_ptr<CUiScriptDriver> StartFromEnvironment(CString &error);
    static constexpr const char *kEnvironmentVariable = "PLANDORA_UI_SCRIPT";

    // Used by the hooks.
    void OnModalDialog(CDialog &dialog);
    int OnMessageBox(const MessageBoxRequest &request);
    bool OnFileDialog(const CFileDialog::Request &request, CString &path);

private:
    const CUiScript::Step *Current() const;
    void Advance();
    void Poll();
    void Fail(const CString &message);
    void RunDialogActions(QWidget *window, int templateId);
    // The open modal dialog of that template, or null.
    static QWidget *OpenDialog(int templateId);
    bool RunAction(QWidget *window, const CUiScript::Action &action, CString &error);
    // One level of a menu step per poll: the menu bar's title, then the item of each menu
    // that opens. False (with error) when the level cannot be taken.
    bool PickMenuLevel(const CUiScript::Step &step, CString &error);
    void PressKeys(const CUiScript::Step &step);
    // Runs a run step's command to its end; false (with error) when it failed.
    bool RunCommand(const CUiScript::Step &step, CString &error) const;
    static bool MessageMatches(const CUiScript::Step &step, const MessageBoxRequest &request);
    // What differs from the icon, buttons and title the step requires; empty when nothing.
    static CString LookMismatch(const CUiScript::Step &step, const MessageBoxRequest &request);

    CUiScript m_script;
    std::size_t m_next = 0;
    std::size_t m_menuLevel = 0; // the level of the current menu step that comes next
    QPointer<QMenu> m_openedMenu; // the menu the menu step's last level opens
    bool m_started = false;
    bool m_failed = false;
    // The event loop got ready to wait and no work followed since the current step began
    // (see EventLoopWork.h; not while a command runs, even one that pumps events meanwhile).
    bool m_idleSince = false;
    QMetaObject::Connection m_idleConnection;
    class WorkWatch;
    std::unique_ptr<WorkWatch> m_workWatch;
    int m_timeoutMs = 60000;
    QElapsedTimer m_stepClock;
    QTimer m_timer;
    FailureHandler m_onFailure;
    std::shared_ptr<CMessageBoxService> m_previousBoxes;
    CFileDialog::Answerer m_previousFileAnswerer;
};
