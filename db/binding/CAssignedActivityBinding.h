#pragma once

#include "db/binding/CActivityByObjectBinding.h"

// Row of the assigned-activities statement: the columns of
// CActivityByObjectBinding, then tssoc206.* from position 76 (orno, asln,
// acln, emno, dltm, actm, rjtm, pstm, pftm, astm, aftm, jctm, ltct), of which
// the assignment line's number, engineer and times are bound.
class CAssignedActivityBinding : public CActivityByObjectBinding
{
public:
    CAssignedActivityBinding();

    BoundColumn<int> asln;              // 77
    BoundColumn<CString> emno;          // 79
    BoundColumn<COleDateTime> dltm;     // 80
    BoundColumn<COleDateTime> actm;     // 81
    BoundColumn<COleDateTime> rjtm;     // 82
    BoundColumn<COleDateTime> pstm;     // 83
    BoundColumn<COleDateTime> pftm;     // 84
    BoundColumn<COleDateTime> astm;     // 85
    BoundColumn<COleDateTime> aftm;     // 86
    BoundColumn<COleDateTime> jctm;     // 87
    BoundColumn<COleDateTime> ltct;     // 88
};
