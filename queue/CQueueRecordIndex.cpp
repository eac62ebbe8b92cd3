#include "queue/CQueueRecordIndex.h"

CQueueRecordIndex::CQueueRecordIndex(const CServiceOrderList &orders, const CServiceActivityList &activities)
    : m_orderList(orders), m_activityList(activities)
{
}

std::size_t CQueueRecordIndex::ActivityKeyHash::operator()(const ActivityKey &key) const noexcept
{
    const std::size_t text = std::hash<std::string_view>()(key.orderNumber);
    return text ^ (std::hash<int>()(key.activityLine) + 0x9e3779b97f4a7c15ULL + (text << 6) + (text >> 2));
}

void CQueueRecordIndex::BuildOrders() const
{
    m_ordersBuilt = true;
    m_orders.reserve(static_cast<std::size_t>(m_orderList.GetCount()));
    for (POSITION pos = m_orderList.GetHeadPosition(); pos;) {
        const CServiceOrder &order = m_orderList.GetNext(pos);
        m_orders.emplace(std::string_view(order.orno.Str()), &order); // keeps the first of a number
    }
}

void CQueueRecordIndex::BuildActivities() const
{
    m_activitiesBuilt = true;
    m_activities.reserve(static_cast<std::size_t>(m_activityList.GetCount()));
    for (POSITION pos = m_activityList.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = m_activityList.GetNext(pos);
        m_activities.emplace(ActivityKey{activity.orno.Str(), activity.acln}, &activity);
    }
}

const CServiceOrder *CQueueRecordIndex::FindOrder(const CString &orderNumber) const
{
    if (!m_ordersBuilt)
        BuildOrders();
    const auto found = m_orders.find(std::string_view(orderNumber.Str()));
    return found == m_orders.end() ? nullptr : found->second;
}

const CServiceActivity *CQueueRecordIndex::FindActivity(const CString &orderNumber, int activityLine) const
{
    if (!m_activitiesBuilt)
        BuildActivities();
    const auto found = m_activities.find(ActivityKey{orderNumber.Str(), activityLine});
    return found == m_activities.end() ? nullptr : found->second;
}

void CQueueRecordIndex::Appended(const CServiceOrder &order)
{
    if (m_ordersBuilt)
        m_orders.emplace(std::string_view(order.orno.Str()), &order);
}

void CQueueRecordIndex::Appended(const CServiceActivity &activity)
{
    if (m_activitiesBuilt)
        m_activities.emplace(ActivityKey{activity.orno.Str(), activity.acln}, &activity);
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
