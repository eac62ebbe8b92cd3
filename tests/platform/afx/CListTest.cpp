#include "platform/afx/CList.h"
#include "platform/afx/CString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Forward(const CList<int> &list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

std::vector<int> Backward(const CList<int> &list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetTailPosition(); pos;)
        out.push_back(list.GetPrev(pos));
    return out;
}

TEST(CListTest, EditingKeepsBothDirectionsConsistent)
{
    CList<int> list;
    list.AddTail(2);
    list.AddHead(1);
    const POSITION three = list.AddTail(3);
    list.InsertBefore(three, 25);
    list.InsertAfter(three, 4);
    list.InsertBefore(list.GetHeadPosition(), 0);
    list.InsertAfter(list.GetTailPosition(), 5);
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 25, 3, 4, 5}));

    EXPECT_EQ(list.RemoveHead(), 0);
    EXPECT_EQ(list.RemoveTail(), 5);
    list.RemoveAt(list.Find(25));
    list.SetAt(list.Find(4), 40);
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3, 40}));
    EXPECT_EQ(Backward(list), (std::vector<int>{40, 3, 2, 1}));
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), 3);
    EXPECT_EQ(list.FindIndex(4), nullptr);

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

// An element moved to another list keeps its address (pointers to it stay good) and both
// lists stay whole in both directions, wherever it goes: before an element, or to the tail.
TEST(CListTest, MovingAnElementToAnotherListKeepsItsAddress)
{
    CList<int> from;
    const POSITION one = from.AddTail(1);
    const POSITION two = from.AddTail(2);
    const POSITION three = from.AddTail(3);
    const int *twoAddress = &from.GetAt(two);
    CList<int> to;
    const POSITION ten = to.AddTail(10);
    to.AddTail(20);

    EXPECT_EQ(to.MoveBefore(ten, from, two), two);
    EXPECT_EQ(&to.GetAt(two), twoAddress);
    to.MoveBefore(nullptr, from, three);
    to.MoveBefore(to.GetHeadPosition(), from, one);

    EXPECT_EQ(Forward(to), (std::vector<int>{1, 2, 10, 20, 3}));
    EXPECT_EQ(Backward(to), (std::vector<int>{3, 20, 10, 2, 1}));
    EXPECT_EQ(to.GetCount(), 5);
    EXPECT_TRUE(from.IsEmpty());
    EXPECT_EQ(from.GetHeadPosition(), nullptr);
    EXPECT_EQ(from.GetTailPosition(), nullptr);
}

TEST(CListTest, RemovingTheLastElementsEmptiesBothEnds)
{
    CList<int> list;
    list.AddTail(1);
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    list.AddTail(7);
    EXPECT_EQ(Forward(list), std::vector<int>{7});
}

TEST(CListTest, FindStartsAfterTheGivenPosition)
{
    CList<CString> list;
    for (const char *s : {"a", "b", "a", "c"})
        list.AddTail(s);
    const POSITION first = list.Find("a");
    const POSITION second = list.Find("a", first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find("a", second), nullptr);
    EXPECT_EQ(list.Find("zz"), nullptr);
}

TEST(CListTest, RemovingTheCurrentElementDuringAWalk)
{
    CList<int> list;
    for (int i = 1; i <= 6; ++i)
        list.AddTail(i);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        if (list.GetNext(pos) % 2 == 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 3, 5}));
}

TEST(CListTest, CopiesAreIndependentAndSelfCopyIsSafe)
{
    CList<CString> list;
    list.AddTail("x");
    list.AddTail("y");
    CList<CString> copy(list);
    copy.GetHead() = "changed";
    EXPECT_EQ(list.GetHead(), "x");

    CList<CString> &alias = list;
    list = alias;
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetTail(), "y");

    list.AddTail(alias); // appending a list to itself doubles it once
    EXPECT_EQ(list.GetCount(), 4);

    copy = list;
    EXPECT_EQ(copy.GetCount(), 4);
    CList<CString> moved(std::move(copy));
    EXPECT_EQ(moved.GetCount(), 4);
}

} // namespace
