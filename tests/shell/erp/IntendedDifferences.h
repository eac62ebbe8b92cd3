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
        // Planned activities a Transfer turned into orders, and those orders (BoardPicture
        // item keys), since the board's last full load.
        std::set<std::string> transferredItems;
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
};
