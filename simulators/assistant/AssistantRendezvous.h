#pragma once

// Where the wizard finds the engine the board filled: the engine process
// leaves the path of its socket (or its TCP port) in a file of the private
// runtime folder; the wizard reads it and connects there.

#include "platform/com/FrameConnection.h"

#include <memory>
#include <string>

class AssistantRendezvous
{
public:
    static void Announce(const std::string &socketPath, int tcpPort);
    static void Withdraw(const std::string &socketPath);
    // A connection to the announced engine; nothing when none is announced or it is gone.
    static std::unique_ptr<FrameConnection> Connect(std::string &error);

private:
    static std::string FilePath();
};
