#include "document/CPlandoraDoc.h"

#include "document/CStartupExit.h"
#include "document/IDocumentStartupUi.h"
#include "erp/CErpConfiguration.h"
#include "erp/CErpSession.h"
#include "model/CTokenizer.h"
#include "model/ValueConversions.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

constexpr const char *IniFileName = "lmt.ini";
constexpr int LoginAttempts = 3;

// Connect's answer when no client is reachable: the process cannot go on.
constexpr int ConnectNoClient = 3;

[[noreturn]] void ExitStartup()
{
    throw CStartupExit(1);
}

// A message of the start-up: no owner window exists yet.
void StartupMessage(int stringId)
{
    AfxMessageBox(stringId, MB_OK);
}

// An automation call that was not made or never answered; a refusal by the ERP is an
// answer and does not count.
bool AutomationFailed(const CErpSession &session)
{
    const long code = session.GetLastCode();
    return code == CErpSession::NotConnectedCode || code == CErpSession::TimedOutCode;
}

} // namespace

CPlandoraDoc::CPlandoraDoc(NoStartup)
{
}

CPlandoraDoc::CPlandoraDoc(IDocumentStartupUi &ui)
    : m_ui(&ui)
{
    // The program's document, its connection and its ERP session belong to the
    // user-interface thread.
    m_dataAccess.BindToUiThread();
    m_erpSession.BindToUiThread();
    StartUp(ui);
}

CPlandoraDoc::~CPlandoraDoc()
{
    if (!m_started)
        return;
    m_storedSettingCode = m_settings.seco;
    WriteIniFile(IniFileName);
    m_erpSession.Disconnect();
}

bool CPlandoraDoc::OnNewDocument()
{
    return true;
}

void CPlandoraDoc::ShowErpConnectionLoss()
{
    m_erpSession.SetConnectionLostHandler(
        [](const CString &message) { ShowMessage(message, MessageKindWarning, MB_OK); });
}

void CPlandoraDoc::SetViewState(const IPlanningViewState *viewState)
{
    m_dataAccess.SetViewState(viewState);
}

void CPlandoraDoc::StartUp(IDocumentStartupUi &ui)
{
    m_activeFilter = -1;
    ReadIniFile(IniFileName);

    ChildStartValues childValues;
    m_childInstance = ui.GetChildStartValues(childValues);

    LogIn(ui, m_childInstance, childValues);
    if (!m_dataAccess.GetCompany(&m_company)) {
        StartupMessage(IDS_NO_COMPANY);
        ExitStartup();
    }
    ChooseSettingsCode(ui, m_childInstance, childValues);
    m_dataAccess.LoadSettingCodeDetails(m_settings.seco, &m_settings);
    // A child opens in the view mode it was started for. This lives in memory only: the
    // planner's stored start view stays as it is.
    if (m_childInstance)
        m_settings.vidt = childValues.viewCode;
    m_settingsList.AddSettings(m_settings);
    ReloadMasterData();

    if (m_childInstance)
        m_settings.vxpa = childValues.configurationPath;
    m_settings.vxpa.Trim();
    ConnectErp(CheckVxConfiguration());

    WriteIniFile(IniFileName);
    ReadErpParameterData();
    m_started = true;
    // The start-up dialogs belong to the start-up; the interface need not outlive it.
    m_ui = nullptr;
}

void CPlandoraDoc::LogIn(IDocumentStartupUi &ui, bool child, const ChildStartValues &childValues)
{
    DocumentLoginValues values{m_login, CString(), m_dataSource, m_database, m_platform, m_serverName};
    for (int attempt = 0; attempt < LoginAttempts; ++attempt) {
        if (child) {
            values.login = childValues.login;
            values.password = childValues.password;
            values.dataSource = childValues.dataSource;
            values.database = childValues.database;
            values.serverName = childValues.serverName;
        } else if (ui.RunLoginDialog(values, attempt) != IDOK) {
            ExitStartup();
        }
        m_login = values.login;
        m_password = values.password;
        m_dataSource = values.dataSource;
        m_database = values.database;
        m_platform = values.platform;
        m_serverName = values.serverName;

        if (m_dataAccess.OpenCommunication(m_settings, m_login, m_password, m_dataSource, m_database, m_platform)) {
            m_dataAccess.SetDialect(m_platform == "0" ? CDataAccessCore::Oracle : StringToInt(m_platform));
            m_dataAccess.ChangeSettingsForDatabase(m_database);
            return;
        }
        if (attempt + 1 < LoginAttempts)
            StartupMessage(IDS_VERIFY_LOGIN);
    }
    StartupMessage(IDS_CANNOT_CONNECT);
    ExitStartup();
}

void CPlandoraDoc::ChooseSettingsCode(IDocumentStartupUi &ui, bool child, const ChildStartValues &childValues)
{
    if (child) {
        m_settings.seco = childValues.settingsCode;
    } else {
        m_settings.seco = m_storedSettingCode;
        if (ui.RunSettingsCodeDialog(*this) != IDOK)
            ExitStartup();
    }
    m_storedSettingCode = m_settings.seco;
}

void CPlandoraDoc::ConnectErp(const CString &progId)
{
    // From its first call on, a call given up for a lost connection is told to the planner.
    ShowErpConnectionLoss();
    const int connected = m_erpSession.Connect(progId);
    if (connected == ConnectNoClient) {
        StartupMessage(IDS_NO_ERP_CLIENT);
        ExitStartup();
    }
    m_erpSession.SetCompany(m_company);

    // Without a connection to the configured client the first reads cannot be made: the
    // session would otherwise reach some other client on its own.
    bool failed = connected != 0;
    if (!failed) {
        m_erpSession.GetFirstDayOfWeek(&m_weekStartDay, &m_weekStartRule);
        failed = AutomationFailed(m_erpSession);
    }
    if (!failed) {
        long method = 0;
        m_erpSession.GetPlanningMethod(&method);
        failed = AutomationFailed(m_erpSession);
        if (!failed)
            m_planningMethod = static_cast<int>(method);
    }
    if (failed) {
        StartupMessage(IDS_INVALID_VXC);
        ExitStartup();
    }
}

void CPlandoraDoc::ReadErpParameterData()
{
    CString parameters;
    m_erpSession.GetParameterData(&parameters);
    CTokenizer tokens;
    tokens.SetDelimiters("\x01").SetSource(parameters);
    if (const auto first = tokens.NextToken())
        m_durationUnit = *first;
}

CString CPlandoraDoc::CheckVxConfiguration()
{
    CString progId;
    if (!m_settings.vxpa.IsEmpty() && OpenConfiguration(m_settings.vxpa, progId)) {
        ReplaceCurrentSettingsEntry();
        return progId;
    }

    CString path;
    if (!m_ui || m_ui->RunConfigurationFileDialog(AfxLoadString(IDS_VXC_FILTER), path) != IDOK)
        ExitStartup();
    if (!OpenConfiguration(path, progId)) {
        ShowMessageId(IDS_INVALID_VXC, MessageKindWarning, MB_OK);
        ExitStartup();
    }
    m_settings.vxpa = path;
    ReplaceCurrentSettingsEntry();
    return progId;
}

bool CPlandoraDoc::OpenConfiguration(const CString &path, CString &progId)
{
    CErpConfiguration configuration;
    if (configuration.OpenConfigFile(path) != 1)
        return false;
    progId = configuration.GetServerProgId();
    // A file that names no usable ProgID is not a valid configuration.
    if (progId.IsEmpty())
        return false;
    m_erpHost = configuration.GetHostName();
    return true;
}

void CPlandoraDoc::ReplaceCurrentSettingsEntry()
{
    m_settingsList.RemoveSettings(m_settings);
    m_settingsList.AddSettings(m_settings);
}
