#pragma once

#include "model/CRecordList.h"
#include "model/CServiceCenter.h"

class CServiceCenterList : public CRecordList<CServiceCenter>
{
public:
    void AddCenter(const CServiceCenter &center) { AddTail(center); }
    // Each element's cwoc without trailing blanks is compared with the probe's
    // cwoc as it stands; the found centre comes back with its code trimmed.
    // 1 when found, else 0 (probe unchanged).
    int FindCenter(CServiceCenter &probe);
};
