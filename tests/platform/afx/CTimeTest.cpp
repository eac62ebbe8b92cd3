#include "platform/afx/CTime.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class CTimeTest : public ::testing::Test
{
protected:
    void SetUp() override { PinBerlinTime(); }
};

TEST_F(CTimeTest, LocalPartsAndFormatsIn64Bits)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
        std::int64_t time;
        const char *gmt;
        int weekday;
    } cases[] = {
        {2024, 7, 1, 12, 0, 0, 1719828000, "2024-07-01 10:00:00", 2},
        {2024, 1, 15, 8, 30, 5, 1705303805, "2024-01-15 07:30:05", 2},
        {1965, 6, 15, 14, 0, 0, -143463600, "1965-06-15 13:00:00", 3},
        {2100, 1, 1, 0, 0, 0, 4102441200, "2099-12-31 23:00:00", 6},
        {2024, 3, 31, 3, 0, 0, 1711846800, "2024-03-31 01:00:00", 1}, // first second of summer time
    };
    for (const Case &c : cases) {
        const CTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetTime(), c.time);
        EXPECT_EQ(t.FormatGmt("%Y-%m-%d %H:%M:%S"), c.gmt);
        const CTime fromValue(c.time);
        EXPECT_EQ((std::tuple{fromValue.GetYear(), fromValue.GetMonth(), fromValue.GetDay(), fromValue.GetHour(),
                              fromValue.GetMinute(), fromValue.GetSecond(), fromValue.GetDayOfWeek()}),
                  (std::tuple{c.y, c.mo, c.d, c.h, c.mi, c.s, c.weekday}));
        EXPECT_EQ(fromValue.Format("%d.%m.%Y %H:%M:%S"),
                  CString::Formatted("%02d.%02d.%04d %02d:%02d:%02d", c.d, c.mo, c.y, c.h, c.mi, c.s));
    }
}

TEST_F(CTimeTest, CurrentTimeAdvancesWithTheClock)
{
    const std::int64_t before = std::time(nullptr);
    const CTime now = CTime::GetCurrentTime();
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), std::time(nullptr));
    EXPECT_LT(CTime(0), now);
}

} // namespace
