#pragma once

// The seven view modes of the board: what the chart's rows are and what its bars and the
// queue show. The settings (`vidt`), the clipboard record and a further view's command line
// keep a mode as its stored number; ViewModeFromStored and ToStored are the only
// conversions between the two.

#include <array>
#include <optional>
#include <ostream>

enum class ViewMode {
    OrdersByEngineer = 0,
    OrdersByConfiguration = 1,
    ActivitiesByEngineer = 2,
    ActivitiesByObject = 3,
    PlannedActivitiesByConfiguration = 4,
    PlannedActivitiesByObject = 5,
    ActivitiesByOrder = 6,
};

inline constexpr int kViewModeCount = 7;

// Every mode, in the order of their stored numbers.
inline constexpr std::array<ViewMode, kViewModeCount> kAllViewModes = {
    ViewMode::OrdersByEngineer,
    ViewMode::OrdersByConfiguration,
    ViewMode::ActivitiesByEngineer,
    ViewMode::ActivitiesByObject,
    ViewMode::PlannedActivitiesByConfiguration,
    ViewMode::PlannedActivitiesByObject,
    ViewMode::ActivitiesByOrder,
};

constexpr int ToStored(ViewMode mode)
{
    return static_cast<int>(mode);
}

// No mode for a number outside 0 to 6 (a damaged setting, an unknown command-line value).
constexpr std::optional<ViewMode> ViewModeFromStored(int stored)
{
    if (stored < 0 || stored >= kViewModeCount)
        return std::nullopt;
    return static_cast<ViewMode>(stored);
}

// Test messages and logs show a mode as its stored number.
inline std::ostream &operator<<(std::ostream &out, ViewMode mode)
{
    return out << ToStored(mode);
}

constexpr bool IsViewMode(int stored)
{
    return ViewModeFromStored(stored).has_value();
}

// The chart's rows are engineers (orders or activities by engineer, activities by order);
// these are also the modes with the unassigned queue below the chart.
constexpr bool HasEngineerRows(ViewMode mode)
{
    return mode == ViewMode::OrdersByEngineer || mode == ViewMode::ActivitiesByEngineer ||
           mode == ViewMode::ActivitiesByOrder;
}

constexpr bool HasQueue(ViewMode mode)
{
    return HasEngineerRows(mode);
}

constexpr bool HasConfigurationRows(ViewMode mode)
{
    return mode == ViewMode::OrdersByConfiguration || mode == ViewMode::PlannedActivitiesByConfiguration;
}

constexpr bool HasObjectRows(ViewMode mode)
{
    return mode == ViewMode::ActivitiesByObject || mode == ViewMode::PlannedActivitiesByObject;
}

// The modes without a queue: configurations or objects on the chart rows.
constexpr bool HasConfigurationOrObjectRows(ViewMode mode)
{
    return HasConfigurationRows(mode) || HasObjectRows(mode);
}

// The bars are service orders.
constexpr bool ShowsOrders(ViewMode mode)
{
    return mode == ViewMode::OrdersByEngineer || mode == ViewMode::OrdersByConfiguration;
}

// The bars are service activities, on engineer rows or on object rows.
constexpr bool ShowsActivities(ViewMode mode)
{
    return mode == ViewMode::ActivitiesByEngineer || mode == ViewMode::ActivitiesByObject ||
           mode == ViewMode::ActivitiesByOrder;
}

// The bars are service activities on engineer rows, with their queue of unassigned ones.
constexpr bool ShowsEngineerActivities(ViewMode mode)
{
    return mode == ViewMode::ActivitiesByEngineer || mode == ViewMode::ActivitiesByOrder;
}

// The bars are planned activities.
constexpr bool ShowsPlannedActivities(ViewMode mode)
{
    return mode == ViewMode::PlannedActivitiesByConfiguration || mode == ViewMode::PlannedActivitiesByObject;
}

// The same questions of a stored number: false for a number that is no mode.
constexpr bool HasEngineerRows(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && HasEngineerRows(*mode);
}

constexpr bool HasQueue(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && HasQueue(*mode);
}

constexpr bool HasConfigurationRows(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && HasConfigurationRows(*mode);
}

constexpr bool HasObjectRows(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && HasObjectRows(*mode);
}

constexpr bool HasConfigurationOrObjectRows(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && HasConfigurationOrObjectRows(*mode);
}

constexpr bool ShowsOrders(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && ShowsOrders(*mode);
}

constexpr bool ShowsActivities(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && ShowsActivities(*mode);
}

constexpr bool ShowsEngineerActivities(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && ShowsEngineerActivities(*mode);
}

constexpr bool ShowsPlannedActivities(int stored)
{
    const std::optional<ViewMode> mode = ViewModeFromStored(stored);
    return mode && ShowsPlannedActivities(*mode);
}
