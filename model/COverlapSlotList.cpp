#include "model/COverlapSlotList.h"

#include <algorithm>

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
    const POSITION groupStart = m_groupStart ? m_groupStart : GetHeadPosition();
    bool held = false;
    int lanes = 0;
    for (POSITION pos = groupStart; pos;) {
        const COverlapSlot &member = GetNext(pos);
        lanes = std::max(lanes, member.level + 1);
        if (slot.from < member.from || !(slot.from < member.to))
            continue;
        slot.level = member.level + 1;
        held = true;
    }
    if (!held) {
        slot.count = 0;
        slot.level = 0;
        m_groupStart = AddTail(slot);
        return;
    }
    // In start order a slot's level lies above the levels of all the slots that hold it,
    // so bars that overlap never share a level. Their lanes must not cross either, so the
    // slots of a group share one lane height: each counts as many lanes as the group has
    // levels, not the bars it holds itself (A [0,10) in half the row would cross B [5,30)
    // in a quarter of it once two later bars started under B).
    slot.count = std::max(lanes, slot.level + 1);
    for (POSITION pos = groupStart; pos;)
        GetNext(pos).count = slot.count;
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
