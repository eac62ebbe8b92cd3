#include "platform/afx/CString.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FormatCase
{
    CString actual;
    const char *expected;
};

TEST(CStringTest, FormatConversions)
{
    const long long big = 1234567890123LL;
    const unsigned char flag = 0xFF;
    const FormatCase cases[] = {
        {CString::Formatted("%d", 42), "42"},
        {CString::Formatted("%ld|%5d|%-5d|%05d", 7L, 3, 3, -3), "7|    3|3    |-0003"},
        {CString::Formatted("%lld", big), "1234567890123"},
        {CString::Formatted("%u %x %X %o", 255u, 255, 255, 8), "255 ff FF 10"},
        {CString::Formatted("%d", flag), "255"},
        {CString::Formatted("%.2f", 1.5), "1.50"},
        {CString::Formatted("%.2f", 2.5f), "2.50"},
        {CString::Formatted("%8.3f|%-8.1f|", 3.14159, 2.0), "   3.142|2.0     |"},
        {CString::Formatted("%e", 12345.678), "1.234568e+04"},
        {CString::Formatted("%s-%s", "a", CString("b")), "a-b"},
        {CString::Formatted("%s", std::string("std")), "std"},
        {CString::Formatted("%5s|%-5s|%.2s", "ab", "cd", "xyz"), "   ab|cd   |xy"},
        {CString::Formatted("%c%c", 'x', 65), "xA"},
        {CString::Formatted("%*d|%.*f", 4, 7, 1, 2.25), "   7|2.2"},
        {CString::Formatted("100%%"), "100%"},
        {CString::Formatted("%I64d", 5LL), "5"},
        {CString::Formatted("no args"), "no args"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringTest, MismatchedFormatArgumentsAreRenderedSafely)
{
    const char *nullText = nullptr;
    const FormatCase cases[] = {
        {CString::Formatted("%s", 42), "42"},              // number under %s: its decimal text
        {CString::Formatted("%s", 2.5), "2.5"},
        {CString::Formatted("[%d]", "text"), "[]"},        // text under %d: nothing
        {CString::Formatted("%d", 2.75), "2"},             // double under %d: its integer part
        {CString::Formatted("%f", 3), "3.000000"},         // int under %f: its value
        {CString::Formatted("%s|%s|%d", "only"), "only||0"}, // missing arguments
        {CString::Formatted("%d", 1, 2, 3), "1"},          // extra arguments ignored
        {CString::Formatted("%s", nullText), "(null)"},
        {CString::Formatted("%n%d", 5), "%n5"},            // unknown conversion kept as text
        {CString::Formatted("%", 1), ""},                  // pattern ends inside a conversion
        {CString::Formatted("%.400f|", 1.0).Right(1), "|"}, // absurd precision is capped
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringTest, FormatMayTakeTheStringItself)
{
    CString s("abc");
    s.Format("x%sy", s);
    EXPECT_EQ(s, "xabcy");
    s.Format(s);
    EXPECT_EQ(s, "xabcy");

    // Long enough that appending has to grow the buffer the argument lives in.
    const std::string longText(200, 'a');
    CString t(longText);
    t.AppendFormat("|%s|%s", t, t);
    EXPECT_EQ(t.Str(), longText + "|" + longText + "|" + longText);
}

TEST(CStringTest, NumbersIgnoreTheProcessLocale)
{
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        ScopedLocale locale(name);
        if (!locale.ok())
            continue;
        EXPECT_EQ(CString::Formatted("%.2f", 1.5), "1.50") << name;
        EXPECT_EQ(CString::Formatted("%g", 0.25), "0.25") << name;
    }
}

TEST(CStringTest, RecordSeparatorBytesPassThrough)
{
    const std::string record("A\x01" "B\x02" "C\x01", 6);
    CString text(record);
    CString copy = CString("") + text;
    copy += CString::Formatted("%s", text);
    EXPECT_EQ(copy.Str(), record + record);
    EXPECT_EQ(text.Find('\x02'), 3);
    EXPECT_EQ(text.ReverseFind('\x01'), 5);
    EXPECT_EQ(text.Mid(2, 3).Str(), std::string("B\x02" "C", 3));
    text.TrimRight('\x01');
    EXPECT_EQ(text.Str(), std::string("A\x01" "B\x02" "C", 5));
    text.MakeUpper();
    EXPECT_EQ(text.Str(), std::string("A\x01" "B\x02" "C", 5));
}

TEST(CStringTest, PartsAreClampedToTheText)
{
    const CString s("abcdef");
    const FormatCase cases[] = {
        {s.Left(2), "ab"},   {s.Left(0), ""},    {s.Left(99), "abcdef"}, {s.Left(-1), ""},
        {s.Mid(2), "cdef"},  {s.Mid(2, 2), "cd"}, {s.Mid(-3, 2), "ab"},  {s.Mid(6), ""},
        {s.Mid(4, 99), "ef"}, {s.Right(2), "ef"}, {s.Right(99), "abcdef"}, {s.Right(-2), ""},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(s.GetAt(99), '\0');
    EXPECT_EQ(s[std::size_t(1)], 'b');
}

TEST(CStringTest, Search)
{
    const CString s("a^b^c");
    struct Case
    {
        int actual;
        int expected;
    } cases[] = {
        {s.Find('^'), 1},        {s.Find('^', 2), 3},    {s.Find('^', 4), -1}, {s.Find('^', -5), 1},
        {s.Find('^', 99), -1},   {s.Find("b^"), 2},      {s.Find("^", 2), 3},  {s.Find("zz"), -1},
        {s.Find(""), 0},         {s.ReverseFind('^'), 3}, {s.ReverseFind('x'), -1},
        {s.FindOneOf("cb"), 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringTest, EditingAndTrimming)
{
    CString t(" \t x y \r\n");
    EXPECT_EQ(t.Trim(), "x y");
    CString u("xxabxx");
    EXPECT_EQ(u.TrimLeft('x'), "abxx");
    EXPECT_EQ(u.TrimRight("x"), "ab");
    CString all("   ");
    EXPECT_EQ(all.Trim(), "");

    CString r("it's 'q'");
    EXPECT_EQ(r.Replace("'", "''"), 3);
    EXPECT_EQ(r, "it''s ''q''");
    CString r2("aaa");
    EXPECT_EQ(r2.Replace("a", "aa"), 3);
    EXPECT_EQ(r2, "aaaaaa");
    EXPECT_EQ(r2.Replace("", "x"), 0);
    EXPECT_EQ(r2.Remove('a'), 6);
    EXPECT_TRUE(r2.IsEmpty());

    CString m("Grüße abc");
    m.MakeUpper();
    EXPECT_EQ(m, "GRüßE ABC");
    m.MakeLower();
    EXPECT_EQ(m, "grüße abc");

    CString ins("ac");
    ins.Insert(1, 'b');
    ins.Insert(99, "d");
    ins.Delete(0, 2);
    EXPECT_EQ(ins, "cd");
}

TEST(CStringTest, Comparison)
{
    EXPECT_EQ(CString("Closed").CompareNoCase("CLOSED"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("a") < "b");
    EXPECT_TRUE("a" < CString("b"));
    EXPECT_TRUE("x" == CString("x"));
    EXPECT_TRUE(CString("x") != "y");
    EXPECT_TRUE(CString() == "");
    std::map<CString, int> byKey{{"b", 2}, {"a", 1}};
    EXPECT_EQ(byKey.begin()->second, 1);
}

TEST(CStringTest, Construction)
{
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', 0), "");
    EXPECT_EQ(CString("abcdef", 3), "abc");
    const char *none = nullptr;
    EXPECT_EQ(CString(none), "");
    EXPECT_EQ(CString("a") + 'b' + "c" + CString("d"), "abcd");
    EXPECT_EQ(CString("x").GetLength(), 1);
    EXPECT_EQ(CString("ä").GetLength(), 2);
}

} // namespace
