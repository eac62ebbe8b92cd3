#pragma once

#include "model/CRecordList.h"
#include "model/CServiceEmployee.h"

class CServiceEmployeeList : public CRecordList<CServiceEmployee>
{
public:
    void AddEmployee(const CServiceEmployee &employee) { AddTail(employee); }
    // Walks with the cursor; copies the first engineer with the probe's emno
    // into the probe: 1, or 0 when there is none.
    int FindEmployee(CServiceEmployee &probe);
    // Appends to output (without emptying it) a copy of every engineer whose
    // calendar code equals calendarCode, both without trailing blanks.
    void CollectByCalendar(CString calendarCode, CServiceEmployeeList &output) const;
};
