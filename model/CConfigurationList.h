#pragma once

#include "model/CConfiguration.h"
#include "model/CRecordList.h"

class CConfigurationList : public CRecordList<CConfiguration>
{
public:
    void AddConfiguration(const CConfiguration &configuration) { AddTail(configuration); }
    // Copies the element at the zero-based index: 1, or 0 when the index is out
    // of range (output unchanged).
    int GetAt(int index, CConfiguration &output) const;
    using CRecordList<CConfiguration>::GetAt;
    // Walks with the cursor: the zero-based index of the first element with the
    // same ccfg, or -1.
    int IndexOf(CConfiguration configuration);
};
