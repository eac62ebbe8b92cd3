#pragma once

// Where the wizard finds the engine the board filled: the engine process
// leaves the path of its socket (or its TCP port) in a file of the private
// runtime folder; the wizard reads it and connects there. An engine that ends
// removes its announcement unless a newer engine has announced itself since;
// announcing and removing take turns on a lock, so that an ending engine never
// removes the announcement of the one that follows it.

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
    // The announcement's file, and the file an engine holds locked while it announces or
    // withdraws itself ("" without a runtime folder).
    static std::string FilePath();
    static std::string LockPath();
};
