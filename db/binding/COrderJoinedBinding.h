#pragma once

#include "db/binding/COrderTableBinding.h"

// Row of tssoc200.*, then tccom130.* (from position 67), then the names of the
// configuration's engineers teca, tecb and tecr, the name of the engineer of the
// first activity's object and the configuration's description: the 30 columns
// of COrderTableBinding and ten more.
class COrderJoinedBinding : public COrderTableBinding
{
public:
    COrderJoinedBinding();

    BoundColumn<CString> nama;                      // 68
    BoundColumn<CString> namc;                      // 69
    BoundColumn<CString> hono;                      // 70
    BoundColumn<CString> name;                      // 71
    BoundColumn<CString> pstc;                      // 72
    BoundColumn<CString> tecaName;                  // 74
    BoundColumn<CString> tecbName;                  // 75
    BoundColumn<CString> tecrName;                  // 76
    BoundColumn<CString> objectEngineerName;        // 77
    BoundColumn<CString> configurationDescription;  // 78
};
