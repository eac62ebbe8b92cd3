#pragma once

#include "model/CRecordList.h"
#include "model/CUserSettings.h"

// Settings records by value with a built-in cursor. Records are matched by
// their settings code, compared exactly (case and trailing blanks count).
class CUserSettingsList : public CRecordList<CUserSettings>
{
public:
    void AddSettings(const CUserSettings &settings);
    // Removes the first record with the same code; nothing when there is none.
    void RemoveSettings(CUserSettings settings);
    // Walks with the cursor from the head; copies the first record with the
    // probe's code into the probe: 1, or 0 when there is none.
    int FindSettings(CUserSettings &probe);
    // First record with the same code from start (the head when none).
    POSITION FindPosition(CUserSettings settings, POSITION start = nullptr) const;
};
