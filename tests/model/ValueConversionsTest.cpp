#include "model/ValueConversions.h"

#include "model/ResourceText.h"
#include "platform/afx/CTime.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

// Switches the whole process locale for one test and restores it afterwards.
class ProcessLocale
{
public:
    explicit ProcessLocale(const char *name)
        : m_previous(std::setlocale(LC_ALL, nullptr))
        , m_active(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsActive() const { return m_active; }

private:
    std::string m_previous;
    bool m_active;
};

long LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<long>(CTime(year, month, day, hour, minute, second).GetTime());
}

void ExpectNumberTextIsLocaleFree()
{
    EXPECT_EQ(DoubleToString(1.5), CString("1.50"));
    EXPECT_EQ(DoubleToString(-1234.567), CString("-1234.57"));
    EXPECT_EQ(FloatToString(2.25f), CString("2.25"));
    EXPECT_DOUBLE_EQ(StringToDouble("1.50"), 1.5);
    EXPECT_DOUBLE_EQ(StringToDouble("  -2.5e2xyz"), -250.0);
    EXPECT_DOUBLE_EQ(StringToDouble("1,50"), 1.0);
    EXPECT_DOUBLE_EQ(StringToDouble("abc"), 0.0);
}

} // namespace

TEST(ValueConversions, NumberTextIgnoresTheProcessLocale)
{
    ExpectNumberTextIsLocaleFree();
    int localesTried = 0;
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        ProcessLocale locale(name);
        if (!locale.IsActive())
            continue;
        ++localesTried;
        SCOPED_TRACE(name);
        ExpectNumberTextIsLocaleFree();
    }
    if (localesTried == 0)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(ValueConversions, StringToIntReadsLikeTheCLibraryAndSaturates)
{
    struct Case
    {
        const char *text;
        long expected;
    };
    const Case cases[] = {
        {"42", 42},
        {" 12abc", 12},
        {"\t-7", -7},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"- 3", 0},
        {"2147483647", 2147483647L},
        {"2147483648", 2147483647L},
        {"99999999999999999999", 2147483647L},
        {"-2147483648", -2147483648L},
        {"-2147483649", -2147483648L},
        {"-99999999999999999999", -2147483648L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringToInt(c.text), c.expected);
        EXPECT_EQ(StringToLong(c.text), c.expected);
    }
}

// Numbers are decimal text. The C library's reading also takes hexadecimal, infinity and NaN
// forms and overflows to infinity; none of them is a number the board can store.
TEST(ValueConversions, OnlyDecimalTextReadsAsADouble)
{
    struct Case
    {
        const char *text;
        bool read;
        double value; // of DecimalTextToDouble when read; StringToDouble gives 0 otherwise
    };
    const Case cases[] = {
        {"1.5", true, 1.5},
        {"  2.25", true, 2.25},
        {"\t-0.75", true, -0.75},
        {"+3", true, 3.0},
        {".5", true, 0.5},
        {"1.5e2", true, 150.0},
        {"2E-1", true, 0.2},
        {"12abc", true, 12.0},
        {"0.833333", true, 0.833333},
        {"1e-999", true, 0.0},
        {"", true, 0.0},
        {"abc", true, 0.0},
        {"1,50", true, 1.0},
        {"0xg", true, 0.0},
        {"inf", false, 0},
        {"-INF", false, 0},
        {"Infinity", false, 0},
        {"nan", false, 0},
        {" NAN(12)", false, 0},
        {"1e999", false, 0},
        {"-1e400", false, 0},
        {"0x10", false, 0},
        {"0X1p4", false, 0},
        {" -0x1e", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> read = DecimalTextToDouble(c.text);
        ASSERT_EQ(read.has_value(), c.read);
        if (read)
            EXPECT_DOUBLE_EQ(*read, c.value);
        EXPECT_DOUBLE_EQ(StringToDouble(c.text), c.read ? c.value : 0.0);
    }
}

// Durations keep six decimals of their unit (a second is 0.000278 h), two at least.
TEST(ValueConversions, DurationTextKeepsTheSecond)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {2.5, "2.50"},           {0.0, "0.00"},           {8.0, "8.00"},          {1.25, "1.25"},
        {50.0 / 60, "0.833333"}, {125.0 / 60, "2.083333"}, {1.0 / 3600, "0.000278"}, {-1.5, "-1.50"},
        {1234.5678, "1234.5678"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DurationToString(c.value), CString(c.text)) << c.value;
}

TEST(ValueConversions, IntegerText)
{
    EXPECT_EQ(IntToString(-15), CString("-15"));
    EXPECT_EQ(LongToString(2147483647L), CString("2147483647"));
}

TEST(ValueConversions, FlagTexts)
{
    struct Case
    {
        unsigned char flag;
        const char *expected;
    };
    const Case cases[] = {{0, "0"}, {1, "1"}, {2, "0"}, {0xFF, "1"}, {0x7F, "0"}};
    for (const Case &c : cases)
        EXPECT_EQ(BoolToString(c.flag), CString(c.expected)) << int(c.flag);

    EXPECT_EQ(BoolToYesNo(0), CString("No"));
    EXPECT_EQ(BoolToYesNo(1), CString("Yes"));
    EXPECT_EQ(BoolToYesNo(-1), CString("Yes"));
}

TEST(ValueConversions, StatusNamesBothWays)
{
    struct Case
    {
        int code;
        const char *orderName;
        const char *planName;
    };
    const Case cases[] = {
        {5, "Free", "Free"},     {10, "Planned", "Released"}, {15, "Released", "Final"},
        {20, "Completed", ""},   {23, "Costed", ""},          {25, "Closed", ""},
        {35, "Canceled", ""},    {30, "", ""},                {0, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OrderStatusToName(c.code), CString(c.orderName));
        EXPECT_EQ(PlanStatusToName(c.code), CString(c.planName));
        if (*c.orderName) {
            EXPECT_EQ(StatusNameToCode(c.orderName), c.code);
        }
    }

    struct NameCase
    {
        const char *name;
        int expected;
    };
    const NameCase names[] = {{"released", 15}, {"CANCELED", 35}, {"Closed ", 0}, {"Final", 0}, {"", 0}};
    for (const NameCase &n : names)
        EXPECT_EQ(StatusNameToCode(n.name), n.expected) << n.name;
}

TEST(ValueConversions, EscapeQuotesDoublesSingleQuotesOnly)
{
    EXPECT_EQ(EscapeQuotes("O'Neil \"x\" \"y\""), CString("O''Neil \"x\" \"y\""));
    EXPECT_EQ(EscapeQuotes("''"), CString("''''"));
}

TEST(ValueConversions, WideToNarrowGivesUtf8)
{
    const char16_t text[] = {u'A', 0x00E4, 0x20AC, 0xD83D, 0xDE00, 0xD800, u'z', 0};
    std::unique_ptr<char[]> narrow(WideToNarrow(text));
    EXPECT_STREQ(narrow.get(), "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBDz");
    std::unique_ptr<char[]> empty(WideToNarrow(nullptr));
    EXPECT_STREQ(empty.get(), "");
}

TEST(ValueConversions, OleDateTimeToTimeClampsEarlyDatesAndRejectsLateOnes)
{
    const long janFirst = LocalTime(1970, 1, 1, 1, 1, 1);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    struct Case
    {
        const char *what;
        COleDateTime date;
        long expected;
    };
    const Case cases[] = {
        {"before 1970 keeps month, day and time", COleDateTime(1965, 6, 15, 14, 0, 0), LocalTime(1970, 6, 15, 14, 0, 0)},
        {"zero date", COleDateTime(), LocalTime(1970, 12, 30, 0, 0, 0)},
        {"1 January 1970 midnight", COleDateTime(1970, 1, 1, 0, 0, 0), janFirst < 0 ? -1 : janFirst},
        {"1 January 1970 00:30", COleDateTime(1970, 1, 1, 0, 30, 0), LocalTime(1970, 1, 1, 1, 30, 1)},
        {"not valid", invalid, janFirst < 0 ? -1 : janFirst},
        {"ordinary", COleDateTime(2024, 3, 1, 8, 15, 30), LocalTime(2024, 3, 1, 8, 15, 30)},
        {"after 2038", COleDateTime(2040, 1, 1, 0, 0, 0), -1},
        {"end of the range", COleDateTime(9999, 12, 31, 0, 0, 0), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OleDateTimeToTime(c.date), c.expected) << c.what;
}

TEST(ValueConversions, TimeValuesRoundTrip)
{
    EXPECT_EQ(TimeToOleDateTime(0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(TimeToDisplayString(0), CString());
    for (long value : {1000000000L, 1700000000L, 2147483647L}) {
        const COleDateTime date = TimeToOleDateTime(value);
        EXPECT_TRUE(date.IsValid()) << value;
        EXPECT_EQ(OleDateTimeToTime(date), value);
    }
    // Negative time values (before 1970) still convert to a date.
    EXPECT_EQ(TimeToOleDateTime(-86400L * 180).GetYear(), 1969);
}

TEST(ValueConversions, DateTimeStringsByPosition)
{
    const COleDateTime date(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(FormatDateTimeString(date), CString("2024/02/29 13:05:09"));

    struct Case
    {
        const char *text;
        bool valid;
        COleDateTime expected;
    };
    const Case cases[] = {
        {"2024/02/29 13:05:09", true, date},
        {"2024-02x29T13h05m09", true, date},
        {"2024/02/30 10:00:00", false, COleDateTime()},
        {"2024/02/29", true, COleDateTime(2024, 2, 29, 0, 0, 0)},
        {"2024", false, COleDateTime()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const COleDateTime parsed = ParseDateTimeString(c.text);
        EXPECT_EQ(parsed.IsValid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(parsed, c.expected);
        }
    }
}

TEST(ValueConversions, DisplayTextIsEmptyOnlyWithoutADate)
{
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_EQ(OleDateTimeToDisplayString(none), CString());
    EXPECT_FALSE(OleDateTimeToDisplayString(COleDateTime(2024, 5, 6, 7, 8, 9)).IsEmpty());
    EXPECT_FALSE(TimeToDisplayString(1700000000L).IsEmpty());
}

TEST(ValueConversions, IsEqualTextComparesBytes)
{
    EXPECT_TRUE(IsEqualText("A1", "A1"));
    EXPECT_FALSE(IsEqualText("A1 ", "A1"));
    EXPECT_FALSE(IsEqualText("a1", "A1"));
}

namespace {

// A language whose table names only some of the texts.
CString GermanText(unsigned int id)
{
    switch (id) {
    case 59278:
        return "Freigegeben";
    case 59206:
        return "Ja";
    default:
        return CString();
    }
}

} // namespace

TEST(ValueConversions, NamesFollowTheInstalledLanguage)
{
    SetResourceTextLoader(GermanText);
    const CString released = OrderStatusToName(15);
    const CString planReleased = PlanStatusToName(10);
    const int code = StatusNameToCode("FREIGEGEBEN");
    const int englishCode = StatusNameToCode("Released");
    const CString yes = BoolToYesNo(1);
    const CString free = OrderStatusToName(5);
    SetResourceTextLoader(nullptr);

    EXPECT_EQ(released, CString("Freigegeben"));
    EXPECT_EQ(planReleased, CString("Freigegeben"));
    EXPECT_EQ(code, 15);
    EXPECT_EQ(englishCode, 0); // the queue's conditions hold the displayed name
    EXPECT_EQ(yes, CString("Ja"));
    EXPECT_EQ(free, CString("Free")); // a text the language lacks stays English
    EXPECT_EQ(OrderStatusToName(15), CString("Released"));
}

namespace {

} // namespace

// A time value shown to the user and typed back (the chart writes and reads its
// dates as display text) comes back to the second, in every locale, also next
// to the daylight-saving changes and at the end of the 32-bit range.
TEST(ValueConversions, DisplayTextReadsBackToTheSameTimeValue)
{
    const ScopedTimeZone zone;
    const long summerNoon = 1719828000; // 2024-07-01 12:00:00 summer time
    const long times[] = {
        summerNoon,
        1719784800,  // 2024-07-01 00:00:00: shown as the date alone
        1711846799,  // 2024-03-31 01:59:59, the last second before the spring change
        1711846800,  // 2024-03-31 03:00:00, the first second after it
        1729994400,  // 2024-10-27 03:00:00, after the autumn change
        1704067199,  // 2023-12-31 23:59:59 winter time
        864000,      // 1970-01-11 01:00:00
        2147483647,  // 2038-01-19 04:14:07, the last 32-bit time value
    };
    struct LocaleCase
    {
        const char *name;
        const char *summerNoonText;
    };
    const LocaleCase locales[] = {
        {"C", "07/01/2024 12:00:00"},
        {"en_US.UTF-8", "07/01/2024 12:00:00 PM"},
        {"en_GB.UTF-8", "01/07/2024 12:00:00"},
        {"de_DE.UTF-8", "01.07.2024 12:00:00"},
        {"fr_FR.UTF-8", "01/07/2024 12:00:00"},
    };
    for (const LocaleCase &lc : locales) {
        ProcessLocale locale(lc.name);
        if (!locale.IsActive()) {
            ADD_FAILURE() << "locale " << lc.name << " is not installed (scripts/install-deps.sh installs it)";
            continue;
        }
        SCOPED_TRACE(lc.name);
        EXPECT_EQ(TimeToDisplayString(summerNoon), CString(lc.summerNoonText));
        for (const long time : times) {
            const CString text = TimeToDisplayString(time);
            COleDateTime typedBack;
            ASSERT_TRUE(typedBack.ParseDateTime(text)) << text;
            EXPECT_EQ(OleDateTimeToTime(typedBack), time) << text;
            EXPECT_EQ(OleDateTimeToDisplayString(typedBack), text);
        }
    }
}
