#include "model/CRecordList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CRecordList<int> RecordListOf(std::initializer_list<int> values)
{
    CRecordList<int> list;
    for (int value : values)
        list.AddTail(value);
    return list;
}

// The elements from the cursor's position to the end, by the cursor walk.
std::vector<int> RestOfWalk(CRecordList<int> &list)
{
    std::vector<int> values;
    int value = 0;
    while (list.GetNext(value))
        values.push_back(value);
    return values;
}

std::vector<int> Walk(CRecordList<int> &list)
{
    std::vector<int> values;
    int value = 0;
    for (int more = list.GetFirst(value); more; more = list.GetNext(value))
        values.push_back(value);
    return values;
}

} // namespace

TEST(CRecordList, WalkAnswersZeroAtTheEndAndLeavesTheOutputAlone)
{
    CRecordList<int> empty;
    int value = 99;
    EXPECT_EQ(empty.GetFirst(value), 0);
    EXPECT_EQ(empty.GetNext(value), 0);
    EXPECT_EQ(value, 99);

    CRecordList<int> list = RecordListOf({1, 2});
    EXPECT_EQ(list.GetFirst(value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(list.GetNext(value), 1);
    EXPECT_EQ(list.GetNext(value), 0);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(list.GetCursor(), nullptr);
}

TEST(CRecordList, FindWithCursorCopiesTheFirstMatch)
{
    CRecordList<int> list = RecordListOf({1, 20, 21, 3});
    int probe = 0;
    EXPECT_EQ(list.FindWithCursor(probe, [](int v) { return v >= 20; }), 1);
    EXPECT_EQ(probe, 20);
    EXPECT_EQ(RestOfWalk(list), (std::vector<int>{21, 3})); // the cursor stands after the match
    probe = 5;
    EXPECT_EQ(list.FindWithCursor(probe, [](int v) { return v > 100; }), 0);
    EXPECT_EQ(probe, 5);
}

TEST(CRecordList, CopyAndAssignmentKeepEveryElement)
{
    CRecordList<int> source = RecordListOf({4, 5, 6});
    CRecordList<int> copied(source);
    CRecordList<int> assigned = RecordListOf({9});
    assigned = source;
    CRecordList<int> viaCopy = RecordListOf({9});
    viaCopy.Copy(source);
    for (CRecordList<int> *list : {&copied, &assigned, &viaCopy})
        EXPECT_EQ(Walk(*list), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Walk(source), (std::vector<int>{4, 5, 6}));
}

TEST(CRecordList, SelfCopyChangesNothing)
{
    CRecordList<int> list = RecordListOf({1, 2, 3});
    list.Copy(list);
    CRecordList<int> &alias = list;
    list = alias;
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
}

TEST(CRecordList, RemovingTheElementUnderTheCursorMovesTheCursorOn)
{
    CRecordList<int> list = RecordListOf({1, 2, 3});
    int value = 0;
    list.GetFirst(value); // cursor on 2
    list.RemoveAt(list.GetCursor());
    EXPECT_EQ(RestOfWalk(list), (std::vector<int>{3}));

    // Removing the element just handed out during a walk.
    list = RecordListOf({1, 2, 3, 4});
    std::vector<int> seen;
    for (int more = list.GetFirst(value); more; more = list.GetNext(value)) {
        seen.push_back(value);
        if (value % 2 == 0)
            list.RemoveAt(list.FindPositionIf([value](int v) { return v == value; }));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 3}));

    list.GetFirst(value); // cursor on 3
    list.RemoveTail();
    EXPECT_EQ(list.GetNext(value), 0);
    list.GetFirst(value);
    list.RemoveAll();
    EXPECT_EQ(list.GetNext(value), 0);
}

TEST(CRecordList, RemovalThroughTheClassLibraryListKeepsTheCursorSound)
{
    CRecordList<int> list = RecordListOf({1, 2, 3});
    CList<int> &plain = list;
    int value = 0;
    list.GetFirst(value); // cursor on 2
    plain.RemoveAt(list.GetCursor());
    EXPECT_EQ(RestOfWalk(list), (std::vector<int>{3}));

    list.GetFirst(value); // cursor on 3
    plain = CList<int>();
    EXPECT_EQ(list.GetNext(value), 0);
}

TEST(CRecordList, GetLastPutsTheCursorOnTheTail)
{
    CRecordList<int> list = RecordListOf({1, 2, 3});
    int value = 0;
    EXPECT_EQ(list.GetLast(value), 1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(RestOfWalk(list), (std::vector<int>{3}));
    CRecordList<int> empty;
    EXPECT_EQ(empty.GetLast(value), 0);
}
