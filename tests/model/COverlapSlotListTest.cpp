#include "model/COverlapSlotList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Lane
{
    int count;
    int level;
    bool operator==(const Lane &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Lane &lane)
{
    return out << "count " << lane.count << " level " << lane.level;
}

COleDateTime At(int hour)
{
    return COleDateTime(2024, 5, 6, 0, 0, 0) + COleDateTimeSpan(0, hour, 0, 0);
}

// The lanes of the bars added in this order. Bar a stands in the part [level/count,
// (level+1)/count) of the row's lane area; two bars that overlap in time must stand apart.
std::vector<Lane> Layout(const std::vector<std::pair<int, int>> &bars)
{
    COverlapSlotList slots;
    int id = 0;
    for (const auto &[from, to] : bars) {
        COverlapSlot slot;
        slot.from = At(from);
        slot.to = At(to);
        slot.id = id++;
        slots.AddSlot(slot);
    }
    std::vector<Lane> lanes;
    COverlapSlot slot;
    for (int more = slots.GetFirst(slot); more; more = slots.GetNext(slot)) {
        EXPECT_TRUE(slot.count == 0 || slot.level < slot.count) << "bar " << slot.id;
        lanes.push_back({slot.count, slot.level});
    }
    for (std::size_t a = 0; a < lanes.size() && lanes.size() == bars.size(); ++a) {
        for (std::size_t b = a + 1; b < lanes.size(); ++b) {
            if (!(bars[a].first < bars[b].second && bars[b].first < bars[a].second))
                continue;
            const Lane &la = lanes[a];
            const Lane &lb = lanes[b];
            const bool apart = la.count > 0 && lb.count > 0
                && ((la.level + 1) * lb.count <= lb.level * la.count
                    || (lb.level + 1) * la.count <= la.level * lb.count);
            EXPECT_TRUE(apart) << "bars " << a << " and " << b << " cross";
        }
    }
    EXPECT_EQ(lanes.size(), bars.size());
    return lanes;
}

} // namespace

TEST(COverlapSlotList, AddSlotCountsLanesOfOverlappingBars)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<int, int>> bars;
        std::vector<Lane> expected;
    };
    const Case cases[] = {
        {"one bar", {{8, 12}}, {{0, 0}}},
        {"three nested", {{8, 12}, {9, 11}, {10, 13}}, {{3, 0}, {3, 1}, {3, 2}}},
        {"chain", {{0, 10}, {5, 15}, {12, 20}}, {{3, 0}, {3, 1}, {3, 2}}},
        {"touching bars do not overlap", {{8, 10}, {10, 12}}, {{0, 0}, {0, 0}}},
        {"equal starts overlap", {{8, 10}, {8, 9}}, {{2, 0}, {2, 1}}},
        {"a new group", {{8, 12}, {9, 11}, {10, 13}, {13, 14}}, {{3, 0}, {3, 1}, {3, 2}, {0, 0}}},
        {"groups are counted apart", {{8, 10}, {9, 10}, {11, 13}, {12, 13}}, {{2, 0}, {2, 1}, {2, 0}, {2, 1}}},
        // Every bar of a group of bars that overlap one another, directly or through others,
        // counts the group's lanes. A ends before two bars start under the long B: counting
        // the bars each holds put A in half the row and B in a quarter of it, and they crossed.
        {"a long bar with two bars under its tail",
         {{0, 10}, {5, 30}, {12, 20}, {22, 28}},
         {{3, 0}, {3, 1}, {3, 2}, {3, 2}}},
        {"a chain of four", {{0, 2}, {1, 3}, {2, 4}, {3, 5}}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}}},
        {"two bars inside a long one", {{0, 24}, {1, 3}, {4, 6}}, {{2, 0}, {2, 1}, {2, 1}}},
        {"nested in the second of two", {{0, 10}, {5, 20}, {6, 7}}, {{3, 0}, {3, 1}, {3, 2}}},
        {"a chain, then a group of its own",
         {{0, 10}, {5, 15}, {12, 20}, {20, 22}, {21, 23}},
         {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Layout(c.bars), c.expected);
    }
}

TEST(COverlapSlotList, AddSlotSetsTheCallersSlotAndLevelStaysBelowCount)
{
    COverlapSlotList slots;
    COverlapSlot first;
    first.from = At(8);
    first.to = At(12);
    slots.AddSlot(first);
    COverlapSlot second;
    second.from = At(9);
    second.to = At(10);
    slots.AddSlot(second);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(second.level, 1);

    EXPECT_EQ(Layout({{0, 24}, {1, 23}, {2, 22}, {3, 21}, {4, 5}}).back(), (Lane{5, 4}));
}

// The group start must never be left on a slot that is gone, whichever way the
// slots were taken out.
TEST(COverlapSlotList, RemovingSlotsNeverLeavesTheGroupStartBehind)
{
    auto slotAt = [](int from, int to) {
        COverlapSlot slot;
        slot.from = At(from);
        slot.to = At(to);
        return slot;
    };
    COverlapSlotList slots;
    COverlapSlot slot = slotAt(8, 12);
    slots.AddSlot(slot);
    slots.RemoveHead();
    slot = slotAt(9, 10);
    slots.AddSlot(slot);
    EXPECT_EQ((Lane{slot.count, slot.level}), (Lane{0, 0}));

    COverlapSlotList other;
    COverlapSlot early = slotAt(1, 2);
    other.AddSlot(early);
    slots.Copy(other);
    slot = slotAt(1, 3);
    slots.AddSlot(slot);
    EXPECT_EQ((Lane{slot.count, slot.level}), (Lane{2, 1}));

    slots.RemoveTail();
    slots.RemoveTail();
    slot = slotAt(5, 6);
    slots.AddSlot(slot);
    EXPECT_EQ(slots.GetCount(), 1);
    EXPECT_EQ((Lane{slot.count, slot.level}), (Lane{0, 0}));
}

TEST(COverlapSlotList, BarKeysBeyondSixteenBitsComeBackWhole)
{
    // A chart that refreshes all day holds bar indexes far above 32,767.
    COverlapSlotList slots;
    const int keys[] = {32767, 32768, 40000, 2000000};
    for (int key : keys) {
        COverlapSlot slot;
        slot.from = At(8);
        slot.to = At(9);
        slot.id = key;
        slots.AddSlot(slot);
    }
    std::vector<int> seen;
    COverlapSlot slot;
    for (int more = slots.GetFirst(slot); more; more = slots.GetNext(slot))
        seen.push_back(slot.id);
    EXPECT_EQ(seen, std::vector<int>(std::begin(keys), std::end(keys)));
}
