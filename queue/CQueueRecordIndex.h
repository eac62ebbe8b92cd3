#pragma once

#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"

#include <string>
#include <unordered_map>

// A look-up of the document's queue lists by key for the time of one bulk operation on
// the queue (a fill, a recolour, a flash cycle): the first order of an order number and
// the first activity of an order number and activity line, as a walk from the head would
// find them. The lists must not change while the index is in use.
class CQueueRecordIndex
{
public:
    CQueueRecordIndex(const CServiceOrderList &orders, const CServiceActivityList &activities);

    const CServiceOrder *FindOrder(const CString &orderNumber) const;
    const CServiceActivity *FindActivity(const CString &orderNumber, int activityLine) const;

    // The same look-ups as a walk over the lists (for a single row).
    static const CServiceOrder *ScanOrder(const CServiceOrderList &orders, const CString &orderNumber);
    static const CServiceActivity *ScanActivity(const CServiceActivityList &activities, const CString &orderNumber,
                                                int activityLine);

private:
    static std::string ActivityKey(const CString &orderNumber, int activityLine);

    std::unordered_map<std::string, const CServiceOrder *> m_orders;
    std::unordered_map<std::string, const CServiceActivity *> m_activities;
};
