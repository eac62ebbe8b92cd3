#pragma once

#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>

// A look-up of the document's queue lists by key for the time of one bulk operation on
// the queue (a fill, a recolour, a flash cycle): the first order of an order number and
// the first activity of an order number and activity line, as a walk from the head would
// find them. Each of the two look-ups is built on its first use; the keys point into the
// lists' own texts, so the lists must not change while the index is in use, but for
// records appended and told to it.
class CQueueRecordIndex
{
public:
    CQueueRecordIndex(const CServiceOrderList &orders, const CServiceActivityList &activities);

    const CServiceOrder *FindOrder(const CString &orderNumber) const;
    const CServiceActivity *FindActivity(const CString &orderNumber, int activityLine) const;
    // A record just appended to its list (the only change the lists may see meanwhile):
    // found for its key unless an earlier record of the key is.
    void Appended(const CServiceOrder &order);
    void Appended(const CServiceActivity &activity);

    // The same look-ups as a walk over the lists (for a single row).
    static const CServiceOrder *ScanOrder(const CServiceOrderList &orders, const CString &orderNumber);
    static const CServiceActivity *ScanActivity(const CServiceActivityList &activities, const CString &orderNumber,
                                                int activityLine);

private:
    struct ActivityKey
    {
        std::string_view orderNumber;
        int activityLine = 0;
        bool operator==(const ActivityKey &other) const = default;
    };
    struct ActivityKeyHash
    {
        std::size_t operator()(const ActivityKey &key) const noexcept;
    };

    void BuildOrders() const;
    void BuildActivities() const;

    const CServiceOrderList &m_orderList;
    const CServiceActivityList &m_activityList;
    mutable bool m_ordersBuilt = false;
    mutable bool m_activitiesBuilt = false;
    mutable std::unordered_map<std::string_view, const CServiceOrder *> m_orders;
    mutable std::unordered_map<ActivityKey, const CServiceActivity *, ActivityKeyHash> m_activities;
};
