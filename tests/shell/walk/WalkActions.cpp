#include "WalkActions.h"

namespace WalkActions {

const std::vector<WalkAction> &All()
{
    static const std::vector<WalkAction> all = [] {
        std::vector<WalkAction> table;
        for (std::vector<WalkAction> part : {Chart(), Commands(), Pastes(), Queue(), Frame(), OtherParties()})
            table.insert(table.end(), part.begin(), part.end());
        return table;
    }();
    return all;
}

} // namespace WalkActions
