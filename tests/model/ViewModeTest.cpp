#include "model/ViewMode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ModeRow
{
    int stored;
    ViewMode mode;
    bool engineerRows;
    bool configurationRows;
    bool objectRows;
    bool orders;
    bool activities;
    bool engineerActivities;
    bool planned;
};

// Each mode with what its chart rows are and what its bars show.
const ModeRow kModes[] = {
    {0, ViewMode::OrdersByEngineer, true, false, false, true, false, false, false},
    {1, ViewMode::OrdersByConfiguration, false, true, false, true, false, false, false},
    {2, ViewMode::ActivitiesByEngineer, true, false, false, false, true, true, false},
    {3, ViewMode::ActivitiesByObject, false, false, true, false, true, false, false},
    {4, ViewMode::PlannedActivitiesByConfiguration, false, true, false, false, false, false, true},
    {5, ViewMode::PlannedActivitiesByObject, false, false, true, false, false, false, true},
    {6, ViewMode::ActivitiesByOrder, true, false, false, false, true, true, false},
};

} // namespace

TEST(ViewModeTest, StoredValuesConvertBothWays)
{
    for (const ModeRow &row : kModes) {
        SCOPED_TRACE(row.stored);
        EXPECT_EQ(ToStored(row.mode), row.stored);
        ASSERT_TRUE(ViewModeFromStored(row.stored).has_value());
        EXPECT_EQ(*ViewModeFromStored(row.stored), row.mode);
        EXPECT_TRUE(IsViewMode(row.stored));
        EXPECT_TRUE(ViewModeFromStored(row.stored) == row.mode);
        const int next = row.stored + 1;
        EXPECT_FALSE(ViewModeFromStored(next) == row.mode);
    }
    EXPECT_EQ(static_cast<int>(std::size(kModes)), kViewModeCount);
}

TEST(ViewModeTest, EachModeAnswersItsSets)
{
    for (const ModeRow &row : kModes) {
        SCOPED_TRACE(row.stored);
        for (const bool byStored : {false, true}) {
            // The same answers of the mode and of its stored value.
            const auto ask = [&](bool (*ofMode)(ViewMode), bool (*ofStored)(int)) {
                return byStored ? ofStored(row.stored) : ofMode(row.mode);
            };
            EXPECT_EQ(ask(HasEngineerRows, HasEngineerRows), row.engineerRows);
            EXPECT_EQ(ask(HasQueue, HasQueue), row.engineerRows);
            EXPECT_EQ(ask(HasConfigurationRows, HasConfigurationRows), row.configurationRows);
            EXPECT_EQ(ask(HasObjectRows, HasObjectRows), row.objectRows);
            EXPECT_EQ(ask(HasConfigurationOrObjectRows, HasConfigurationOrObjectRows),
                      row.configurationRows || row.objectRows);
            EXPECT_EQ(ask(ShowsOrders, ShowsOrders), row.orders);
            EXPECT_EQ(ask(ShowsActivities, ShowsActivities), row.activities);
            EXPECT_EQ(ask(ShowsEngineerActivities, ShowsEngineerActivities), row.engineerActivities);
            EXPECT_EQ(ask(ShowsPlannedActivities, ShowsPlannedActivities), row.planned);
        }
        // Every mode has one kind of row and one kind of bar.
        EXPECT_EQ(row.engineerRows + row.configurationRows + row.objectRows, 1);
        EXPECT_EQ(row.orders + row.activities + row.planned, 1);
    }
}

TEST(ViewModeTest, NumbersOutsideTheSevenAreNoMode)
{
    for (const int stored : {-1, 7, 8, 30, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(ViewModeFromStored(stored), std::nullopt);
        EXPECT_FALSE(IsViewMode(stored));
        for (const ModeRow &row : kModes)
            EXPECT_FALSE(ViewModeFromStored(stored) == row.mode);
        EXPECT_FALSE(HasEngineerRows(stored));
        EXPECT_FALSE(HasQueue(stored));
        EXPECT_FALSE(HasConfigurationRows(stored));
        EXPECT_FALSE(HasObjectRows(stored));
        EXPECT_FALSE(HasConfigurationOrObjectRows(stored));
        EXPECT_FALSE(ShowsOrders(stored));
        EXPECT_FALSE(ShowsActivities(stored));
        EXPECT_FALSE(ShowsEngineerActivities(stored));
        EXPECT_FALSE(ShowsPlannedActivities(stored));
    }
}
