#include "platform/ado/CADORecordBinding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <limits>

namespace {

// One column of each type, as a query's binding class declares them.
class CSampleBinding : public CADORecordBinding
{
public:
    CSampleBinding()
    {
        BindText(1, m_text, 3, m_textStatus);
        BindInt(2, m_int, m_intStatus);
        BindDouble(3, m_double, m_doubleStatus);
        BindFlag(4, m_flag, m_flagStatus);
        BindDate(5, m_date, m_dateStatus);
    }

    const BindingEntry &Entry(BindType type) const
    {
        for (const BindingEntry &e : Entries()) {
            if (e.type == type)
                return e;
        }
        throw std::logic_error("no entry");
    }

    CString m_text;
    int m_int = -1;
    double m_double = -1;
    unsigned char m_flag = 7;
    COleDateTime m_date;
    BindStatus m_textStatus = BindStatus::Ok;
    BindStatus m_intStatus = BindStatus::Ok;
    BindStatus m_doubleStatus = BindStatus::Ok;
    BindStatus m_flagStatus = BindStatus::Ok;
    BindStatus m_dateStatus = BindStatus::Ok;
};

TEST(CADORecordBindingTest, EntriesPointIntoTheDerivedObject)
{
    CSampleBinding binding;
    ASSERT_EQ(binding.Entries().size(), 5u);
    int ordinal = 1;
    for (const BindingEntry &e : binding.Entries())
        EXPECT_EQ(e.ordinal, ordinal++);
    binding.Entries()[1].SetInt(42);
    EXPECT_EQ(binding.m_int, 42);
    EXPECT_EQ(binding.m_intStatus, BindStatus::Ok);
}

TEST(CADORecordBindingTest, TextKeepsWholeUtf8CharactersUpToTheLimit)
{
    struct Case
    {
        const char *value;
        const char *stored;
        BindStatus status;
    } cases[] = {
        {"", "", BindStatus::Ok},
        {"abc", "abc", BindStatus::Ok},
        {"abcd", "abc", BindStatus::Truncated},
        {"äöü", "äöü", BindStatus::Ok},        // six bytes, three characters
        {"äöüx", "äöü", BindStatus::Truncated},
        {"a€b", "a€b", BindStatus::Ok},
        {"a€bc", "a€b", BindStatus::Truncated},
        {"日本語テ", "日本語", BindStatus::Truncated},
        {"ab😀", "ab😀", BindStatus::Ok},       // four-byte sequence at the end
        {"ab😀c", "ab😀", BindStatus::Truncated},
        {"\x01" "A\x02", "\x01" "A\x02", BindStatus::Ok},
    };
    CSampleBinding binding;
    const BindingEntry &text = binding.Entry(BindType::Text);
    for (const Case &c : cases) {
        text.SetText(c.value);
        EXPECT_EQ(binding.m_text, c.stored) << c.value;
        EXPECT_EQ(binding.m_textStatus, c.status) << c.value;
    }
}

TEST(CADORecordBindingTest, NullGivesTheEmptyValueOfEachType)
{
    CSampleBinding binding;
    binding.m_text = "x";
    binding.m_int = 5;
    binding.m_double = 5;
    binding.m_flag = 0xFF;
    binding.m_date = COleDateTime(2024, 1, 1, 0, 0, 0);
    for (const BindingEntry &e : binding.Entries())
        e.SetNull();
    EXPECT_EQ(binding.m_text, "");
    EXPECT_EQ(binding.m_int, 0);
    EXPECT_EQ(binding.m_double, 0.0);
    EXPECT_EQ(binding.m_flag, 0);
    EXPECT_EQ(binding.m_date.GetStatus(), COleDateTime::null);
    for (BindStatus s : {binding.m_textStatus, binding.m_intStatus, binding.m_doubleStatus, binding.m_flagStatus,
                         binding.m_dateStatus})
        EXPECT_EQ(s, BindStatus::Null);
}

TEST(CADORecordBindingTest, NumbersAndFlagsConvertOrReportCantConvert)
{
    CSampleBinding binding;
    const BindingEntry &i = binding.Entry(BindType::Int);
    const BindingEntry &d = binding.Entry(BindType::Double);
    const BindingEntry &f = binding.Entry(BindType::Flag);
    struct Case
    {
        std::function<void()> set;
        const void *field;
        double expected;
        const BindStatus *status;
        BindStatus expectedStatus;
    };
    const Case cases[] = {
        {[&] { i.SetInt(-7); }, &binding.m_int, -7, &binding.m_intStatus, BindStatus::Ok},
        {[&] { i.SetInt(3000000000LL); }, &binding.m_int, 0, &binding.m_intStatus, BindStatus::CantConvert},
        {[&] { i.SetText(" 42 "); }, &binding.m_int, 42, &binding.m_intStatus, BindStatus::Ok},
        {[&] { i.SetText("12abc"); }, &binding.m_int, 0, &binding.m_intStatus, BindStatus::CantConvert},
        {[&] { i.SetText("99999999999"); }, &binding.m_int, 0, &binding.m_intStatus, BindStatus::CantConvert},
        {[&] { i.SetText("2.6"); }, &binding.m_int, 3, &binding.m_intStatus, BindStatus::Ok},
        {[&] { i.SetDouble(std::nan("")); }, &binding.m_int, 0, &binding.m_intStatus, BindStatus::CantConvert},
        {[&] { i.SetDate(COleDateTime(2024, 1, 1, 0, 0, 0)); }, &binding.m_int, 0, &binding.m_intStatus, BindStatus::CantConvert},
        {[&] { d.SetText("1.25"); }, &binding.m_double, 1.25, &binding.m_doubleStatus, BindStatus::Ok},
        {[&] { d.SetText("1,25"); }, &binding.m_double, 0, &binding.m_doubleStatus, BindStatus::CantConvert},
        {[&] { d.SetInt(8); }, &binding.m_double, 8, &binding.m_doubleStatus, BindStatus::Ok},
        {[&] { f.SetInt(1); }, &binding.m_flag, 0xFF, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetInt(0); }, &binding.m_flag, 0, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetInt(2); }, &binding.m_flag, 0xFF, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetInt(-1); }, &binding.m_flag, 0xFF, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetText("1"); }, &binding.m_flag, 0xFF, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetText("0"); }, &binding.m_flag, 0, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetDouble(0.5); }, &binding.m_flag, 0xFF, &binding.m_flagStatus, BindStatus::Ok},
        {[&] { f.SetText("yes"); }, &binding.m_flag, 0, &binding.m_flagStatus, BindStatus::CantConvert},
    };
    int row = 0;
    for (const Case &c : cases) {
        c.set();
        double stored = 0;
        if (c.field == &binding.m_int)
            stored = binding.m_int;
        else if (c.field == &binding.m_double)
            stored = binding.m_double;
        else
            stored = binding.m_flag;
        EXPECT_EQ(stored, c.expected) << "row " << row;
        EXPECT_EQ(*c.status, c.expectedStatus) << "row " << row;
        ++row;
    }
}

TEST(CADORecordBindingTest, DatesFromValuesAndText)
{
    CSampleBinding binding;
    const BindingEntry &date = binding.Entry(BindType::Date);
    struct Case
    {
        const char *text;
        const char *expected; // nullptr: no date
        BindStatus status;
    } cases[] = {
        {"2024-01-05 10:00:00", "2024-01-05 10:00:00", BindStatus::Ok},
        {"2024-01-05", "2024-01-05 00:00:00", BindStatus::Ok},
        {"2024-01-05 10:00:00.000", "2024-01-05 10:00:00", BindStatus::Ok},
        {"1899-12-30 08:15:00", "1899-12-30 08:15:00", BindStatus::Ok},
        {"2024-02-30 00:00:00", nullptr, BindStatus::CantConvert},
        {"05.01.2024", nullptr, BindStatus::CantConvert},
    };
    for (const Case &c : cases) {
        date.SetText(c.text);
        EXPECT_EQ(binding.m_dateStatus, c.status) << c.text;
        if (c.expected)
            EXPECT_EQ(binding.m_date.Format("%Y-%m-%d %H:%M:%S"), c.expected);
        else
            EXPECT_EQ(binding.m_date.GetStatus(), COleDateTime::null) << c.text;
    }
    date.SetDate(COleDateTime(2007, 3, 1, 9, 5, 0));
    EXPECT_EQ(binding.m_date, COleDateTime(2007, 3, 1, 9, 5, 0));
    EXPECT_EQ(binding.m_dateStatus, BindStatus::Ok);

}

// A text column without a limit, to read values of other types as text.
class CUnlimitedTextBinding : public CADORecordBinding
{
public:
    CUnlimitedTextBinding() { BindText(1, m_text, 0, m_status); }
    CString m_text;
    BindStatus m_status = BindStatus::Ok;
};

TEST(CADORecordBindingTest, OtherTypesReadAsText)
{
    CUnlimitedTextBinding binding;
    const BindingEntry &text = binding.Entries().front();
    text.SetDate(COleDateTime(2007, 3, 1, 9, 5, 0));
    EXPECT_EQ(binding.m_text, "2007-03-01 09:05:00");
    text.SetInt(-12);
    EXPECT_EQ(binding.m_text, "-12");
    text.SetDouble(0.1);
    EXPECT_EQ(binding.m_text, "0.1");
    text.SetText(std::string(5000, 'x'));
    EXPECT_EQ(binding.m_text.GetLength(), 5000);
    EXPECT_EQ(binding.m_status, BindStatus::Ok);
}

} // namespace
