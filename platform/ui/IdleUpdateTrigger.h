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
// pass runs.
// User-interface thread only; it watches the events of the objects of that thread.
class IdleUpdateTrigger : public QObject
{
public:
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
    bool m_inPass = false;
    int m_passes = 0;
};
