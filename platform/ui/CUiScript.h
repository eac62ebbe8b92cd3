#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;

// Drives the program's dialogs from a script, for smoke tests and pictures without a
// person at the screen. The program loads the script that PLANDORA_UI_SCRIPT names; without
// that variable nothing happens.
//
// One step per line, run in order; "#" starts a comment:
//   dialog <template id>      wait until the modal dialog of that template shows
//   set <control id> <text>   type text into an edit, or choose the combo item with it
//   select <control id> <n>   choose item n of a combo box
//   press <control id>        press a button of the dialog (1 OK, 2 Cancel)
//   answer ok|cancel|yes|no   the answer to the next message box (each box takes one)
//   wait-frame                wait until the main window shows maximised
//   grab <file.png>           save a picture of the main window
//   command <id>              run a command of the main window (as its menu item does)
//   wait-file <path>          wait until the file exists
//   sleep <milliseconds>      wait that long
//   close                     close the main window (its close command)
// Message boxes that no "answer" step covers are written to standard error and get their
// first button. A step that cannot be done (a control that is missing) is written to
// standard error and the script stops.
class CUiScript : public QObject
{
public:
    explicit CUiScript(QStringList steps);
    ~CUiScript() override;

    // Starts the script that the environment variable names (PLANDORA_UI_SCRIPT unless
    // told otherwise); false when none is named or it cannot be read.
    static bool LoadFromEnvironment(const char *variable = "PLANDORA_UI_SCRIPT");
    static CUiScript *Current();

    bool IsFinished() const { return m_next >= m_steps.size(); }

private:
    void Tick();
    // True when the step is done (false: try again at the next tick).
    bool RunStep(const QString &step);
    void Fail(const QString &why);

    QStringList m_steps;
    int m_next = 0;
    qint64 m_sleepUntil = 0;
    QTimer *m_timer = nullptr;
};
