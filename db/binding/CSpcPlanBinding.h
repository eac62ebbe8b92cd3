#pragma once

#include "db/binding/BoundColumn.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Row of tsspc200.* (36 columns) followed by tssoc210.asta, the status of the
// linked service activity (NULL when the plan is not linked): 23 columns.
class CSpcPlanBinding : public CADORecordBinding
{
public:
    CSpcPlanBinding();

    BoundColumn<CString> ccfg;              // 1
    BoundColumn<CString> crac;              // 2
    BoundColumn<int> aseq;                  // 3
    BoundColumn<CString> dsca;              // 4
    BoundColumn<CString> cagr;              // 6
    BoundColumn<CString> cstp;              // 7
    BoundColumn<CString> cwoc;              // 8
    BoundColumn<CString> crob;              // 10
    BoundColumn<int> oseq;                  // 11
    BoundColumn<COleDateTime> esct;         // 12
    BoundColumn<COleDateTime> psct;         // 13
    BoundColumn<COleDateTime> pfct;         // 14
    BoundColumn<COleDateTime> lfct;         // 15
    BoundColumn<double> adur;               // 19
    BoundColumn<double> trtm;               // 20
    BoundColumn<CString> skla;              // 21
    BoundColumn<CString> sklb;              // 22
    BoundColumn<CString> sklc;              // 23
    BoundColumn<CString> orno;              // 34
    BoundColumn<int> acln;                  // 35
    BoundColumn<int> stat;                  // 26
    BoundColumn<unsigned char> appo;        // 25
    BoundColumn<int> activityStatus;        // 37 tssoc210.asta
};
