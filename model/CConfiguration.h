#pragma once

#include "platform/afx/CString.h"

class CConfigurationBinding;

// One configuration (tscfg220), a row of the configuration views. The further
// columns are carried as read.
class CConfiguration
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CConfigurationBinding &row);

    CString ccfg; // configuration code
    CString dsca; // description
    CString column14;
    CString column6;
    CString column7;
    CString column9;
    CString column10;
    CString column11;
    CString column18;
    double column19 = 0.0;
    double column20 = 0.0;
    CString column27;
    CString column16;
};
