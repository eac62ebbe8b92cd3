#pragma once

#include "model/CRecordList.h"
#include "model/CServiceOrder.h"

// Service orders by value with a built-in cursor. Orders are matched by their
// order number, compared exactly (case and blanks count).
class CServiceOrderList : public CRecordList<CServiceOrder>
{
public:
    void AddOrder(const CServiceOrder &order);
    // Removes the first order with the same order number; nothing when none.
    void RemoveOrder(CServiceOrder order);
    // Puts a copy of newOrder in the place of the first order with oldOrder's
    // order number: 1, or 0 when there is none.
    int UpdateOrder(const CServiceOrder &oldOrder, const CServiceOrder &newOrder);
    // Walks with the cursor from the head; copies the first order with the
    // probe's order number into the probe: 1, or 0 when there is none.
    int FindOrder(CServiceOrder &probe);
    // First order with the same order number from start (the head when none).
    POSITION FindPosition(CServiceOrder order, POSITION start = nullptr) const;
};
