#pragma once

#include "model/CAvailabilityType.h"
#include "model/CRecordList.h"

class CAvailabilityTypeList : public CRecordList<CAvailabilityType>
{
public:
    void AddType(const CAvailabilityType &type) { AddTail(type); }
    // Compares codes without trailing blanks; the found type comes back with its
    // code trimmed the same way. 1 when found, else 0 (probe unchanged).
    int FindType(CAvailabilityType &probe);
};
