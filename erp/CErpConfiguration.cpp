#include "erp/CErpConfiguration.h"

#include "erp/CErpConfigurationDispatch.h"
#include "erp/CErpSession.h"
#include "platform/com/AutomationRegistry.h"

CErpConfiguration::CErpConfiguration() : m_configuration(std::make_unique<CErpConfigurationDispatch>())
{
    const AutomationStatus status = m_configuration->CreateDispatch("Vorn.Configuration");
    if (status != AutomationStatus::Ok)
        CErpSession::Log(CString("the ERP configuration object is not available: ") + DescribeAutomationStatus(status));
}

CErpConfiguration::~CErpConfiguration() = default;

int CErpConfiguration::OpenConfigFile(const CString &path)
{
    bool loaded = false;
    return m_configuration->IsAttached() && m_configuration->Load(path, loaded) == AutomationStatus::Ok && loaded;
}

int CErpConfiguration::ShowConfigDialog()
{
    bool confirmed = false;
    return m_configuration->IsAttached() && m_configuration->Edit(confirmed) == AutomationStatus::Ok && confirmed;
}

int CErpConfiguration::SaveConfigFile(const CString &path)
{
    bool saved = false;
    return m_configuration->IsAttached() && m_configuration->Save(path, saved) == AutomationStatus::Ok && saved;
}

CString CErpConfiguration::GetServerProgId()
{
    CString progId;
    if (!m_configuration->IsAttached() || m_configuration->GetApplicationProgId(progId) != AutomationStatus::Ok)
        return {};
    if (!AutomationRegistry::IsValidProgId(progId.Str())) {
        CErpSession::Log("the configuration names no valid ProgID: " + progId);
        return {};
    }
    return progId;
}

CString CErpConfiguration::GetHostName()
{
    CString host;
    if (!m_configuration->IsAttached() || m_configuration->GetHost(host) != AutomationStatus::Ok)
        return {};
    return host;
}
