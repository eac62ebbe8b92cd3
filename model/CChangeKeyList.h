#pragma once

#include "model/CChangeKey.h"
#include "model/CRecordList.h"

class CChangeKeyList : public CRecordList<CChangeKey>
{
public:
    void AddKey(const CChangeKey &key) { AddTail(key); }

    // 1 when an entry concerns the probe (orno, acln, asln set), else 0. Entries
    // are tried in list order with the cursor; the first that qualifies decides:
    // - an assignment-line entry (asln > 0 and acln > 0) qualifies with the same
    //   orno and the same acln or asln; only when all three agree is it copied
    //   into the probe;
    // - any other entry qualifies with the same orno and acln and is copied.
    int FindKey(CChangeKey &probe);
};
