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

    // Sets the slot's count and level and appends a copy. Every slot of the
    // current group that holds the new start (start at or after its from and
    // before its to) gets its count raised (0 becomes 2, any other count rises
    // by one); the new slot takes that raised count and the holder's level plus
    // one, the last holder deciding. A slot that no slot holds gets count 0 and
    // level 0 and opens a new group.
    void AddSlot(COverlapSlot &slot);

protected:
    // Whatever takes the group's first slot out moves the group start on first.
    void OnRemoving(POSITION pos) override;
    void OnRemovingAll() override;

private:
    POSITION m_groupStart = nullptr; // first slot of the current group; none: the head
};
