#include "queue/CQueueRecordIndex.h"

CQueueRecordIndex::CQueueRecordIndex(const CServiceOrderList &orders, const CServiceActivityList &activities)
{
    m_orders.reserve(static_cast<std::size_t>(orders.GetCount()));
    for (POSITION pos = orders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = orders.GetNext(pos);
        m_orders.emplace(order.orno.Str(), &order); // keeps the first of a number
    }
    m_activities.reserve(static_cast<std::size_t>(activities.GetCount()));
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        m_activities.emplace(ActivityKey(activity.orno, activity.acln), &activity);
    }
}

std::string CQueueRecordIndex::ActivityKey(const CString &orderNumber, int activityLine)
{
    std::string key = orderNumber.Str();
    key += '\x01';
    key += std::to_string(activityLine);
    return key;
}

const CServiceOrder *CQueueRecordIndex::FindOrder(const CString &orderNumber) const
{
    const auto found = m_orders.find(orderNumber.Str());
    return found == m_orders.end() ? nullptr : found->second;
}

const CServiceActivity *CQueueRecordIndex::FindActivity(const CString &orderNumber, int activityLine) const
{
    const auto found = m_activities.find(ActivityKey(orderNumber, activityLine));
    return found == m_activities.end() ? nullptr : found->second;
}

const CServiceOrder *CQueueRecordIndex::ScanOrder(const CServiceOrderList &orders, const CString &orderNumber)
{
    for (POSITION pos = orders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = orders.GetNext(pos);
        if (order.orno == orderNumber)
            return &order;
    }
    return nullptr;
}

const CServiceActivity *CQueueRecordIndex::ScanActivity(const CServiceActivityList &activities,
                                                        const CString &orderNumber, int activityLine)
{
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        if (activity.acln == activityLine && activity.orno == orderNumber)
            return &activity;
    }
    return nullptr;
}
