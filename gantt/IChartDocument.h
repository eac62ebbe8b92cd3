#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CDataAccess;
class CServiceActivityList;
class CServiceEmployeeList;
class CServiceOrderList;
class CSpcPlanList;
class CTimeIntervalList;
class CUserSettings;

// The document as the chart uses it: its current settings, the lists behind rows and
// bars, the flags that steer a reset and a load, the calendar bookkeeping and the
// colour and symbol look-ups. CPlandoraDoc answers it through CChartDocumentAdapter;
// tests give the chart a document of their own.
class IChartDocument
{
public:
    virtual ~IChartDocument() = default;

    virtual const CUserSettings &GetSettings() const = 0;
    virtual CString GetUiFontName() const = 0;
    virtual CDataAccess &GetDataAccess() = 0;

    // Lists behind the chart's rows and bars.
    virtual CServiceEmployeeList &GetEngineers() = 0;
    virtual CServiceOrderList &GetChartOrders() = 0;
    virtual CServiceActivityList &GetChartActivities() = 0;
    virtual CSpcPlanList &GetPlannedActivities() = 0;

    // Flags (0 or 1).
    virtual int GetGetLatestFlag() const = 0;
    virtual int GetReloadPending() const = 0;
    virtual void SetReloadPending(int pending) = 0;
    virtual int GetConfigurationObjectView() const = 0;

    // Timescale and calendar bookkeeping.
    virtual int GetTimescale() const = 0;
    virtual COleDateTime GetVisibleStart() const = 0;
    virtual void SetVisibleStart(const COleDateTime &start) = 0;
    virtual int GetLoadDays() const = 0;
    virtual void SetLoadDays(int days) = 0;
    virtual void GetCalendarWindow(COleDateTime &start, COleDateTime &end) const = 0;
    virtual void SetCalendarWindow(const COleDateTime &start, const COleDateTime &end) = 0;
    virtual CTimeIntervalList &GetLoadedIntervals() = 0;

    // Look-ups of the current settings: a colour of 0 to 0xFFFFFF, or -1 when none.
    virtual int LookupSettingColor(CString code) = 0;
    virtual int GetPriorityColor(COleDateTime date, double *threshold) = 0;
    virtual int GetPriorityColorBetween(COleDateTime later, COleDateTime earlier, double *threshold) = 0;
    virtual int GetBlockStartShape() = 0;
    virtual int GetBlockEndShape() = 0;
    virtual int GetEmergencyStartShape() = 0;
    virtual int GetEmergencyEndShape() = 0;
    virtual int GetAppointmentStartShape() = 0;
    virtual int GetAppointmentEndShape() = 0;
    virtual int GetEmergencyAppointmentStartShape() = 0;
    virtual int GetEmergencyAppointmentEndShape() = 0;
};
