#pragma once

// The engine's parameter object: one text put per slot, then Apply.

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

#include <memory>

class IAssistantParameters
{
public:
    enum Slot : int {
        PutServiceCentersSlot = 12,
        PutServiceAreasSlot = 14,
        PutParameter16Slot = 16,
        PutStartTimeSlot = 26,
        ApplySlot = 27,
        PutOrderKeysSlot = 32,
        PutEngineersSlot = 34,
        PutLoginSlot = 39,
        PutPasswordSlot = 41,
        PutDataSourceSlot = 43,
        PutDatabaseSlot = 45,
        PutDatabaseKindSlot = 47,
    };

    IAssistantParameters(std::shared_ptr<AutomationObject> object, std::chrono::milliseconds callTimeout);

    AutomationStatus PutServiceCenters(const CString &value) { return Put(PutServiceCentersSlot, value); }
    AutomationStatus PutServiceAreas(const CString &value) { return Put(PutServiceAreasSlot, value); }
    AutomationStatus PutParameter16(const CString &value) { return Put(PutParameter16Slot, value); }
    AutomationStatus PutStartTime(const CString &value) { return Put(PutStartTimeSlot, value); }
    AutomationStatus PutOrderKeys(const CString &value) { return Put(PutOrderKeysSlot, value); }
    AutomationStatus PutEngineers(const CString &value) { return Put(PutEngineersSlot, value); }
    AutomationStatus PutLogin(const CString &value) { return Put(PutLoginSlot, value); }
    AutomationStatus PutPassword(const CString &value) { return Put(PutPasswordSlot, value); }
    AutomationStatus PutDataSource(const CString &value) { return Put(PutDataSourceSlot, value); }
    AutomationStatus PutDatabase(const CString &value) { return Put(PutDatabaseSlot, value); }
    AutomationStatus PutDatabaseKind(const CString &value) { return Put(PutDatabaseKindSlot, value); }
    AutomationStatus Apply();

    const CString &GetErrorText() const { return m_errorText; }

private:
    AutomationStatus Put(int slot, const CString &value);
    AutomationStatus Finish(AutomationStatus status);

    AutomationDriver m_driver;
    CString m_errorText;
};
