#pragma once

#include "model/CAvailabilityLine.h"
#include "model/CRecordList.h"

// The lines of one capacity or overtime analysis.
class CAvailabilityLineList : public CRecordList<CAvailabilityLine>
{
public:
    void AddLine(const CAvailabilityLine &line) { AddTail(line); }
};
