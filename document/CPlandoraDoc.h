#pragma once

#include "db/planning/CDataAccess.h"
#include "document/CPlanningWrites.h"
#include "erp/CErpServiceSession.h"
#include "model/CAvailabilityTypeList.h"
#include "model/CChangeKeyList.h"
#include "model/CConfiguration.h"
#include "model/CConfigurationList.h"
#include "model/CCursorStringList.h"
#include "model/CFilterList.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CResponseTimeList.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceEmployeeList.h"
#include "model/CServiceObjectList.h"
#include "model/CServiceOrderList.h"
#include "model/CServiceTypeList.h"
#include "model/CSkillList.h"
#include "model/CSpcPlanList.h"
#include "model/CTimeIntervalList.h"
#include "model/CUserSettings.h"
#include "model/CUserSettingsList.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CDocument.h"

#include <memory>
#include <vector>

class IDocumentStartupUi;
struct ChildStartValues;
class IPlanningViewState;

// The one document of the process: the data layer (database access and ERP session),
// every record list that the views, the frame and the dialogs show or change, the
// current user settings, the login values and the flags through which the frame, the
// chart and the queue agree on what must be reloaded.
//
// Constructing it with a start-up interface is the whole start-up of the data layer:
// lmt.ini, login, company, dialect, settings code, reference data, ERP configuration and
// connection, the ERP values the chart needs. A start-up that cannot go on throws
// CStartupExit (exit code 1), after its message where it has one. The destructor of a
// started document stores the login values and the settings code in lmt.ini and ends the
// ERP session.
//
// The data members are public: the frame, the views, the chart and the dialogs read and
// write them directly. Only the user-interface thread reads and writes the document and its
// lists; a worker holds value copies and hands its results and status texts back through
// posts that run on the user-interface thread.
class CPlandoraDoc : public CDocument
{
public:
    // The whole start-up (see the class comment).
    explicit CPlandoraDoc(IDocumentStartupUi &ui);
    // Members with their initial values only, no start-up (tests and tools that connect
    // the data layer themselves). Its destructor stores nothing.
    struct NoStartup {};
    explicit CPlandoraDoc(NoStartup);
    ~CPlandoraDoc() override;

    CPlandoraDoc(const CPlandoraDoc &) = delete;
    CPlandoraDoc &operator=(const CPlandoraDoc &) = delete;

    // The class library's new-document handling: nothing to do, TRUE.
    virtual bool OnNewDocument();

    // The start-up's connection of the ERP session to the client of progId: the session
    // tells a lost connection (ShowErpConnectionLoss), works for the document's company and
    // reads the first day of the week and the planning method. Without a client, or when
    // those reads fail, it shows its message and throws CStartupExit. Public for the tests
    // whose document, made without start-up, connects its session as the program does.
    void ConnectErp(const CString &progId);

    // The ProgID of the ERP client from the configuration file named by the settings'
    // vxpa; sets the ERP host. Shows the file dialog (at most once) when the file is
    // missing or not valid; throws CStartupExit when no valid file is found.
    CString CheckVxConfiguration();

    // --- lmt.ini -------------------------------------------------------------------
    // Remembers the current directory as the start directory, then reads the six login
    // values from the file there. FALSE (fields unchanged) without name or file.
    bool ReadIniFile(const CString &fileName);
    // Writes the six login values (never the password) to the file in the start
    // directory. FALSE when it cannot be written.
    bool WriteIniFile(const CString &fileName);

    // --- Data sets per view mode ------------------------------------------------------
    void ReloadMasterData();
    void ReloadConfigurations();
    void ClearDataLists();
    void LoadOrdersByEngineerData();        // view mode 0
    void LoadOrdersByConfigurationData();   // view mode 1
    void LoadActivitiesByEngineerData();    // view modes 2 and 6
    void LoadActivitiesByObjectData();      // view mode 3
    void LoadPlannedByConfigurationData();  // view mode 4
    void LoadPlannedByObjectData();         // view mode 5

    // --- Look-ups ----------------------------------------------------------------------
    // The colour of a service type in the settings' csrp map, or -1.
    int LookupSettingColor(CString serviceType);
    // The priority colour of the time from now until date (cpts map), or -1; the
    // threshold of the priority time scale found is written to threshold.
    int GetPriorityColor(COleDateTime date, double *threshold);
    // The same for the time from earlier until later.
    int GetPriorityColorBetween(COleDateTime later, COleDateTime earlier, double *threshold);

    // Refills rowList with the engineer's orders of the load window and merges them into
    // the chart-order list in planned-start order; an order already there (same order
    // number) is replaced. Answers the number of orders added to the chart-order list.
    int LoadEngineerOrders(CServiceEmployee engineer, CServiceOrderList *rowList);
    // The same for the engineer's assignment lines and the chart-activity list (key:
    // order number, activity line, assignment line). Answers the number of lines loaded.
    int LoadEngineerAssignments(CServiceEmployee engineer, CServiceActivityList *rowList);

    // While one is open, the two calls above fill rowList and answer as always but keep the
    // loaded lists, and the chart lists take them all in one walk when it closes, instead
    // of one walk of the whole chart list per engineer: a chart that reads every engineer's
    // items in a row, with nothing reading the chart lists meanwhile, opens one around
    // them. The chart lists end as the calls one by one would leave them. An inner batch
    // joins the outer one.
    class ChartMergeBatch
    {
    public:
        explicit ChartMergeBatch(CPlandoraDoc &doc);
        ~ChartMergeBatch();
        ChartMergeBatch(const ChartMergeBatch &) = delete;
        ChartMergeBatch &operator=(const ChartMergeBatch &) = delete;

    private:
        CPlandoraDoc &m_doc;
        bool m_outermost = false;
    };
    // Inside an open ChartMergeBatch: reads the orders (or the assignment lines) of these
    // engineers at once where the data layer can answer for them as the single read, so
    // that LoadEngineerOrders (LoadEngineerAssignments) of each of them answers from what
    // was read.
    void PrefetchEngineerOrders(const std::vector<CString> &engineers);
    void PrefetchEngineerAssignments(const std::vector<CString> &engineers);

    // The Gantt control's symbol shape of each symbol setting.
    int GetBlockStartShape() const;
    int GetBlockEndShape() const;
    int GetEmergencyStartShape() const;
    int GetEmergencyEndShape() const;
    int GetEmergencyAppointmentStartShape() const;
    int GetEmergencyAppointmentEndShape() const;
    int GetAppointmentStartShape() const;
    int GetAppointmentEndShape() const;

    // Empties the settings list and the settings-code list, then reads every stored
    // settings code into the latter.
    void ReloadSettingCodes();

    // --- Read-back from the ERP ------------------------------------------------------
    // After the ERP has changed an order, its state of the order and of the order's
    // activities, assignment lines and engineer lines is read back and written into the
    // planning tables (each write with its audit row). Only the order number of the
    // given order is used.
    //
    // Each answers 1 when the ERP's answer was written whole, 0 otherwise. An answer is
    // written only when the call answered done and every record of it is whole (its full
    // field count, its keys in place); a failed, refused, late, foreign or malformed
    // answer writes nothing. Every 0 and every record passed over leaves a line in the
    // ERP log; the caller tells the planner.
    //
    // The ERP's times and status of every activity (five columns over the stored row).
    int SyncOrderActivitiesFromErp(CServiceOrder order);
    // Every assignment line, updated or inserted.
    int SyncOrderAssignmentsFromErp(CServiceOrder order);
    // The engineer and activity line of every assignment line, updated or inserted. A
    // line that names another order is passed over.
    int SyncEngineerDetailsFromErp(CServiceOrder order);
    // The order's planning columns; only when the stored order could be read as well.
    int RefreshOrderFromErp(CServiceOrder order);
    // The same, for callers that re-read an order after saving or unassigning it.
    int RefreshSavedOrderFromErp(CServiceOrder order);
    // After a release: the ERP's times, status and appointment of every activity laid
    // over every element of it in the chart activities (listFlag 10: the queue
    // activities when the chart holds none) and over its stored row, which keeps every
    // column the ERP does not carry.
    int RefreshReleasedActivitiesFromErp(CServiceOrder order, int listFlag);

    // --- Around the data --------------------------------------------------------------
    // The main window's view state for the activity loaders (may stay unset).
    void SetViewState(const IPlanningViewState *viewState);
    // True in a child instance (a further view started with a command line).
    bool IsChildInstance() const { return m_childInstance; }

    // --- Members ----------------------------------------------------------------------
    // The reads, the saved filters and the user settings; its writers of planning records
    // answer to m_writes alone (the compiler holds every other caller off them).
    CDataAccess m_dataAccess;
    // Every write of a planning record goes through here (see CPlanningWrites).
    CPlanningWrites m_writes{m_dataAccess};
    CErpServiceSession m_erpSession;
    CServiceCenterList m_serviceCenters;
    CServiceAreaList m_serviceAreas;
    CServiceEmployeeList m_engineers;
    CSkillList m_skills;
    CAvailabilityTypeList m_availabilityTypes;
    CPriorityTimeScaleList m_priorityTimeScales;
    CResponseTimeList m_responseTimes;
    CServiceTypeList m_serviceTypes;
    CConfigurationList m_configurations;
    CServiceObjectList m_objects;
    CServiceOrderList m_chartOrders;
    CServiceOrderList m_queueOrders;
    CServiceActivityList m_queueActivities;
    CServiceActivityList m_chartActivities;
    CSpcPlanList m_plannedActivities;
    CUserSettingsList m_settingsList;
    CCursorStringList m_settingCodes;
    CFilterList m_filters;
    int m_activeFilter = -1;
    CUserSettings m_settings;
    CConfiguration m_objectViewConfiguration;
    CString m_login;
    CString m_password;
    CString m_dataSource;
    CString m_database;
    CString m_storedSettingCode;
    CString m_platform;
    CString m_serverName;
    int m_planningMethod = 0;
    double m_maxInterruption = 0.0;
    int m_reloadPending = 0;
    int m_availabilityWindow = 0;
    int m_company = 0;
    CString m_erpHost;
    int m_weekStartRule = 0;
    int m_weekStartDay = 0;
    CString m_startDirectory; // kept whole, however long
    COleDateTime m_calendarStart;
    COleDateTime m_calendarEnd;
    COleDateTime m_lastLoadTime;
    int m_loadDays = 0;
    CServiceOrderList m_changedOrders;
    CServiceActivityList m_changedActivities;
    CChangeKeyList m_changedOrderKeys;
    CChangeKeyList m_changedActivityKeys;
    CString m_fontName;
    CString m_durationUnit;
    int m_savedTimescale = 0;
    CUserSettings m_savedSettings;
    CString m_statusText;
    CTimeIntervalList m_loadedIntervals;
    int m_previousTimescale = 0;
    COleDateTime m_visibleStart;
    int m_timescale = 0;
    COleDateTime m_refreshTo;
    COleDateTime m_refreshFrom;
    int m_getLatest = 0;
    int m_configObjectView = 0;

private:
    // Start-up steps.
    void StartUp(IDocumentStartupUi &ui);
    void LogIn(IDocumentStartupUi &ui, bool child, const ChildStartValues &childValues);
    void ChooseSettingsCode(IDocumentStartupUi &ui, bool child, const ChildStartValues &childValues);
    // Lets the ERP session tell the planner when it gives a call up for a lost connection:
    // a message box with the exclamation icon and OK, titled with the application title.
    void ShowErpConnectionLoss();
    void ReadErpParameterData();
    // Opens the configuration file at path: ProgID and host on success.
    bool OpenConfiguration(const CString &path, CString &progId);
    // The settings list's entry of the current code becomes a copy of the current settings.
    void ReplaceCurrentSettingsEntry();

    // The date window of a data set and of the engineer-row loaders.
    COleDateTime WindowFrom() const;
    COleDateTime WindowTo() const;
    // Engineers of modes 0, 2 and 6, only while a reload is pending.
    void ReloadEngineers();

    // The loaded lists of an open ChartMergeBatch.
    struct PendingChartMerge;
    std::shared_ptr<PendingChartMerge> m_pendingChartMerge;

    IDocumentStartupUi *m_ui = nullptr;
    bool m_childInstance = false;
    bool m_started = false;
};
