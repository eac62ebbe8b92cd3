#include "model/COverlapSlotList.h"

COverlapSlotList::COverlapSlotList(const COverlapSlotList &other)
    : CRecordList<COverlapSlot>(other)
{
    // Positions do not carry over; the group starts again at the head.
    m_groupStart = GetHeadPosition();
}

COverlapSlotList &COverlapSlotList::operator=(const COverlapSlotList &other)
{
    if (this != &other) {
        CRecordList<COverlapSlot>::operator=(other);
        m_groupStart = GetHeadPosition();
    }
    return *this;
}

void COverlapSlotList::AddSlot(COverlapSlot &slot)
{
    bool held = false;
    short raisedCount = 0;
    for (POSITION pos = m_groupStart ? m_groupStart : GetHeadPosition(); pos;) {
        COverlapSlot &holder = GetNext(pos);
        if (slot.from < holder.from || !(slot.from < holder.to))
            continue;
        holder.count = holder.count == 0 ? 2 : static_cast<short>(holder.count + 1);
        raisedCount = holder.count;
        slot.level = static_cast<short>(holder.level + 1);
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

void COverlapSlotList::RemoveAt(POSITION pos)
{
    if (pos == m_groupStart) {
        POSITION next = pos;
        GetNext(next);
        m_groupStart = next;
    }
    CRecordList<COverlapSlot>::RemoveAt(pos);
}

void COverlapSlotList::RemoveAll()
{
    CRecordList<COverlapSlot>::RemoveAll();
    m_groupStart = nullptr;
}
