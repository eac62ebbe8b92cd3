#include "model/CAvailabilityTypeList.h"

#include "model/CodeLookup.h"

int CAvailabilityTypeList::FindType(CAvailabilityType &probe)
{
    const CString wanted = WithoutTrailingBlanks(probe.code);
    if (!FindWithCursor(probe, [&](const CAvailabilityType &type) { return WithoutTrailingBlanks(type.code) == wanted; }))
        return 0;
    probe.code = wanted;
    return 1;
}
