#pragma once

// Client handle on one automation object, in the manner of a dispatch
// driver: create or attach, then call members by dispatch id or by name.
// Every operation answers an AutomationStatus; the server's error text of
// the last failed call is kept for logging.

#include "platform/com/AutomationObject.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class AutomationDriver
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{30000};

    AutomationStatus CreateDispatch(const std::string &progId);
    AutomationStatus AttachActive(const std::string &progId);
    AutomationStatus CreateRemote(const std::string &progId, const std::string &machine, std::uint16_t port);
    void Attach(std::shared_ptr<AutomationObject> object);
    // Drops this handle's reference; the connection of a proxy closes with the last one.
    void Release();

    bool IsAttached() const { return m_object != nullptr; }
    // The object this handle refers to (for Interrupt from another thread).
    std::shared_ptr<AutomationObject> GetObject() const { return m_object; }
    bool IsAlive() const { return m_object && m_object->IsAlive(); }

    // Deadline of the calls that name none.
    void SetCallTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds GetCallTimeout() const { return m_timeout; }

    AutomationStatus InvokeMethod(int dispId, std::vector<AutomationValue> arguments, AutomationValue *result = nullptr);
    AutomationStatus InvokeMethod(int dispId, std::vector<AutomationValue> arguments, AutomationValue *result,
                                  std::chrono::milliseconds timeout);
    AutomationStatus InvokeMethod(const std::string &name, std::vector<AutomationValue> arguments,
                                  AutomationValue *result = nullptr);
    // A method called inside its scope (see AutomationCallScope): readValues receives the
    // properties read after it.
    AutomationStatus InvokeMethod(int dispId, std::vector<AutomationValue> arguments, const AutomationCallScope &scope,
                                  AutomationValue &result, std::vector<AutomationValue> &readValues,
                                  std::chrono::milliseconds timeout);
    AutomationStatus GetProperty(int dispId, AutomationValue &result);
    AutomationStatus GetProperty(const std::string &name, AutomationValue &result);
    AutomationStatus SetProperty(int dispId, AutomationValue value);
    AutomationStatus SetProperty(const std::string &name, AutomationValue value);

    const std::string &GetLastErrorText() const { return m_lastErrorText; }

private:
    AutomationStatus Run(AutomationCall call, AutomationValue *result, std::chrono::milliseconds timeout);

    std::shared_ptr<AutomationObject> m_object;
    std::chrono::milliseconds m_timeout = DefaultTimeout;
    std::string m_lastErrorText;
};
