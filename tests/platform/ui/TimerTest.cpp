#include "platform/ui/CWnd.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

class TimerWnd : public CWnd
{
public:
    std::map<int, int> m_ticks;

protected:
    void OnTimer(int id) override { ++m_ticks[id]; }
};

TEST(TimerTest, TimersTickByIdUntilKilled)
{
    TimerWnd wnd;
    EXPECT_EQ(wnd.SetTimer(1000, 10), 0) << "no window yet";
    ASSERT_TRUE(wnd.Create(nullptr, 0, QRect(0, 0, 50, 50), false));
    EXPECT_EQ(wnd.SetTimer(1000, 10), 1000);
    EXPECT_EQ(wnd.SetTimer(1001, 10), 1001);
    // Waits for the ticks themselves: a busy machine may hold the process back for longer
    // than any fixed number of periods.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.m_ticks[1000] > 0 && wnd.m_ticks[1001] > 0; }, 10000));
    EXPECT_GT(wnd.m_ticks[1000], 0);
    EXPECT_GT(wnd.m_ticks[1001], 0);

    EXPECT_TRUE(wnd.KillTimer(1000));
    EXPECT_FALSE(wnd.KillTimer(1000));
    const int stopped = wnd.m_ticks[1000];
    // The timer still running ticks a few more times meanwhile, so the killed one had its chances.
    const int running = wnd.m_ticks[1001];
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.m_ticks[1001] >= running + 3; }, 10000));
    EXPECT_EQ(wnd.m_ticks[1000], stopped);

    wnd.DestroyWindow();
    const int afterDestroy = wnd.m_ticks[1001];
    // Several of its periods: a tick now would be one too many.
    EXPECT_FALSE(QTest::qWaitFor([&] { return wnd.m_ticks[1001] != afterDestroy; }, 100));
}

} // namespace

namespace {

// A one-shot delay as the views use it: the handler kills its own timer and may start
// another one.
class OneShotWnd : public CWnd
{
public:
    int m_fired = 0;
    int m_followUps = 0;

protected:
    void OnTimer(int id) override
    {
        KillTimer(id);
        if (id == 1005) {
            ++m_fired;
            SetTimer(1001, 5);
        } else {
            ++m_followUps;
        }
    }
};

TEST(TimerTest, HandlerMayKillItsOwnTimerAndStartAnother)
{
    OneShotWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, 0, QRect(0, 0, 50, 50), false));
    wnd.SetTimer(1005, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.m_followUps > 0; }, 10000));
    // Both timers were killed by their handlers: neither fires again within many periods.
    EXPECT_FALSE(QTest::qWaitFor([&] { return wnd.m_fired > 1 || wnd.m_followUps > 1; }, 100));
    EXPECT_EQ(wnd.m_fired, 1);
    EXPECT_EQ(wnd.m_followUps, 1);
}

} // namespace
