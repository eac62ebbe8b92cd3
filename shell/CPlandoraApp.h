#pragma once

#include "document/IDocumentStartupUi.h"
#include "model/ViewMode.h"
#include "platform/ui/CInstanceService.h"
#include "platform/ui/CWinApp.h"
#include "shell/CAppCommandLineInfo.h"
#include "services/UiDispatcher.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CommandTiming;
class StatementTiming;
class CUiScriptDriver;
class CPlandoraDoc;
class QEvent;
class QObject;

// The one application object: decides between main and child instance, keeps a second
// main instance from starting, prepares the clipboard formats and the document class,
// creates the document (whose constructor is the data layer's start-up with its dialogs),
// the main frame and the views, and shows the main window maximised.
//
// Start-up failures end the process with exit code 1; a second main instance that handed
// over to the running one ends with 0. The document's start-up ends the process by
// throwing CStartupExit, which unwinds to main().
class CPlandoraApp : public CWinApp, public IDocumentStartupUi
{
public:
    // ProgID, class and interface ids of the document class.
    static constexpr const char *DocumentProgId = "Plandora.Document";
    static constexpr const char *DocumentClassId = "{3585D2E5-ABA7-11D3-8BD9-0008C72C2C94}";
    static constexpr const char *DocumentInterfaceId = "{3585D2E7-ABA7-11D3-8BD9-0008C72C2C94}";
    // How long a child waits for its password on standard input, and a main for a child
    // to close.
    static constexpr std::chrono::milliseconds PasswordTimeout{10000};
    static constexpr std::chrono::milliseconds ChildCloseWait{10000};
    // Names a PNG file: once the main window shows, a picture of it is saved there.
    static constexpr const char *PictureVariable = "PLANDORA_PICTURE";

    CPlandoraApp();
    ~CPlandoraApp() override;

    // The arguments after the program name, copied before Qt saw them.
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    // The program file that New View starts (this program).
    void SetProgramPath(std::string path) { m_programPath = std::move(path); }

    bool InitInstance() override;
    int ExitInstance() override;
    // InitInstance, the event loop, ExitInstance; answers the exit code.
    int RunApplication();
    // The exit code when InitInstance answered false.
    int GetStartupExitCode() const { return m_startupExitCode; }

    // Offered every event of the user-interface thread first; true swallows it.
    bool PreTranslateMessage(QObject *receiver, QEvent *event);

    // True when no main instance runs (this one takes the part); otherwise brings the
    // running one forward and answers false.
    bool ActivateRunningInstance();
    // Brings this instance's main window and its modal dialog to the front.
    void ActivateMainWindow();

    void OnAppAbout();
    void OnHelpAbout();

    // Starts a further view of the board in view mode viewMode for the document's login.
    void OpenNewView(ViewMode viewMode, CPlandoraDoc &document);
    // Asks every child instance once to close and ends those that do not; answers how many
    // had to be ended.
    int CloseChildInstances();

    const CAppCommandLineInfo &GetCommandLineInfo() const { return m_cmdInfo; }
    CAppCommandLineInfo &GetCommandLineInfo() { return m_cmdInfo; }
    CPlandoraDoc *GetDocument() const { return m_pDocument.get(); }
    CMainFrame *GetMainFrame() const { return m_pFrame.get(); }

    // IDocumentStartupUi.
    bool GetChildStartValues(ChildStartValues &values) override;
    int RunLoginDialog(DocumentLoginValues &values, int attempt) override;
    int RunSettingsCodeDialog(CPlandoraDoc &document) override;
    int RunConfigurationFileDialog(const CString &filter, CString &path) override;

    // Where worker threads hand their reports; shut down first at exit.
    std::unique_ptr<UiDispatcher> m_uiDispatcher;

private:
    bool RegisterInstance();
    void SavePictureIfAsked();
    bool ProcessShellCommand();

    CAppCommandLineInfo m_cmdInfo;
    std::vector<std::string> m_arguments;
    std::string m_programPath;
    CInstanceService m_instances;
    CString m_instanceError;
    std::unique_ptr<CommandTiming> m_timing;
    std::unique_ptr<StatementTiming> m_statementTiming;
    std::unique_ptr<CUiScriptDriver> m_uiScript;
    std::unique_ptr<CPlandoraDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<QObject> m_eventFilter;
    int m_startupExitCode = 1;
    CString m_typedPassword;
};
