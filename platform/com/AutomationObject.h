#pragma once

// An object reached through dispatch calls: an in-process object, or the
// proxy of an object living in a local or remote server.

#include "platform/com/AutomationCall.h"

#include <chrono>

class AutomationObject
{
public:
    virtual ~AutomationObject() = default;

    // Runs one call. A proxy gives up when the timeout passes (TimedOut);
    // in-process objects answer at once and ignore it.
    virtual AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) = 0;

    // Runs one call inside its scope (see AutomationCallScope). The object's own property
    // calls do the work here; a proxy sends the call and its scope as one request, which
    // the server runs in this way. A failure of a property call of the scope fails the
    // whole (the call does not run when its scope cannot be set).
    virtual AutomationReply InvokeScoped(const AutomationCall &call, const AutomationCallScope &scope,
                                         std::chrono::milliseconds timeout);

    // False once the object can no longer be reached (its connection broke).
    virtual bool IsAlive() const { return true; }

    // Cuts a proxy's connection from any thread, so that a call waiting for its answer
    // ends at once (ConnectionLost) and later calls fail. In-process objects ignore it.
    virtual void Interrupt() {}
};
