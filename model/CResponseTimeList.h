#pragma once

#include "model/CRecordList.h"
#include "model/CResponseTime.h"

class CResponseTimeList : public CRecordList<CResponseTime>
{
public:
    void AddResponseTime(const CResponseTime &time) { AddTail(time); }
};
