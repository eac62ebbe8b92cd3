#pragma once

// The synchronisation server ("Zef Service Concordix") as this program uses it: a logon and
// table and calendar tasks whose states are polled. The members are reached by their fixed
// dispatch ids; texts travel as text values, out values come back as the call's result.

#include "platform/com/AutomationStatus.h"

#include <cstdint>
#include <optional>
#include <string>

class ISyncServer
{
public:
    static constexpr const char *ProgId = "Zef.Concordix.SyncServer";
    static constexpr const char *ClassId = "{5AD49DAB-A2F7-464D-9CC6-C570E5932B70}";
    static constexpr const char *InterfaceId = "{AA2F833A-E5CC-4C7D-972C-F93ADF4433CF}";

    static constexpr int SlotLogon = 18;
    static constexpr int SlotStartTableTask = 19;
    static constexpr int SlotStartCalendarTask = 21;
    static constexpr int SlotGetTaskState = 23;

    // The fixed logon text.
    static constexpr const char *LogonText = "7315";

    // Table task codes, in the order they are started, and the methods.
    static constexpr std::int32_t TaskServiceOrders = 12;
    static constexpr std::int32_t TaskServiceOrderActivities = 15;
    static constexpr std::int32_t TaskServiceExecutionAssignments = 14;
    static constexpr std::int32_t MethodFullTable = 1;
    static constexpr std::int32_t MethodChangedData = 2;

    // Task states: 2 running; 4 and 12 finished; 20 and 28 failed; anything else (and 0,
    // before the first poll) not completed.
    static constexpr std::int32_t StateRunning = 2;
    static bool IsFinished(std::int32_t state) { return state == 4 || state == 12; }
    static bool IsFailed(std::int32_t state) { return state == 20 || state == 28; }

    virtual ~ISyncServer() = default;

    virtual AutomationStatus Logon(const std::string &logonText, const std::string &database,
                                   const std::string &databaseServer, const std::string &company,
                                   std::int32_t &logonId) = 0;
    virtual AutomationStatus StartTableTask(std::int32_t logonId, std::int32_t taskCode, std::int32_t method,
                                            std::int32_t &taskId) = 0;
    virtual AutomationStatus StartCalendarTask(std::int32_t logonId, const std::string &engineer,
                                               std::int32_t &taskId) = 0;
    // state stays empty when the server gives no value.
    virtual AutomationStatus GetTaskState(std::int32_t logonId, std::int32_t taskId,
                                          std::optional<std::int32_t> &state) = 0;
    // Cuts the connection from another thread; a call waiting on it ends at once.
    virtual void Interrupt() = 0;
};
