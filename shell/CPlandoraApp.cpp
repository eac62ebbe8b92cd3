#include "shell/CPlandoraApp.h"

#include "board/CPlandoraView.h"
#include "dialogs/CUserSettingsDlg.h"
#include "document/CPlandoraDoc.h"
#include "appui/LanguageResources.h"
#include "platform/ado/StatementTiming.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CommandTiming.h"
#include "platform/ui/CUiScriptDriver.h"
#include "platform/ui/GrabToPng.h"
#include "platform/ui/QtText.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CAboutDlg.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainFrame.h"
#include "shell/CSplashWnd.h"
#include "shell/ClipboardFormats.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Hands every event of the application to the application object first.
class PreTranslateFilter : public QObject
{
public:
    explicit PreTranslateFilter(CPlandoraApp &app) : m_app(app) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_app.PreTranslateMessage(watched, event); }

private:
    CPlandoraApp &m_app;
};

} // namespace

CPlandoraApp::CPlandoraApp()
{
    MapCommand(ID_APP_ABOUT, &CPlandoraApp::OnAppAbout);
    MapCommand(ID_HELP_ABOUT, &CPlandoraApp::OnHelpAbout);
}

CPlandoraApp::~CPlandoraApp()
{
    m_pFrame.reset();
    m_pDocument.reset();
}

bool CPlandoraApp::InitInstance()
{
    // A timed run (PLANDORA_TIMING) times the open and every command from here on, and
    // PLANDORA_TIMING_STATEMENTS every statement.
    if (!m_timing)
        m_timing = CommandTiming::StartFromEnvironment();
    if (!m_statementTiming)
        m_statementTiming = StatementTiming::StartFromEnvironment();
    RegisterResources();
    m_uiDispatcher = std::make_unique<UiDispatcher>();
    // 1. The command line; a child's password follows on standard input.
    m_cmdInfo.ParseCommandLine(m_arguments);
    // A scripted run (smoke tests, pictures) answers the dialogs from its script.
    CString scriptError;
    m_uiScript = CUiScriptDriver::StartFromEnvironment(scriptError);
    if (!scriptError.IsEmpty())
        std::fprintf(stderr, "%s\n", scriptError.GetString());
    m_cmdInfo.ReadPasswordFromStdin(PasswordTimeout);
    // 2. A second main instance hands over to the running one and ends.
    if (!m_cmdInfo.IsChildInstance() && !ActivateRunningInstance()) {
        m_startupExitCode = 0;
        return false;
    }
    // 3. Be findable by the other instances.
    if (!RegisterInstance()) {
        AfxMessageBox(IDS_CLASS_REGISTRATION_FAILED, MB_OK);
        return false;
    }
    // 4. The splash of a main instance.
    CSplashWnd::EnableSplashScreen(m_cmdInfo.m_bShowSplash);
    m_eventFilter = std::make_unique<PreTranslateFilter>(*this);
    qApp->installEventFilter(m_eventFilter.get());
    // 8. Language resources.
    LoadLanguageResources();
    // 11, 12, 14. The document class under its ProgID, class and interface ids.
    AutomationRegistry::Instance().RegisterClassIds(DocumentProgId, DocumentClassId, DocumentInterfaceId);
    // 13. The board's clipboard formats.
    RegisterClipboardFormats();
    // 15. Document, frame and views.
    if (!ProcessShellCommand())
        return false;
    // 16.
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    QApplication::processEvents();
    // The window may already be closed again while those events ran (a UI script that
    // waits for the maximised frame and closes it, a fast user): nothing is left to lay out.
    if (!m_pMainWnd)
        return true;
    m_pFrame->EqualizeRows();
    m_pMainWnd->UpdateWindow();
    SavePictureIfAsked();
    return true;
}

bool CPlandoraApp::ActivateRunningInstance()
{
    CString error;
    if (m_instances.AcquireMain(error)) {
        m_instances.SetActivateHandler([this] { ActivateMainWindow(); });
        return true;
    }
    // Another main instance runs: bring it forward. A lock that could not be taken for
    // another reason fails the registration of this instance instead (step 3).
    if (!error.IsEmpty()) {
        m_instanceError = error;
        return true;
    }
    m_instances.ActivateRunningMain();
    return false;
}

bool CPlandoraApp::RegisterInstance()
{
    if (!m_cmdInfo.IsChildInstance())
        return m_instanceError.IsEmpty();
    m_instances.SetCloseHandler([this] {
        if (m_pFrame && m_pFrame->IsWindow())
            m_pFrame->DestroyWindow();
    });
    CString error;
    return m_instances.ListenAsChild(error);
}

void CPlandoraApp::ActivateMainWindow()
{
    QWidget *main = m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr;
    if (main) {
        if (main->isMinimized())
            main->showNormal();
        main->raise();
        main->activateWindow();
    }
    // The login or settings dialog of a starting instance, or a dialog over the window.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != main) {
        modal->raise();
        modal->activateWindow();
    }
}

bool CPlandoraApp::ProcessShellCommand()
{
    // The document's constructor is the start-up of the data layer, with its dialogs.
    m_pDocument = std::make_unique<CPlandoraDoc>(static_cast<IDocumentStartupUi &>(*this));
    m_pFrame = std::make_unique<CMainFrame>();
    m_pDocument->SetViewState(m_pFrame.get());
    if (!m_pFrame->CreateFrame(m_pDocument.get(), m_cmdInfo.IsChildInstance(), m_cmdInfo.m_bShowSplash))
        return false;
    m_pMainWnd = m_pFrame.get();
    // The chart first; the queue's initial update applies the settings to the frame.
    m_pFrame->FindViewsAndShowHost();
    if (m_pFrame->GetChartView())
        m_pFrame->GetChartView()->OnInitialUpdate();
    if (m_pFrame->GetQueueView())
        m_pFrame->GetQueueView()->OnInitialUpdate();
    return true;
}

void CPlandoraApp::SavePictureIfAsked()
{
    const QString path = qEnvironmentVariable(PictureVariable);
    if (path.isEmpty())
        return;
    QApplication::processEvents();
    if (!m_pMainWnd)
        return;
    if (!GrabToPng(m_pMainWnd->GetWidget(), path))
        std::fprintf(stderr, "cannot write the picture %s\n", qPrintable(path));
}

int CPlandoraApp::ExitInstance()
{
    // Workers stop reporting and asking first, then the frame's jobs are cancelled and
    // joined; no synchronisation may outlive the document it reports to.
    if (m_uiDispatcher)
        m_uiDispatcher->BeginShutdown();
    if (m_pFrame)
        m_pFrame->GetJobRegistry().Shutdown();
    if (m_eventFilter)
        qApp->removeEventFilter(m_eventFilter.get());
    m_pFrame.reset();
    // The document's destructor stores lmt.ini and ends the ERP session.
    m_pDocument.reset();
    m_uiDispatcher.reset();
    return 0;
}

int CPlandoraApp::RunApplication()
{
    if (!InitInstance()) {
        ExitInstance();
        return m_startupExitCode;
    }
    // A main window closed during start-up asked the event loop to quit before it ran,
    // which Qt does not remember: do not wait in a loop that nothing will end.
    if (!m_pMainWnd)
        return ExitInstance();
    QApplication::setQuitOnLastWindowClosed(false);
    const int loopResult = QApplication::exec();
    const int exitResult = ExitInstance();
    return exitResult != 0 ? exitResult : loopResult;
}

bool CPlandoraApp::PreTranslateMessage(QObject * /*receiver*/, QEvent *event)
{
    return CSplashWnd::PreTranslateAppMessage(event);
}

void CPlandoraApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CPlandoraApp::OnHelpAbout()
{
    OnAppAbout();
}

void CPlandoraApp::OpenNewView(ViewMode viewMode, CPlandoraDoc &document)
{
    const std::vector<std::string> arguments = CAppCommandLineInfo::BuildArguments(
        document.m_login, document.m_dataSource, document.m_database, ToStored(viewMode), document.m_settings.seco,
        document.m_settings.vxpa, document.m_serverName);
    QStringList list;
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);

    // The password reaches the child through a pipe on its standard input, never through
    // its command line.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    const std::string password = document.m_password.Str();
    const bool written = ::write(pipeFds[1], password.data(), password.size()) == static_cast<ssize_t>(password.size());
    ::close(pipeFds[1]);
    if (written) {
        QProcess process;
        process.setProgram(QString::fromStdString(m_programPath));
        process.setArguments(list);
        process.setWorkingDirectory(ToQString(document.m_startDirectory));
        process.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(pipeFds[0]));
        process.startDetached();
    }
    ::close(pipeFds[0]);
}

int CPlandoraApp::CloseChildInstances()
{
    return m_instances.CloseChildren(static_cast<int>(ChildCloseWait.count()));
}

bool CPlandoraApp::GetChildStartValues(ChildStartValues &values)
{
    if (!m_cmdInfo.IsChildInstance())
        return false;
    values.login = m_cmdInfo.m_login;
    values.password = m_cmdInfo.m_password;
    values.dataSource = m_cmdInfo.m_dataSource;
    values.database = m_cmdInfo.m_database;
    values.serverName = m_cmdInfo.m_serverName;
    values.settingsCode = m_cmdInfo.m_settingsCode;
    values.viewCode = m_cmdInfo.m_viewCode;
    values.configurationPath = m_cmdInfo.m_configPath;
    return true;
}

int CPlandoraApp::RunLoginDialog(DocumentLoginValues &values, int /*attempt*/)
{
    CLoginDlg dialog;
    dialog.m_userName = values.login;
    dialog.m_password = values.password;
    dialog.m_dataSource = values.dataSource;
    dialog.m_database = values.database;
    dialog.m_platform = values.platform;
    dialog.m_serverName = values.serverName;
    const int result = dialog.DoModal();
    if (result != IDOK)
        return result;
    values.login = dialog.m_userName;
    values.password = dialog.m_password;
    values.dataSource = dialog.m_dataSource;
    values.database = dialog.m_database;
    values.platform = dialog.m_platform;
    values.serverName = dialog.m_serverName;
    return IDOK;
}

int CPlandoraApp::RunSettingsCodeDialog(CPlandoraDoc &document)
{
    CUserSettingsDlg dialog;
    dialog.m_pDoc = &document;
    dialog.m_mode = CUserSettingsDlg::StartupMode;
    return dialog.DoModal();
}

int CPlandoraApp::RunConfigurationFileDialog(const CString &filter, CString &path)
{
    CFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    path = dialog.GetPathName();
    return IDOK;
}
