#pragma once

#include "model/CAddress.h"
#include "model/CRecordList.h"

class CAddressList : public CRecordList<CAddress>
{
public:
    void AddAddress(const CAddress &address) { AddTail(address); }
    // Walks with the cursor; copies the first address with the probe's cadr into
    // the probe: 1, or 0 when there is none.
    int FindAddress(CAddress &probe)
    {
        const CString wanted = probe.cadr;
        return FindWithCursor(probe, [&](const CAddress &address) { return address.cadr == wanted; });
    }
};
