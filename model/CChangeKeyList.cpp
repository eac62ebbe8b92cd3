#include "model/CChangeKeyList.h"

int CChangeKeyList::FindKey(CChangeKey &probe)
{
    CChangeKey *entry = nullptr;
    for (int more = GetFirstPointer(entry); more; more = GetNextPointer(entry)) {
        if (entry->orno != probe.orno)
            continue;
        const bool sameActivity = entry->acln == probe.acln;
        if (entry->asln > 0 && entry->acln > 0) {
            const bool sameAssignment = entry->asln == probe.asln;
            if (sameActivity && sameAssignment) {
                probe = *entry;
                return 1;
            }
            if (sameActivity || sameAssignment)
                return 1;
            continue;
        }
        if (sameActivity) {
            probe = *entry;
            return 1;
        }
    }
    return 0;
}
