#pragma once

#include "model/CRecordList.h"
#include "platform/afx/CString.h"

// One engineer's hours of one week as the ERP reports them: the hours spent in normal
// time and in overtime, and the overtime the week allows (working days per week times
// the overtime per day). Hours are kept as decimals: an availability line's whole-number
// fields would lose the fractions.
struct COvertimeLine
{
    CString engineerCode;
    CString engineerName;
    double totalOvertime = 0.0;
    double spentNormal = 0.0;
    double spentOvertime = 0.0;
};

// The lines of one overtime calculation, in the order of the document's engineers.
class COvertimeLineList : public CRecordList<COvertimeLine>
{
public:
    void AddLine(const COvertimeLine &line) { this->AddTail(line); }
};
