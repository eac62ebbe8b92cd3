#include "model/CServiceOrderList.h"

void CServiceOrderList::AddOrder(const CServiceOrder &order)
{
    AddTail(order);
}

void CServiceOrderList::RemoveOrder(CServiceOrder order)
{
    const POSITION pos = FindPosition(order);
    if (pos)
        RemoveAt(pos);
}

int CServiceOrderList::UpdateOrder(const CServiceOrder &oldOrder, const CServiceOrder &newOrder)
{
    const POSITION pos = FindPosition(oldOrder);
    if (!pos)
        return 0;
    InsertBefore(pos, newOrder);
    RemoveAt(pos);
    return 1;
}

int CServiceOrderList::FindOrder(CServiceOrder &probe)
{
    const CString orno = probe.orno;
    return FindWithCursor(probe, [&orno](const CServiceOrder &order) { return order.orno == orno; });
}

POSITION CServiceOrderList::FindPosition(CServiceOrder order, POSITION start) const
{
    return FindPositionIf([&order](const CServiceOrder &element) { return element.orno == order.orno; }, start);
}
