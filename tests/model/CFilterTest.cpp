#include "model/CFilter.h"
#include "model/CFilterCondition.h"
#include "model/CFilterConditionCopyList.h"
#include "model/CFilterList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CFilterList, GetAtByFilterIndex)
{
    CFilterList filters;
    for (int key : {3, 5}) {
        CFilter filter;
        filter.cflt = key;
        filters.Add(filter);
    }
    CFilter out;
    EXPECT_EQ(filters.GetAt(1, out), 1);
    EXPECT_EQ(out.cflt, 5);
    EXPECT_EQ(filters.GetAt(2, out), 0);
    EXPECT_EQ(filters.GetAt(-1, out), 0);
    filters.RemoveAll();
    EXPECT_EQ(filters.GetFirst(out), 0);
}
