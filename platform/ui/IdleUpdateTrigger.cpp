#include "platform/ui/IdleUpdateTrigger.h"

#include "platform/ui/CFrameWnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>

namespace {

QPointer<IdleUpdateTrigger> g_trigger;

} // namespace

IdleUpdateTrigger::IdleUpdateTrigger() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

IdleUpdateTrigger *IdleUpdateTrigger::Instance(bool create)
{
    if (!g_trigger && create && QCoreApplication::instance())
        g_trigger = new IdleUpdateTrigger();
    return g_trigger.data();
}

void IdleUpdateTrigger::AddFrame(CFrameWnd *frame)
{
    IdleUpdateTrigger *trigger = Instance(true);
    if (!trigger || !frame)
        return;
    if (std::find(trigger->m_frames.begin(), trigger->m_frames.end(), frame) == trigger->m_frames.end())
        trigger->m_frames.push_back(frame);
}

void IdleUpdateTrigger::RemoveFrame(CFrameWnd *frame)
{
    IdleUpdateTrigger *trigger = Instance(false);
    if (!trigger)
        return;
    auto &frames = trigger->m_frames;
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

int IdleUpdateTrigger::PassCount()
{
    const IdleUpdateTrigger *trigger = Instance(false);
    return trigger ? trigger->m_passes : 0;
}

bool IdleUpdateTrigger::MayChangeCommandState(const QObject *watched, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Drop:
    case QEvent::MetaCall: // a queued call or a posted function
        return true;
    case QEvent::Timer:
        // The program's own timers; the toolkit's cursor blinks and animations do not
        // change what a command may do.
        return qobject_cast<const QTimer *>(watched)
            || std::strcmp(watched->metaObject()->className(), "QSingleShotTimer") == 0;
    default:
        // Messages the program posts to its windows.
        return event->type() >= QEvent::User && event->type() <= QEvent::MaxUser;
    }
}

bool IdleUpdateTrigger::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_idle.isActive() && !m_deferred && !m_inPass && watched != this && !m_frames.empty() && MayChangeCommandState(watched, event))
        Arm();
    return false;
}

IdleUpdateTrigger::HandlerScope::HandlerScope()
{
    if (IdleUpdateTrigger *trigger = Instance(false))
        ++trigger->m_handlerDepth;
}

IdleUpdateTrigger::HandlerScope::~HandlerScope()
{
    IdleUpdateTrigger *trigger = Instance(false);
    if (!trigger || trigger->m_handlerDepth == 0)
        return;
    if (--trigger->m_handlerDepth == 0 && trigger->m_deferred) {
        trigger->m_deferred = false;
        trigger->Arm();
    }
}

void IdleUpdateTrigger::Arm()
{
    if (m_handlerDepth > 0) {
        m_deferred = true;
        return;
    }
    m_idle.start(0, this);
}

void IdleUpdateTrigger::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_idle.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    RunPass();
}

void IdleUpdateTrigger::RunPass()
{
    m_idle.stop();
    if (m_handlerDepth > 0) {
        m_deferred = true;
        return;
    }
    m_inPass = true;
    ++m_passes;
    // A frame may go away during another frame's pass; walk a copy and skip the gone.
    const std::vector<CFrameWnd *> frames = m_frames;
    for (CFrameWnd *frame : frames) {
        if (std::find(m_frames.begin(), m_frames.end(), frame) != m_frames.end())
            frame->OnIdleUpdateCmdUI();
    }
    m_inPass = false;
}
