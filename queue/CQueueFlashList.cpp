#include "queue/CQueueFlashList.h"

#include <algorithm>

void CQueueFlashList::Insert(const CQueueFlashItem &item)
{
    // upper_bound: after every pair of an equal row, before the first greater one.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item, &CQueueFlashList::IsRowLess);
    m_items.insert(at, item);
}

int CQueueFlashList::GetFirst(CQueueFlashItem &item)
{
    m_cursor = 0;
    return GetNext(item);
}

int CQueueFlashList::GetNext(CQueueFlashItem &item)
{
    if (m_cursor >= m_items.size())
        return 0;
    item = m_items[m_cursor++];
    return 1;
}

void CQueueFlashList::RemoveAll()
{
    m_items.clear();
    m_cursor = 0;
}
