#include "platform/ui/EventLoopWork.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimerEvent>

bool IsEventLoopWork(QObject *receiver, const QEvent *event)
{
    if (event->type() != QEvent::Timer)
        return true;
    // A timer started with no interval is the toolkit's way of saying "next, when the
    // queue is worked off": its work belongs to what came before.
    const int id = static_cast<const QTimerEvent *>(event)->timerId();
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(receiver)) {
            if (timer.timerId == id)
                return timer.interval == 0;
        }
    }
    return false;
}
