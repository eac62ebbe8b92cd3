#pragma once

#include <QBasicTimer>
#include <QObject>

#include <vector>

class CFrameWnd;
class QEvent;

// Runs the update-UI pass of every frame window (toolbar buttons, menu-bar commands and
// status panes) once when the application becomes idle after something that may have
// changed a command's state: user input, a program timer, or a posted call or message.
// Whatever arrives in one burst leads to one pass, which runs once the burst's input,
// posted work and due timers are worked off, before the event loop waits again (a
// zero-time timer: the toolkit's way of saying "when idle"); while nothing happens, no
// pass runs. Nor does a pass run while a handler of the program runs (HandlerScope),
// even when that handler runs an event loop of its own (a modal dialog, a message box,
// the progress window's pumping): the pass falls due when the outermost handler returns.
// User-interface thread only; it watches the events of the objects of that thread.
class IdleUpdateTrigger : public QObject
{
public:
    // Held while a command, timer, notification or control-event handler runs.
    class HandlerScope
    {
    public:
        HandlerScope();
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;
    };

    static void AddFrame(CFrameWnd *frame);
    static void RemoveFrame(CFrameWnd *frame);
    // Passes run so far in this process.
    static int PassCount();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    IdleUpdateTrigger();
    static IdleUpdateTrigger *Instance(bool create);
    static bool MayChangeCommandState(const QObject *watched, const QEvent *event);
    void Arm();
    void RunPass();

    std::vector<CFrameWnd *> m_frames;
    QBasicTimer m_idle;
    int m_handlerDepth = 0;
    bool m_deferred = false;
    bool m_inPass = false;
    int m_passes = 0;
};
