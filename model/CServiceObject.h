#pragma once

#include "platform/afx/CString.h"

class CServiceObjectBinding;

// One object of a configuration (tscfg200), keyed by ccfg, crob and oseq. The
// chart keeps column11 as a further row key; the other further columns are
// carried as read.
class CServiceObject
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CServiceObjectBinding &row);

    CString ccfg; // configuration code
    CString crob; // object code
    int oseq = 0; // object number
    CString dsca; // description
    CString column11;
    CString column18;
    CString column29;
    CString column43;
    CString column22;
};
