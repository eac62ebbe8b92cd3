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
    QTest::qWait(60);
    EXPECT_GT(wnd.m_ticks[1000], 0);
    EXPECT_GT(wnd.m_ticks[1001], 0);

    EXPECT_TRUE(wnd.KillTimer(1000));
    EXPECT_FALSE(wnd.KillTimer(1000));
    const int stopped = wnd.m_ticks[1000];
    QTest::qWait(50);
    EXPECT_EQ(wnd.m_ticks[1000], stopped);
    EXPECT_GT(wnd.m_ticks[1001], 0);

    wnd.DestroyWindow();
    const int afterDestroy = wnd.m_ticks[1001];
    QTest::qWait(40);
    EXPECT_EQ(wnd.m_ticks[1001], afterDestroy);
}

} // namespace
