#include "EventLoopIdle.h"

#include "platform/ui/CommandTiming.h"
#include "platform/ui/EventLoopWork.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <ctime>

namespace {

double ProcessCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Follows the event loop to its idle by the timing mode's rule: "about to wait" with no work
// after it; work that comes within the settling time after the first idle (the window
// system's update request that paints, say) goes on to the idle after it.
class IdleWatch : public QObject
{
public:
    IdleWatch()
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(CommandTiming::SettleMs);
        m_settle.callOnTimeout(this, [this] { OnSettled(); });
        qApp->installEventFilter(this);
        m_blocking = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                             [this] { OnAboutToBlock(); });
    }
    ~IdleWatch() override
    {
        disconnect(m_blocking);
        qApp->removeEventFilter(this);
    }
    IdleWatch(const IdleWatch &) = delete;
    IdleWatch &operator=(const IdleWatch &) = delete;

    // Runs the event loop to the idle; answers the wall and CPU milliseconds then.
    void Run(double &wallMs, double &cpuMs)
    {
        // A call that left nothing behind is idle at once: the loop still has to say so.
        m_loop.exec();
        wallMs = m_wallMs;
        cpuMs = m_cpuMs;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_settling && IsEventLoopWork(watched, event))
            m_settling = false;
        return false;
    }

private:
    void OnAboutToBlock()
    {
        if (m_settling)
            return;
        m_wallMs = WallMs();
        m_cpuMs = ProcessCpuMs();
        if (m_settled) {
            m_loop.quit();
            return;
        }
        m_settling = true;
        if (!m_settle.isActive() && !m_settleStarted) {
            m_settleStarted = true;
            m_settle.start();
        }
    }

    void OnSettled()
    {
        if (m_settling)
            m_loop.quit();
        else
            m_settled = true;
    }

    QEventLoop m_loop;
    QTimer m_settle;
    QMetaObject::Connection m_blocking;
    bool m_settling = false;      // about to wait, and no work since
    bool m_settleStarted = false;
    bool m_settled = false;       // the settling time ran out while work went on
    double m_wallMs = 0;
    double m_cpuMs = 0;
};

} // namespace

Timed TimeToIdle(const std::function<void()> &call)
{
    const double wallStart = WallMs();
    const double cpuStart = ProcessCpuMs();
    call();
    IdleWatch watch;
    double wallEnd = 0;
    double cpuEnd = 0;
    watch.Run(wallEnd, cpuEnd);
    return {wallEnd - wallStart, cpuEnd - cpuStart};
}
