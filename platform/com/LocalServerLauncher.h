#pragma once

// Reaches the local server of an executable: connects to its socket, and
// when nobody listens there and starting is allowed, starts the executable
// as a detached process and waits until it reports that it listens.
//
// The server is started with "--automation-socket <path> --ready-fd 3" and
// inherits the environment of the creator (its time zone included); its
// output goes to a log file beside the socket.

#include "platform/com/AutomationStatus.h"
#include "platform/com/FrameConnection.h"

#include <chrono>
#include <memory>
#include <string>

class LocalServerLauncher
{
public:
    static AutomationStatus Connect(const std::string &executable, bool startWhenNotRunning,
                                    std::unique_ptr<FrameConnection> &connection, std::string &errorText);

    // How long a start may take (PLANDORA_COM_START_TIMEOUT_MS, default 10 s).
    static std::chrono::milliseconds StartTimeout();

private:
    static bool Start(const std::string &executable, const std::string &socketPath, std::string &errorText);
};
