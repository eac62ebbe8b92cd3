#include "queue/filters/FilterComparison.h"

#include "platform/afx/COleDateTime.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case
{
    int type;
    int oper;
    std::string attribute;
    std::string value;
    bool holds;
};

void ExpectTable(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        EXPECT_EQ(CompareFilterValue(CString(c.attribute), CString(c.value), c.type, c.oper), c.holds)
            << "type " << c.type << " oper " << c.oper << " A '" << c.attribute << "' V '" << c.value << "'";
    }
}

// An attribute's date text as the attribute tables form it: the user's locale form.
std::string Locale(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second).FormatLocale().GetString();
}

TEST(FilterComparisonTest, Numbers)
{
    ExpectTable({
        {0, 0, "10", "10", true},        {0, 0, "10", "11", false},
        {0, 1, "10", "11", true},        {0, 1, "10", "10", false},
        {0, 2, "10", "5", true},         {0, 2, "5", "10", false}, // Is at least: A >= V
        {0, 3, "5", "10", true},         {0, 3, "10", "5", false}, // Is at most: A <= V
        {0, 4, "10", "5", true},         {0, 4, "5", "5", false},
        {0, 5, "5", "10", true},         {0, 5, "10", "5", false},
        {0, 0, "10", " 10abc", true},    {0, 1, "10", "abc", true}, // read as atoi reads
        {0, 6, "10", "10, 20", true},    {0, 6, "20", "10, 20", true},
        {0, 6, "15", "10, 20", false},   {0, 7, "15", "10, 20", true},
        {0, 7, "20", " 10 , 20 ", false},
        {0, 6, "10", "", false},         {0, 6, "", " , 5", true}, // a blank item equals an empty text
        {0, 8, "10", "1", false},        {0, 10, "10", "10", false},
        {1, 2, "2.00", "2", true},       {1, 2, "3.50", "2", true},
        {1, 2, "1.75", "2", false},      {1, 3, "1.75", "2", true},
        {1, 3, "2.00", "2", true},       {1, 3, "3.50", "2", false},
        {1, 0, "2.50", "2.5", true},     {1, 4, "2.50", "2.49", true},
        {1, 6, "2.50", "2.5", false},    {1, 6, "2.50", "1.00,2.50", true}, // lists compare texts
        {1, 7, "2.50", "2.5", true},
    });
}

TEST(FilterComparisonTest, Texts)
{
    ExpectTable({
        {3, 0, "  AB ", "AB", true},     {3, 0, "A B", "AB", false}, // outer blanks only
        {4, 0, "ab", "AB", false},       {3, 1, "a", "a", false},
        {3, 1, "a", "b", true},
        {3, 2, "abc", "abd", true},      {3, 2, "abd", "abc", false}, // Equals or before: A <= V
        {3, 3, "abd", "abc", true},      {3, 3, "abc", "abd", false},
        {3, 4, "b", "a", true},          {3, 4, "B", "a", false}, // byte order: upper case first
        {3, 5, "a", "b", true},          {3, 5, "a", "a", false},
        {4, 6, "AB", "AB, CD", true},    {4, 6, "ab", "AB, CD", false},
        {4, 7, "ab", "AB, CD", true},    {4, 7, " CD ", "AB,CD", false},
        {4, 8, "XABY", "AB", true},      {4, 8, "xaby", "AB", false}, // Contains: case matters
        {3, 9, "xaby", "AB", true},      {3, 9, "XABY", "AB", false},
        {3, 10, "AB", "AB", false},      {5, 0, "AB", "AB", false}, // no such operator or type
    });
}

TEST(FilterComparisonTest, DatesCompareTheDayThenTheTimeOfDay)
{
    const std::string v = "2024/05/05 10:00:00";
    ExpectTable({
        {2, 4, Locale(2024, 5, 5, 11, 0, 0), v, true},  {2, 3, Locale(2024, 5, 5, 11, 0, 0), v, true},
        {2, 2, Locale(2024, 5, 5, 11, 0, 0), v, false}, {2, 5, Locale(2024, 5, 5, 11, 0, 0), v, false},
        {2, 0, Locale(2024, 5, 5, 11, 0, 0), v, false}, {2, 1, Locale(2024, 5, 5, 11, 0, 0), v, true},
        {2, 4, Locale(2024, 5, 6, 8, 0, 0), v, true},   {2, 5, Locale(2024, 5, 6, 8, 0, 0), v, false},
        {2, 2, Locale(2024, 5, 4, 23, 0, 0), v, true},  {2, 5, Locale(2024, 5, 4, 23, 0, 0), v, true},
        {2, 0, Locale(2024, 5, 5, 10, 0, 0), v, true},  {2, 1, Locale(2024, 5, 5, 10, 0, 0), v, false},
        {2, 2, Locale(2024, 5, 5, 10, 0, 0), v, true},  {2, 3, Locale(2024, 5, 5, 10, 0, 0), v, true},
        {2, 0, Locale(2024, 5, 5, 0, 0, 0), "2024/05/05 00:00:00", true}, // midnight shows the date alone
        {2, 6, Locale(2024, 5, 5, 10, 0, 0), v, false}, // no list operators for dates
        // An empty side holds whatever the operator; so does a text no form reads.
        {2, 0, "", v, true},             {2, 4, "", v, true},
        {2, 5, Locale(2024, 5, 5, 10, 0, 0), "", true},
        {2, 0, "not a date", v, true},   {2, 0, Locale(2024, 5, 5, 10, 0, 0), "99/99/9999 99", true},
        // The older English form of stored conditions is still read.
        {2, 4, Locale(2024, 5, 5, 11, 0, 0), "May/05/2024 10:00:00 AM", true},
        {2, 0, Locale(2024, 9, 30, 23, 59, 59), "September/30/2024 11:59:59 PM", true},
        {2, 0, Locale(2024, 9, 30, 11, 59, 59), "september/30/2024 11:59:59 AM", true},
    });
}

TEST(FilterComparisonTest, PickedDateRoundTripsAndMatchesInEveryLocale)
{
    for (const char *name : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        ScopedLocale locale(name);
        ASSERT_TRUE(locale.ok()) << name;
        const COleDateTime picked(2024, 9, 30, 23, 59, 59);
        const CString stored = FormatFilterDate(picked);
        EXPECT_EQ(stored, CString("2024/09/30 23:59:59")) << name;
        EXPECT_LE(stored.GetLength(), 30);
        COleDateTime read;
        ASSERT_TRUE(ParseFilterDate(stored, read)) << name;
        EXPECT_EQ(read, picked) << name;
        // Against attribute texts in the locale's own form: no day and month swapped.
        const CString sameTime = COleDateTime(2024, 9, 30, 23, 59, 59).FormatLocale();
        const CString earlyDay = COleDateTime(2024, 9, 4, 12, 0, 0).FormatLocale();
        EXPECT_TRUE(CompareFilterDate(sameTime, stored, 0)) << name << " " << sameTime.GetString();
        EXPECT_TRUE(CompareFilterDate(earlyDay, stored, 5)) << name << " " << earlyDay.GetString();
        EXPECT_FALSE(CompareFilterDate(earlyDay, stored, 4)) << name << " " << earlyDay.GetString();
    }
}

} // namespace
