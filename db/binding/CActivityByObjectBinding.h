#pragma once

#include "db/binding/CActivityTableBinding.h"

// Row of the activities-by-object statement: tssoc210.*, then (positions 54 to
// 75) the order's blyn, emer, lcad, stna and ccfg, the configuration's address
// code tscfg220.cadr, the object's delivery address code tscfg200.cdel, and
// three addresses: the object's delivery address, the configuration's address
// and the order's location address.
class CActivityByObjectBinding : public CActivityTableBinding
{
public:
    CActivityByObjectBinding();

    BoundColumn<unsigned char> blyn;            // 54
    BoundColumn<unsigned char> emer;            // 55
    BoundColumn<CString> lcad;                  // 56
    BoundColumn<CString> stna;                  // 57
    BoundColumn<CString> orderConfiguration;    // 58
    BoundColumn<CString> cadr;                  // 59
    BoundColumn<CString> cdel;                  // 60
    Address objectAddress;                      // 61-65
    Address configurationAddress;               // 66-70
    Address locationAddress;                    // 71-75
};
