#pragma once

#include "platform/afx/CString.h"

// One audit entry listed by Get Latest Data.
class CChangeKey
{
public:
    CChangeKey() = default;
    CChangeKey(const CChangeKey &) = default;
    CChangeKey &operator=(const CChangeKey &) = default;
    virtual ~CChangeKey() = default;

    CString action; // "U" updated, "I" inserted, "D" deleted
    int asln = 0;   // assignment line; 0 for an order or activity entry
    int acln = 0;   // activity line; 0 for an order entry
    CString orno;   // order number
};
