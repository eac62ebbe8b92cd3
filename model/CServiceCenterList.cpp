#include "model/CServiceCenterList.h"

#include "model/CodeLookup.h"

int CServiceCenterList::FindCenter(CServiceCenter &probe)
{
    const CString wanted = probe.cwoc;
    if (!FindWithCursor(probe, [&](const CServiceCenter &center) { return WithoutTrailingBlanks(center.cwoc) == wanted; }))
        return 0;
    probe.cwoc = WithoutTrailingBlanks(probe.cwoc);
    return 1;
}
