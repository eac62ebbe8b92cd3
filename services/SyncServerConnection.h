#pragma once

// The synchronisation server reached through the automation layer: the local server of the
// program's server registry when the machine named is this host, otherwise the server on
// that machine over TCP. The object never leaves the thread of the job that created it;
// only Interrupt may come from another thread.

#include "platform/com/AutomationDriver.h"
#include "services/ISyncServer.h"

#include <chrono>
#include <memory>

class SyncServerConnection : public ISyncServer
{
public:
    // The TCP port of a synchronisation server on another machine
    // (PLANDORA_SYNC_SERVER_PORT overrides it).
    static constexpr std::uint16_t DefaultTcpPort = 47315;
    static std::uint16_t TcpPort();

    // True for an empty name, "localhost", and this host's name (with or without its
    // domain), compared without regard to case.
    static bool IsThisHost(const std::string &machine);

    // Creates the server object; errorText carries the layer's text for a failure.
    static AutomationStatus Create(const std::string &machine, std::chrono::milliseconds callTimeout,
                                   std::unique_ptr<SyncServerConnection> &connection, std::string &errorText);

    AutomationStatus Logon(const std::string &logonText, const std::string &database, const std::string &databaseServer,
                           const std::string &company, std::int32_t &logonId) override;
    AutomationStatus StartTableTask(std::int32_t logonId, std::int32_t taskCode, std::int32_t method,
                                    std::int32_t &taskId) override;
    AutomationStatus StartCalendarTask(std::int32_t logonId, const std::string &engineer,
                                       std::int32_t &taskId) override;
    AutomationStatus GetTaskState(std::int32_t logonId, std::int32_t taskId,
                                  std::optional<std::int32_t> &state) override;
    void Interrupt() override;

private:
    AutomationStatus CallForInt(int slot, std::vector<AutomationValue> arguments, std::optional<std::int32_t> &out);

    AutomationDriver m_driver;
    std::shared_ptr<AutomationObject> m_object; // for Interrupt
};
