#pragma once

#include "platform/afx/CString.h"

class CServiceCenterBinding;

class CServiceCenter
{
public:
    // A cmwc that is not read becomes one blank, not empty text.
    // Defined beside its row binding (db/binding).
    void FromBinding(const CServiceCenterBinding &row);

    CString cwoc; // service centre code
    CString dsca; // description
    int wctp = 0;
    CString cmwc;
};
