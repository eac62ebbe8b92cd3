#include "model/COverlapSlotList.h"

COverlapSlotList &COverlapSlotList::operator=(const COverlapSlotList &other)
{
    if (this != &other) {
        CRecordList<COverlapSlot>::operator=(other);
        m_groupStart = nullptr;
    }
    return *this;
}

void COverlapSlotList::AddSlot(COverlapSlot &slot)
{
    bool held = false;
    int raisedCount = 0;
    for (POSITION pos = m_groupStart ? m_groupStart : GetHeadPosition(); pos;) {
        COverlapSlot &holder = GetNext(pos);
        if (slot.from < holder.from || !(slot.from < holder.to))
            continue;
        holder.count = holder.count == 0 ? 2 : holder.count + 1;
        raisedCount = holder.count;
        slot.level = holder.level + 1;
        held = true;
    }
    if (!held) {
        slot.count = 0;
        slot.level = 0;
        m_groupStart = AddTail(slot);
        return;
    }
    slot.count = raisedCount;
    AddTail(slot);
}

void COverlapSlotList::OnRemoving(POSITION pos)
{
    CRecordList<COverlapSlot>::OnRemoving(pos);
    if (pos && pos == m_groupStart)
        GetNext(m_groupStart);
}

void COverlapSlotList::OnRemovingAll()
{
    CRecordList<COverlapSlot>::OnRemovingAll();
    m_groupStart = nullptr;
}
