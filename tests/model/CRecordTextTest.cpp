#include "model/CAssignmentLine.h"
#include "model/CAvailabilityLine.h"
#include "model/CAvailabilityLineList.h"
#include "model/CRecordText.h"
#include "model/ValueConversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> AllFields(CRecordText &record)
{
    std::vector<std::string> fields;
    while (!record.AtEnd())
        fields.push_back(record.NextText().Str());
    return fields;
}

} // namespace

TEST(CRecordText, EverySeparatorEndsOneField)
{
    struct Case
    {
        std::string text;
        CRecordText::Separators separators;
        std::vector<std::string> expected;
    };
    using S = CRecordText::Separators;
    const Case cases[] = {
        {"A\x01" "B\x01" "C", S::FieldAndAlternate, {"A", "B", "C"}},
        {"A\x02" "B", S::FieldAndAlternate, {"A", "B"}},
        {"A\x01\x01" "C", S::FieldAndAlternate, {"A", "", "C"}},
        {"\x01" "B", S::FieldAndAlternate, {"", "B"}},
        {"A\x01", S::FieldAndAlternate, {"A", ""}},
        {"", S::FieldAndAlternate, {}},
        {"A\x02" "B\x01" "C", S::FieldOnly, {"A\x02" "B", "C"}},
    };
    for (const Case &c : cases) {
        CRecordText record(CString(c.text), c.separators);
        EXPECT_EQ(AllFields(record), c.expected);
    }
}

TEST(CRecordText, TypedFieldsAndTheEndOfAShortRecord)
{
    CRecordText record(CString("7\x01" "2\x01" "1\x01" "1.25\x01" "0\x01" "1700000000"));
    EXPECT_EQ(record.NextInt(), 7);
    EXPECT_EQ(record.NextFlag(), 0); // 2 means no
    EXPECT_EQ(record.NextFlag(), 1);
    EXPECT_DOUBLE_EQ(record.NextDouble(), 1.25);
    EXPECT_EQ(record.NextDate().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(record.NextDate(), TimeToOleDateTime(1700000000L));
    EXPECT_TRUE(record.AtEnd());
    // Past the end: empty, 0 and no date.
    EXPECT_EQ(record.NextText(), CString());
    EXPECT_EQ(record.NextLong(), 0);
    EXPECT_FALSE(record.NextDate().IsValid());
}

// A number field that holds no decimal number reads as 0 and leaves the record unreadable; the
// fields after it keep their places.
TEST(CRecordText, ANumberThatIsNoDecimalTextMakesTheRecordUnreadable)
{
    struct Case
    {
        const char *number;
        bool readable;
        double value;
    };
    const Case cases[] = {
        {"2.5", true, 2.5}, {" 0.75", true, 0.75}, {"", true, 0.0},   {"inf", false, 0.0},
        {"nan", false, 0.0}, {"1e999", false, 0.0}, {"0x10", false, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        CRecordText record(CString(std::string("7\x01") + c.number + "\x01" "9"));
        EXPECT_TRUE(record.IsReadable());
        EXPECT_EQ(record.NextInt(), 7);
        EXPECT_DOUBLE_EQ(record.NextDouble(), c.value);
        EXPECT_EQ(record.NextInt(), 9);
        EXPECT_EQ(record.IsReadable(), c.readable);
    }
}

TEST(CAssignmentLine, ReadsOrderAssignmentEngineerActivity)
{
    struct Case
    {
        const char *what;
        std::string text;
        const char *orno;
        int asln;
        const char *emno;
        int acln;
    };
    const Case cases[] = {
        {"full", "SO100\x01" "3\x01" "E7\x01" "20", "SO100", 3, "E7", 20},
        {"alternate separator", "SO100\x02" "3\x02" "E7\x02" "20", "SO100", 3, "E7", 20},
        {"blanks at both ends", "  SO100\x01" "3\x01" "E7\x01" "20 \n", "SO100", 3, "E7", 20},
        {"empty engineer", "SO100\x01" "3\x01\x01" "20", "SO100", 3, "", 20},
        {"empty first field", "\x01" "3\x01" "E7\x01" "20", "", 3, "E7", 20},
        {"short record", "SO100\x01" "3", "SO100", 3, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CAssignmentLine line;
        line.FromString(CString(c.text));
        EXPECT_EQ(line.orno, CString(c.orno));
        EXPECT_EQ(line.asln, c.asln);
        EXPECT_EQ(line.emno, CString(c.emno));
        EXPECT_EQ(line.acln, c.acln);
    }
}

TEST(CAssignmentLine, EmptyTextLeavesTheRecordUnchanged)
{
    CAssignmentLine line;
    line.orno = "SO1";
    line.asln = 4;
    line.FromString("  ");
    EXPECT_EQ(line.orno, CString("SO1"));
    EXPECT_EQ(line.asln, 4);
}

TEST(CAvailabilityLine, ReadsTypeAndHoursOnly)
{
    CAvailabilityLine line;
    line.text2 = "E7";
    line.hours = 9.0;
    line.FromString(CString("WORK\x02" "7.5"));
    EXPECT_EQ(line.text4, CString("WORK"));
    EXPECT_DOUBLE_EQ(line.hours, 7.5);
    EXPECT_EQ(line.text2, CString("E7"));

    line.FromString("SICK");
    EXPECT_EQ(line.text4, CString("SICK"));
    EXPECT_DOUBLE_EQ(line.hours, 0.0);

    line.FromString("");
    EXPECT_EQ(line.text4, CString("SICK"));
}

TEST(CAvailabilityLineList, AssignmentCopiesEveryLine)
{
    CAvailabilityLineList lines;
    CAvailabilityLine line;
    for (const char *type : {"A", "B"}) {
        line.text4 = type;
        lines.AddLine(line);
    }
    CAvailabilityLineList copy;
    copy = lines;
    ASSERT_EQ(copy.GetCount(), 2);
    ASSERT_EQ(copy.GetFirst(line), 1);
    EXPECT_EQ(line.text4, CString("A"));
    ASSERT_EQ(copy.GetNext(line), 1);
    EXPECT_EQ(line.text4, CString("B"));
    EXPECT_EQ(copy.GetNext(line), 0);
}
