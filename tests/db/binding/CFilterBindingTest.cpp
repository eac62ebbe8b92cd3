#include "db/binding/CFilterBinding.h"
#include "db/binding/CFilterConditionBinding.h"
#include "model/CFilter.h"
#include "model/CFilterCondition.h"
#include "model/CFilterConditionCopyList.h"
#include "model/CFilterList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CFilter, FromBindingGivesKeyZeroForNullAndKeepsTheFirstInteger)
{
    CFilterBinding row;
    row.Entries()[0].SetNull();
    row.Entries()[1].SetText("Urgent ones");
    CFilter filter;
    filter.reserved = 7;
    filter.cflt = 12;
    filter.FromBinding(row);
    EXPECT_EQ(filter.cflt, 0);
    EXPECT_EQ(filter.fltr, CString("Urgent ones"));
    EXPECT_EQ(filter.reserved, 7);

    row.Entries()[0].SetInt(42);
    filter.FromBinding(row);
    EXPECT_EQ(filter.cflt, 42);
}

TEST(CFilterConditionList, CopyListKeepsConditionsInOrder)
{
    CFilterConditionList conditions;
    CFilterConditionBinding row;
    const char *values[] = {"Free", "A,B"};
    for (int i = 0; i < 2; ++i) {
        row.Entries()[0].SetInt(i + 1);
        row.Entries()[1].SetInt(9);
        row.Entries()[2].SetInt(i);
        row.Entries()[3].SetText(values[i]);
        CFilterCondition condition;
        condition.FromBinding(row);
        conditions.Add(condition);
    }
    CFilterConditionCopyList copy(conditions);
    std::vector<int> sequence;
    CFilterCondition condition;
    for (int more = copy.GetFirst(&condition); more; more = copy.GetNext(&condition)) {
        sequence.push_back(condition.seqn);
        EXPECT_EQ(condition.cfld, 9);
        EXPECT_EQ(condition.valu, CString(values[condition.seqn - 1]));
    }
    EXPECT_EQ(sequence, (std::vector<int>{1, 2}));
    EXPECT_EQ(CFilterConditionList().GetFirst(&condition), 0);
}
