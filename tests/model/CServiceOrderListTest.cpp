#include "model/CServiceOrderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CServiceOrder Order(const char *orno, const char *ccfg = "")
{
    CServiceOrder order;
    order.orno = orno;
    order.ccfg = ccfg;
    return order;
}

// "orno:ccfg" of every element, in list order.
std::string Contents(CServiceOrderList &list)
{
    std::string text;
    CServiceOrder order;
    for (int more = list.GetFirst(order); more; more = list.GetNext(order))
        text += std::string(order.orno.GetString()) + ":" + order.ccfg.GetString() + " ";
    return text;
}

} // namespace

TEST(CServiceOrderListTest, UpdateOrderReplacesInPlace)
{
    CServiceOrderList list;
    list.AddOrder(Order("A", "1"));
    list.AddOrder(Order("B", "1"));
    list.AddOrder(Order("C", "1"));

    EXPECT_EQ(list.UpdateOrder(Order("B"), Order("B", "2")), 1);
    EXPECT_EQ(Contents(list), "A:1 B:2 C:1 ");

    EXPECT_EQ(list.UpdateOrder(Order("X"), Order("X", "2")), 0);
    EXPECT_EQ(Contents(list), "A:1 B:2 C:1 ");
}

TEST(CServiceOrderListTest, MatchingIsExactAndFirstWins)
{
    CServiceOrderList list;
    list.AddOrder(Order("A", "1"));
    list.AddOrder(Order("A", "2"));
    list.AddOrder(Order("a", "3"));

    CServiceOrder probe = Order("A");
    ASSERT_EQ(list.FindOrder(probe), 1);
    EXPECT_EQ(probe.ccfg, CString("1"));
    CServiceOrder missing = Order("A ", "keep");
    EXPECT_EQ(list.FindOrder(missing), 0);
    EXPECT_EQ(missing.ccfg, CString("keep"));

    list.RemoveOrder(Order("A"));
    EXPECT_EQ(Contents(list), "A:2 a:3 ");
}
