#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

// The program's own stopwatch, for measuring what a dispatcher waits for: with the
// environment variable PLANDORA_TIMING naming a file, the program appends one line per
// measurement to it:
//
//   open       from the start of the process to the first time the event loop is idle
//              with the main window painted
//   <input>    from a key press, a mouse button or wheel (or a UI script's press of a
//              dialog button) to the next time the event loop is idle, the painting that
//              the command caused included
//
// A line is tab-separated: what was timed (the key, or the menu item, button or widget
// clicked, with the ids of the commands that ran in brackets), wall milliseconds, CPU
// milliseconds of the whole process (all its threads), the resident set in MB at the end
// and the minor page faults meanwhile; the first line of a new file names the columns.
// Input that arrives before the event loop was first idle belongs to the measurement that
// runs; input after that begins the next one.
//
// "Idle" is the event loop about to wait with no work left (see EventLoopWork.h). Work
// that follows an idle within a short settling time (the window system's update request
// that paints what the command changed, say) continues the measurement to the idle after
// it; later work does not (a timer that repaints cannot stretch a measurement).
// User-interface thread only.
class CommandTiming : public QObject
{
public:
    static constexpr const char *kEnvironmentVariable = "PLANDORA_TIMING";
    // Painting this soon after an idle still belongs to the command before it.
    static constexpr int SettleMs = 50;

    // The timing named by the environment, started; null when the variable is not set or
    // the file cannot be opened (a message on stderr says so).
    static std::unique_ptr<CommandTiming> StartFromEnvironment();

    explicit CommandTiming(std::FILE *output);
    ~CommandTiming() override;
    CommandTiming(const CommandTiming &) = delete;
    CommandTiming &operator=(const CommandTiming &) = delete;

    // Input that reaches the program without an input event (a scripted press of a dialog
    // button): timed like a click. No-op when no timing runs.
    static void NoteInput(const QString &what);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Sample
    {
        double wallMs = 0;    // since the process started
        double cpuMs = 0;     // of the whole process
        long minorFaults = 0;
    };

    enum class State { Idle, Running, Settling };

    static Sample Now();
    void Begin(const QString &what);
    void OnInput(const QString &what);
    void OnAboutToBlock();
    void OnSettled();
    void OnCommand(int id);
    void Finish();
    bool MainWindowPainted(QObject *watched, const QEvent *event);
    static QString DescribeInput(QObject *watched, const QEvent *event);

    std::FILE *m_output;
    State m_state = State::Idle;
    bool m_open = true;              // the open is being timed
    bool m_mainWindowPainted = false;
    bool m_settleStarted = false;    // the settling time after the first idle runs
    bool m_settled = false;          // it ran out while painting went on
    QString m_what;
    std::vector<int> m_commands;
    Sample m_start;
    Sample m_end;
    QTimer m_settle;
};
