#pragma once

// The scheduling-assistant engine: a class served by a local server on this
// computer, or by a server on the engine machine reached over TCP. Its
// parameter and result objects live on the same connection.

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

#include <memory>

class IAssistantParameters;
class IAssistantResult;

class IAssistantEngine
{
public:
    static constexpr char ProgId[] = "ZefAssistant.Engine";
    static constexpr char ClassId[] = "{32484F7B-1141-45FF-A6A0-315DD8EE58F9}";
    static constexpr char InterfaceId[] = "{079EAF25-88E8-406B-8647-0164386A1B97}";
    static constexpr char ParametersInterfaceId[] = "{D8DA5557-6DFC-46EA-826B-B41552AF19C5}";
    static constexpr char ResultInterfaceId[] = "{22771A57-1733-4F88-8110-47D5A9845711}";

    enum Slot : int { GetParametersSlot = 8, InitializeSlot = 9, GetResultSlot = 10 };

    explicit IAssistantEngine(std::chrono::milliseconds callTimeout);

    // On this computer (local server) or on the named machine.
    AutomationStatus CreateLocal();
    AutomationStatus CreateRemote(const CString &machine, std::uint16_t port);
    void Release();

    AutomationStatus Initialize();
    AutomationStatus GetParameters(std::unique_ptr<IAssistantParameters> &parameters);
    AutomationStatus GetResult(long which, std::shared_ptr<IAssistantResult> &result);

    const CString &GetErrorText() const { return m_errorText; }

private:
    AutomationStatus Finish(AutomationStatus status);

    std::chrono::milliseconds m_callTimeout;
    std::shared_ptr<AutomationObject> m_object;
    AutomationDriver m_driver;
    CString m_errorText;
};
