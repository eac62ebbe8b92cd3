#pragma once

// The one place that names where a board may differ from a second board's fresh load of
// the same view on purpose, each with its reason. A comparison sets these aside in both
// pictures before it compares; anything else that differs is a fault.

#include "BoardPicture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class IntendedDifferences
{
public:
    // What the rules read of the board under test besides its picture.
    struct Context
    {
        // The queue is sorted by the settings; rows then have a place.
        bool queueSorted = true;
        // A queue row was dragged to another place since the queue was last filled or sorted.
        bool queueMovedByHand = false;
        // Orders another board or the ERP changed since the board last fetched the changes
        // (Get Latest Data or a full load).
        std::set<std::string> ordersChangedElsewhere;
        // Orders whose details the Start menu or a bar's menu took over from the chart since
        // the board last fetched changes.
        std::set<std::string> ordersKeptInPlace;
        // Planned activities a Transfer turned into orders, and those orders (BoardPicture
        // item keys), since the board's last full load.
        std::set<std::string> transferredItems;
        // Interrupted orders the board shows as bars, or whose activities an activity view
        // shows as bars, since its last full load: placed on a row by the planner's paste or
        // drop, fetched by Get Latest Data, or placed by the assistant.
        std::set<std::string> interruptedAsBars;
        // Assignment lines ("SO1/10/3") the ERP deleted for another board when the order's
        // header engineer left it, of which that board drew no bar, since the board's last
        // full load.
        std::set<std::string> activityLinesGoneUnshown;
        // Orders that were interrupted or resumed elsewhere since the board's last full load.
        std::set<std::string> interruptionChanged;
        // Orders another board changed in the ERP while the planning database refused that
        // board's write (which it told), since the board's last full load.
        std::set<std::string> storedWithoutAudit;
        // Orders whose bars the assistant restyled or moved to another row since the board's
        // last full load (BoardPicture item keys).
        std::set<std::string> movedByAssistant;
        // The order the activities-by-order view shows.
        std::string viewOrder;
        // The planning horizon's first and last day ("YYYY-MM-DD"), which the loaders read.
        std::string horizonFrom, horizonTo;
    };

    struct Rule
    {
        const char *name;
        const char *reason;
        // Sets the difference aside in both pictures; true when it found something to set
        // aside.
        std::function<bool(const Context &context, BoardPicture &board, BoardPicture &fresh)> setAside;
    };

    static const std::vector<Rule> &Rules();

    // Applies every rule; answers the names of those that set something aside.
    static std::vector<std::string> SetAside(const Context &context, BoardPicture &board, BoardPicture &fresh);

    // The database against what the ERP holds of the items the ERP changed: the rows of one
    // item (its order, activities and assignment lines, or its planned activity), each row
    // as column names and values.
    using TableRow = std::vector<std::pair<std::string, std::string>>;
    struct ItemRows
    {
        std::vector<TableRow> orders, activities, lines, plans;
    };
    struct DatabaseRule
    {
        const char *name;
        const char *reason;
        // Sets the difference aside in both; true when it found something to set aside.
        std::function<bool(ItemRows &erp, ItemRows &database)> setAside;
    };
    static const std::vector<DatabaseRule> &DatabaseRules();
    static std::vector<std::string> SetAside(ItemRows &erp, ItemRows &database);
    // The value of a column in a row ("" when the row has no such column).
    static std::string ValueOf(const TableRow &row, const std::string &column);

    // A decimal number of the database as the database is compared with what the ERP holds:
    // to two places, as the board writes them ("decimals as the planning tables keep them").
    static std::string StoredDecimal(const std::string &value);
};
