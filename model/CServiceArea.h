#pragma once

#include "platform/afx/CString.h"

class CServiceAreaBinding;

class CServiceArea
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CServiceAreaBinding &row);

    CString csar; // service area code
    CString dsca; // description
    int artp = 0;
    CString cmsa;
    CString cwoc; // service centre of the area
};
