#include "queue/filters/FilterRemoval.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RemovalCase
{
    const char *what;
    int gridRows;
    bool onlyRowEmpty;
    int chosen;
    int active;
    bool remove;
    unsigned int message;
    int activeAfter;
};

TEST(FilterRemovalTest, DeletionRulesAndTheActiveIndex)
{
    const std::vector<RemovalCase> cases = {
        {"A, B, C with C active, remove A", 3, false, 0, 2, true, 0, 1},
        {"remove after the active one", 3, false, 2, 0, true, 0, 0},
        {"nothing active", 3, false, 1, -1, true, 0, -1},
        {"the active filter is refused", 3, false, 2, 2, false, IDS_FILTER_IN_USE, 2},
        {"the only filter", 1, false, 0, -1, true, 0, -1},
        {"the only filter while active", 1, false, 0, 0, false, IDS_FILTER_IN_USE, 0},
        {"no more filters", 1, true, 0, -1, false, IDS_NO_MORE_FILTERS, -1},
        {"no row chosen does nothing", 3, false, -1, 1, false, 0, 1},
    };
    for (const RemovalCase &c : cases) {
        const CFilterRemoval result = DecideFilterRemoval(c.gridRows, c.onlyRowEmpty, c.chosen, c.active);
        EXPECT_EQ(result.remove, c.remove) << c.what;
        EXPECT_EQ(result.messageId, c.message) << c.what;
        EXPECT_EQ(result.activeIndex, c.activeAfter) << c.what;
    }
}

} // namespace
