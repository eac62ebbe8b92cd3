#pragma once

#include "model/CRecordList.h"
#include "model/CServiceType.h"

class CServiceTypeList : public CRecordList<CServiceType>
{
public:
    void AddServiceType(const CServiceType &type) { AddTail(type); }
};
