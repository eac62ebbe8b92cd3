#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CSpcPlanBinding;

// One planned (preventive) activity of a configuration (tsspc200, key ccfg,
// crac and aseq) with the status of the service activity it was transferred
// to. A plain value: texts start empty, numbers and flags 0, dates at 0 with
// the status valid.
class CSpcPlan
{
public:
    // Record text of the ERP functions; the travel time is not part of it.
    // readable (when given) is set false when a number of the text is not decimal text
    // or beyond a double (CRecordText::IsReadable); the field then reads as 0.
    CSpcPlan &FromString(CString text, bool *readable = nullptr);
    // Defined beside its row binding (db/binding).
    CSpcPlan &FromBinding(const CSpcPlanBinding &row);

    // Same ccfg and crac (exact texts) and same aseq.
    bool IsSameKey(const CSpcPlan &other) const;

    CString ccfg;
    CString crac;
    int aseq = 0;
    CString dsca;
    CString cagr;
    CString cstp;
    CString cwoc;
    CString crob;
    int oseq = 0;
    COleDateTime esct;
    COleDateTime lfct;
    COleDateTime psct;
    COleDateTime pfct;
    double adur = 0.0;
    double trtm = 0.0;
    CString skla;
    CString sklb;
    CString sklc;
    CString orno;
    int acln = 0;
    int stat = 0;
    unsigned char appo = 0;
    int activityStatus = 0;
};
