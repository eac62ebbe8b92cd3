#pragma once

#include "model/CCalendarLine.h"
#include "model/CRecordList.h"

class CCalendarLineList : public CRecordList<CCalendarLine>
{
public:
    void AddLine(const CCalendarLine &line) { AddTail(line); }
};
