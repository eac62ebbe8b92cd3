#include "platform/afx/CLocaleDateFormat.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(CLocaleDateFormatTest, PatternsAreWidenedAndExpanded)
{
    ScopedLocale locale("C"); // AM/PM markers of the C locale
    struct Case
    {
        const char *date;
        const char *time;
        const char *expectedDate;
        const char *expectedTime;
    } cases[] = {
        {"%m/%d/%y", "%H:%M:%S", "%m/%d/%Y", "%H:%M:%S"},
        {"%D", "%T", "%m/%d/%Y", "%H:%M:%S"},
        {"%d/%m/%y", "%R", "%d/%m/%Y", "%H:%M:%S"},
        {"%e.%m.%Ey", "%H.%M", "%d.%m.%Y", "%H.%M.%S"},
        {"%F", "%r", "%Y-%m-%d", "%I:%M:%S %p"},
        {"%d/%m/%Y", "%I:%M %p", "%d/%m/%Y", "%I:%M:%S %p"},
        {"%d/%m/%Y", "%l:%M:%S %P %Z", "%d/%m/%Y", "%I:%M:%S %p"},
        {"%d. %b %Y", "%H:%M", "%d. %b %Y", "%H:%M:%S"},
        {"%Y年%m月%d日", "%H時%M分%S秒", "%Y年%m月%d日", "%H時%M分%S秒"},
        {"%I:%M %p", "%H:%M:%S", "%Y-%m-%d", "%H:%M:%S"}, // a time where a date belongs
        {"%d/%m/%Y", "%I:%M:%S", "%d/%m/%Y", "%H:%M:%S"}, // 12-hour clock without marker
        {"%Q", "%H", "%Y-%m-%d", "%H:%M:%S"},             // unknown conversion, no minutes
    };
    for (const auto &c : cases) {
        const CLocaleDateFormat format(c.date, c.time);
        EXPECT_EQ(format.DatePattern(), c.expectedDate) << c.date;
        EXPECT_EQ(format.TimePattern(), c.expectedTime) << c.time;
    }
}

struct LocaleCase
{
    const char *name;
    const char *datePattern;
    const char *timePattern;
    const char *sample; // 5 March 2024 14:07:09
};

const LocaleCase kLocales[] = {
    {"C", "%m/%d/%Y", "%H:%M:%S", "03/05/2024 14:07:09"},
    {"en_US.UTF-8", "%m/%d/%Y", "%I:%M:%S %p", "03/05/2024 02:07:09 PM"},
    {"en_GB.UTF-8", "%d/%m/%Y", "%H:%M:%S", "05/03/2024 14:07:09"},
    {"de_DE.UTF-8", "%d.%m.%Y", "%H:%M:%S", "05.03.2024 14:07:09"},
    {"fr_FR.UTF-8", "%d/%m/%Y", "%H:%M:%S", "05/03/2024 14:07:09"},
};

TEST(CLocaleDateFormatTest, LocaleTextRoundTripsInEveryLocale)
{
    const COleDateTime dates[] = {
        COleDateTime(2024, 3, 5, 14, 7, 9),
        COleDateTime(2024, 3, 5, 0, 0, 0),     // midnight: the date alone
        COleDateTime(1899, 12, 30, 12, 0, 1),  // day 0: the time alone
        COleDateTime(1899, 12, 30, 0, 0, 0),   // zero: the time alone
        COleDateTime(2024, 12, 31, 23, 59, 59),
        COleDateTime(2024, 1, 1, 0, 0, 1),
        COleDateTime(2024, 6, 30, 12, 30, 0),  // noon
        COleDateTime(1965, 6, 15, 0, 30, 0),   // half past midnight
        COleDateTime(1800, 2, 28, 6, 0, 0),    // before day 0
        COleDateTime(100, 1, 1, 1, 2, 3),
        COleDateTime(9999, 12, 31, 23, 59, 59),
        COleDateTime(2100, 2, 28, 13, 0, 0),
    };
    for (const LocaleCase &lc : kLocales) {
        ScopedLocale locale(lc.name);
        if (!locale.ok()) {
            ASSERT_STRNE(lc.name, "C");
            std::printf("locale %s not installed, skipped\n", lc.name);
            continue;
        }
        const CLocaleDateFormat &format = CLocaleDateFormat::Current();
        EXPECT_EQ(format.DatePattern(), lc.datePattern) << lc.name;
        EXPECT_EQ(format.TimePattern(), lc.timePattern) << lc.name;
        EXPECT_EQ(dates[0].FormatLocale(), lc.sample) << lc.name;
        for (const COleDateTime &dt : dates) {
            ASSERT_EQ(dt.GetStatus(), COleDateTime::valid);
            const CString text = dt.FormatLocale();
            COleDateTime back;
            EXPECT_TRUE(back.ParseDateTime(text)) << lc.name << " " << text.GetString();
            EXPECT_EQ(back, dt) << lc.name << " " << text.GetString();
            COleDateTime fast;
            EXPECT_TRUE(format.Parse(format.FormatDateTime(dt).View(), fast));
            EXPECT_EQ(fast, dt) << lc.name;
        }
    }
}

TEST(CLocaleDateFormatTest, DisplayRules)
{
    ScopedLocale locale("C");
    const CLocaleDateFormat &format = CLocaleDateFormat::Current();
    struct Case
    {
        COleDateTime dt;
        const char *text;
    } cases[] = {
        {COleDateTime(2024, 3, 5, 0, 0, 0), "03/05/2024"},
        {COleDateTime(1899, 12, 30, 8, 15, 0), "08:15:00"},
        {COleDateTime(1899, 12, 30, 0, 0, 0), "00:00:00"},
        {COleDateTime(2024, 3, 5, 0, 0, 1), "03/05/2024 00:00:01"},
        {COleDateTime::Null(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(format.Format(c.dt), c.text);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(invalid.FormatLocale(), "");
    EXPECT_EQ(format.FormatDateTime(COleDateTime(2024, 3, 5, 0, 0, 0)), "03/05/2024 00:00:00");
}

TEST(CLocaleDateFormatTest, ParsingIsExactButToleratesTypedVariants)
{
    ScopedLocale locale("en_US.UTF-8");
    if (!locale.ok())
        GTEST_SKIP() << "en_US.UTF-8 not installed";
    struct Case
    {
        const char *text;
        const char *expected; // nullptr: rejected
    } cases[] = {
        {"03/05/2024 02:07:09 PM", "2024-03-05 14:07:09"},
        {"3/5/2024 2:07:09 pm", "2024-03-05 14:07:09"},
        {"  03/05/2024   12:00:00 AM ", "2024-03-05 00:00:00"},
        {"03/05/2024 12:30:00 PM", "2024-03-05 12:30:00"},
        {"03/05/2024", "2024-03-05 00:00:00"},
        {"11:15:00 PM", "1899-12-30 23:15:00"},
        {"03/05/24 01:00:00 AM", "2024-03-05 01:00:00"}, // two-digit year typed by hand
        {"2024-03-05 14:07:09", "2024-03-05 14:07:09"},  // ISO text is accepted too
        {"03/05/2024 14:07:09", nullptr},                // hour 14 on a 12-hour clock
        {"03/05/2024 02:07:09", nullptr},                // marker missing
        {"02/30/2024", nullptr},
        {"13/05/2024", nullptr},
        {"03/05/2024 02:07:09 PMX", nullptr},
        {"03.05.2024", nullptr},
        {"", nullptr},
        {"abc", nullptr},
    };
    for (const auto &c : cases) {
        COleDateTime dt(2000, 1, 1, 0, 0, 0);
        const bool ok = dt.ParseDateTime(c.text);
        EXPECT_EQ(ok, c.expected != nullptr) << c.text;
        if (c.expected)
            EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), c.expected) << c.text;
        else
            EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid) << c.text;
    }
}

TEST(CLocaleDateFormatTest, MonthNamesAreWrittenAndRead)
{
    ScopedLocale locale("de_DE.UTF-8");
    if (!locale.ok())
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    const CLocaleDateFormat format("%a, %d. %b %Y", "%H:%M");
    const COleDateTime dt(2024, 3, 5, 9, 30, 0);
    const CString text = format.Format(dt);
    EXPECT_EQ(text, "Di, 05. Mär 2024 09:30:00");
    COleDateTime back;
    ASSERT_TRUE(format.Parse(text.View(), back));
    EXPECT_EQ(back, dt);
    ASSERT_TRUE(format.Parse("di, 5. MäR 2024 9:30:00", back)); // ASCII letters fold
    EXPECT_EQ(back, dt);
}

} // namespace
