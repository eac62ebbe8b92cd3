#pragma once

#include "model/CRecordList.h"
#include "model/CServiceArea.h"

class CServiceAreaList : public CRecordList<CServiceArea>
{
public:
    void AddArea(const CServiceArea &area) { AddTail(area); }
    // csar compared exactly. 1 when found, else 0 (probe unchanged).
    int FindArea(CServiceArea &probe)
    {
        const CString wanted = probe.csar;
        return FindWithCursor(probe, [&](const CServiceArea &area) { return area.csar == wanted; });
    }
};
