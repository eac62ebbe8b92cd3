#pragma once

#include "model/CRecordList.h"
#include "model/CServiceObject.h"

class CServiceObjectList : public CRecordList<CServiceObject>
{
public:
    void AddObject(const CServiceObject &object) { AddTail(object); }
};
