#pragma once

#include "db/binding/CActivityTableBinding.h"

// Row of the joined activity statement: tssoc210.*, then (positions 54 to 79)
// the order's blyn, emer, lcad, stna and ccfg, the names of the configuration's
// engineers teca, tecb, tecr and of the object's engineer, the configuration's
// and the object's descriptions, and three addresses: the object's delivery
// address, the configuration's address and the order's location address.
class CActivityJoinedBinding : public CActivityTableBinding
{
public:
    CActivityJoinedBinding();

    BoundColumn<unsigned char> blyn;                // 54
    BoundColumn<unsigned char> emer;                // 55
    BoundColumn<CString> lcad;                      // 56
    BoundColumn<CString> stna;                      // 57
    BoundColumn<CString> orderConfiguration;        // 58
    BoundColumn<CString> tecaName;                  // 59
    BoundColumn<CString> tecbName;                  // 60
    BoundColumn<CString> tecrName;                  // 61
    BoundColumn<CString> objectEngineerName;        // 62
    BoundColumn<CString> configurationDescription;  // 63
    BoundColumn<CString> objectDescription;         // 64
    Address objectAddress;                          // 65-69
    Address configurationAddress;                   // 70-74
    Address locationAddress;                        // 75-79
};
