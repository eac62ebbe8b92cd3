#include "model/CServiceActivity.h"
#include "model/ValueConversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CString Join(const std::vector<std::string> &values, char separator = '\x01')
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            text += separator;
        text += values[i];
    }
    return CString(text);
}

// Dates are built on demand: a namespace-scope date would be constructed
// before the date class's own tables are ready.
COleDateTime Earliest()
{
    return COleDateTime(2024, 4, 2, 7, 0, 0);
}
COleDateTime LineStart()
{
    return COleDateTime(2024, 4, 2, 9, 30, 0);
}

std::string TimeText(const COleDateTime &date)
{
    return std::to_string(OleDateTimeToTime(date));
}

// The 43 values of a full activity record.
std::vector<std::string> FullActivityValues()
{
    return {"SO1", "20", "10", "Fix\x02pump", "REF", "ST", "AG", "CFG1", "OBJ", "3",
            "CALL", "RT", "1", "2", "3", "PRB", "SOL", "SK1", "SK2", "SK3",
            "1.5", "2", "0", "0", TimeText(Earliest()), "0", "0", "0",
            "4", "EMP1", "0", "0", "0", TimeText(LineStart()), "0", "0", "0", "0", "0",
            "PREF", "OCFG", "object description", "configuration description"};
}
} // namespace

TEST(CServiceActivityTest, FromStringReadsTheFullRecordAtFieldSeparatorsOnly)
{
    CServiceActivity activity;
    activity.FromString(Join(FullActivityValues()));

    EXPECT_EQ(activity.orno, CString("SO1"));
    EXPECT_EQ(activity.acln, 20);
    EXPECT_EQ(activity.asta, 10);
    EXPECT_EQ(activity.dsca, CString("Fix\x02pump"));
    EXPECT_EQ(activity.oseq, 3);
    EXPECT_EQ(activity.obpr, 3);
    EXPECT_DOUBLE_EQ(activity.acdu, 1.5);
    EXPECT_EQ(activity.appo, 0);
    EXPECT_TRUE(activity.estm == Earliest());
    EXPECT_EQ(activity.activityPstm.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(activity.asln, 4);
    EXPECT_EQ(activity.emno, CString("EMP1"));
    EXPECT_TRUE(activity.pstm == LineStart());
    EXPECT_EQ(activity.preferredEngineer, CString("PREF"));
    EXPECT_EQ(activity.orderConfiguration, CString("OCFG"));
    EXPECT_EQ(activity.objectDescription, CString("object description"));
    EXPECT_EQ(activity.configurationDescription, CString("configuration description"));
}

TEST(CServiceActivityTest, FromStringKeepsEmptyFieldsInPlace)
{
    const int emptyOrderNumber = 0, emptyEngineer = 29;
    for (int emptyIndex : {emptyOrderNumber, emptyEngineer}) {
        SCOPED_TRACE(emptyIndex);
        std::vector<std::string> values = FullActivityValues();
        values[emptyIndex].clear();
        CServiceActivity activity;
        activity.FromString(Join(values));
        EXPECT_EQ(activity.orno, CString(values[emptyOrderNumber]));
        EXPECT_EQ(activity.acln, 20);
        EXPECT_EQ(activity.asln, 4);
        EXPECT_EQ(activity.emno, CString(values[emptyEngineer]));
        EXPECT_TRUE(activity.pstm == LineStart());
        EXPECT_EQ(activity.configurationDescription, CString("configuration description"));
    }
}

TEST(CServiceActivityTest, ParseAssignmentLineWithoutEngineerKeepsTheActivityLine)
{
    CServiceActivity activity;
    activity.emno = "OLD";
    activity.dsca = "kept";
    activity.ParseAssignmentLine(Join({"2", "30", "", "0", "0", "0", TimeText(LineStart()), "0", "0", "0", "0", "0"}));

    EXPECT_EQ(activity.asln, 2);
    EXPECT_EQ(activity.acln, 30);
    EXPECT_TRUE(activity.emno.IsEmpty());
    EXPECT_TRUE(activity.pstm == LineStart());
    EXPECT_EQ(activity.dsca, CString("kept"));
}

TEST(CServiceActivityTest, PartialParsersSplitAtBothSeparatorsAndStopEarly)
{
    CServiceActivity activity;
    activity.orno = "SO1";
    activity.appo = 1;
    activity.ParseTimes(Join({"20", TimeText(Earliest())}, '\x02'));

    EXPECT_EQ(activity.acln, 20);
    EXPECT_TRUE(activity.estm == Earliest());
    EXPECT_EQ(activity.activityPstm.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(activity.asta, 0);
    EXPECT_EQ(activity.appo, 0);
    EXPECT_EQ(activity.orno, CString("SO1"));

    activity.ParseTimes("  ");
    EXPECT_EQ(activity.acln, 20);
}
