#pragma once

#include "platform/afx/CString.h"

class CServiceEmployeeBinding;

// One engineer (tsmdm140). The further columns are carried as read.
class CServiceEmployee
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CServiceEmployeeBinding &row);

    CString emno; // engineer code
    CString dsca; // engineer name
    CString cwoc; // service centre
    CString csar; // service area
    CString column8;
    double column7 = 0.0;
    CString ccal; // calendar code
    CString column10;
};
