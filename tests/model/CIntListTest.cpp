#include "model/CIntList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CIntList ListOf(std::initializer_list<int> values)
{
    CIntList list;
    for (int value : values)
        list.AddInt(value);
    return list;
}

std::vector<int> Values(CIntList &list)
{
    std::vector<int> values;
    int value = 0;
    for (int more = list.GetFirst(value); more; more = list.GetNext(value))
        values.push_back(value);
    return values;
}

} // namespace

TEST(CIntList, DecrementAboveClosesTheGap)
{
    CIntList list = ListOf({2, 5, 7, 4});
    list.DecrementAbove(4);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 6, 4}));
}

TEST(CIntList, RemoveIntRemovesTheFirstEqualElement)
{
    CIntList list = ListOf({3, 1, 3});
    list.RemoveInt(3);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    list.RemoveInt(9);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    EXPECT_TRUE(list.Contains(3));
    EXPECT_FALSE(list.Contains(9));
}
