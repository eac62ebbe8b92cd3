#pragma once

#include "model/COverlapSlot.h"
#include "model/CRecordList.h"

// Slots of one chart row, counted into lanes as they are added. Callers add the
// slots in the order of their start.
class COverlapSlotList : public CRecordList<COverlapSlot>
{
public:
    COverlapSlotList() = default;
    // A copy starts its group at the head: positions do not carry over.
    COverlapSlotList(const COverlapSlotList &other) : CRecordList<COverlapSlot>(other) {}
    COverlapSlotList &operator=(const COverlapSlotList &other);

    // Sets the slot's count and level and appends a copy. The slots of the current
    // group that hold the new start (start at or after their from and before their
    // to) put the new slot one level above them, the last holder deciding; every slot
    // of the group then counts the group's lanes, its highest level plus one. A slot
    // that no slot holds gets count 0 and level 0 and opens a new group.
    void AddSlot(COverlapSlot &slot);

protected:
    // Whatever takes the group's first slot out moves the group start on first.
    void OnRemoving(POSITION pos) override;
    void OnRemovingAll() override;

private:
    POSITION m_groupStart = nullptr; // first slot of the current group; none: the head
};
