#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CUiScript.h"
#include "platform/ui/CUiScriptDriver.h"
#include "platform/ui/CWinApp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QEventLoop>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

enum : int {
    kScriptDialog = 9400,
    kSaveQuestion = 9401,
    kNameEdit = 1001,
    kActiveCheck = 1002,
    kModeCombo = 1003,
    kScriptFrame = 9402,
};

TEST(UiScriptTest, ParsesEveryKindOfStep)
{
    CString error;
    const auto script = CUiScript::Parse("# start-up\n"
                                         "dialog 178: set 1001 \"say \\\"hi\\\"\"; check 1004 1; select 1005 2; select 1006 \"Two\"; press 1\r\n"
                                         "\n"
                                         "messagebox 59544: answer 6\n"
                                         "messagebox \"Saved.\": answer ok\n"
                                         "messagebox *: answer No\n"
                                         "filedialog: answer \"/tmp/a b.vxc\"\n"
                                         "filedialog: cancel\n"
                                         "  wait maximised\n"
                                         "wait 250\n"
                                         "timeout 5\n"
                                         "close\n"
                                         "menu \"General\" \"New View\" \"Activities by Engineer\"\n"
                                         "keys \"Alt+G\" \"X\" \"Ctrl+Shift+F5\"",
                                         error);
    ASSERT_TRUE(script) << error.Str();
    const auto &steps = script->Steps();
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[0].kind, CUiScript::Kind::Dialog);
    EXPECT_EQ(steps[0].id, 178);
    ASSERT_EQ(steps[0].actions.size(), 5u);
    EXPECT_EQ(steps[0].actions[0].text, CString("say \"hi\""));
    EXPECT_EQ(steps[0].actions[1].kind, CUiScript::ActionKind::Check);
    EXPECT_EQ(steps[0].actions[1].value, 1);
    EXPECT_EQ(steps[0].actions[2].value, 2);
    EXPECT_FALSE(steps[0].actions[2].byText);
    EXPECT_TRUE(steps[0].actions[3].byText);
    EXPECT_EQ(steps[0].actions[4].kind, CUiScript::ActionKind::Press);
    EXPECT_EQ(steps[0].actions[4].control, 1);
    EXPECT_EQ(steps[1].id, 59544);
    EXPECT_EQ(steps[1].answer, IDYES);
    EXPECT_EQ(steps[2].text, CString("Saved."));
    EXPECT_EQ(steps[2].answer, IDOK);
    EXPECT_TRUE(steps[3].anyBox);
    EXPECT_EQ(steps[3].answer, IDNO);
    EXPECT_EQ(steps[4].text, CString("/tmp/a b.vxc"));
    EXPECT_EQ(steps[4].answer, 1);
    EXPECT_EQ(steps[5].answer, 0);
    EXPECT_EQ(steps[6].kind, CUiScript::Kind::WaitMaximised);
    EXPECT_EQ(steps[7].number, 250);
    EXPECT_EQ(steps[8].number, 5);
    EXPECT_EQ(steps[9].kind, CUiScript::Kind::Close);
    EXPECT_EQ(steps[9].line, 12);
    EXPECT_EQ(steps[10].kind, CUiScript::Kind::Menu);
    EXPECT_EQ(steps[10].texts, (std::vector<CString>{"General", "New View", "Activities by Engineer"}));
    EXPECT_EQ(steps[11].kind, CUiScript::Kind::Keys);
    EXPECT_EQ(steps[11].texts, (std::vector<CString>{"Alt+G", "X", "Ctrl+Shift+F5"}));
}

TEST(UiScriptTest, ParsesWaitingForIdleAndRunningACommand)
{
    CString error;
    const auto script = CUiScript::Parse("wait idle\nrun \"printf 'a b' > \\\"/tmp/x\\\"\"\n", error);
    ASSERT_TRUE(script) << error.Str();
    const auto &steps = script->Steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, CUiScript::Kind::WaitIdle);
    EXPECT_EQ(steps[0].Describe(), CString("line 1 (wait idle)"));
    EXPECT_EQ(steps[1].kind, CUiScript::Kind::Run);
    EXPECT_EQ(steps[1].text, CString("printf 'a b' > \"/tmp/x\""));
    for (const auto &[text, expected] : std::vector<std::pair<const char *, const char *>>{
             {"run", "line 1: a text in double quotes expected"},
             {"run \"\"", "line 1: run: a command expected"},
             {"run \"true\" now", "line 1: unexpected text at the end of the line"},
             {"wait busy", "line 1: wait: maximised, idle or a number of milliseconds expected"}}) {
        EXPECT_FALSE(CUiScript::Parse(text, error)) << text;
        EXPECT_EQ(error, CString(expected)) << text;
    }
}

TEST(UiScriptTest, BadLinesNameTheLineAndTheFault)
{
    const std::pair<const char *, const char *> cases[] = {
        {"dialog x: press 1", "line 1: dialog: a template id expected"},
        {"dialog 178 press 1", "line 1: dialog: ':' expected after the template id"},
        {"dialog 178: push 1", "line 1: unknown action \"push\""},
        {"dialog 178:", "line 1: an action (set, check, select, press) expected"},
        {"dialog 178: press", "line 1: press: a control id expected"},
        {"dialog 178: set 1001 text", "line 1: a text in double quotes expected"},
        {"dialog 178: set 1001 \"open", "line 1: the text in double quotes is not closed"},
        {"dialog 178: check 1004 2", "line 1: check: 0 or 1 expected"},
        {"dialog 178: select 1005 -1", "line 1: select: an item index or a text in quotes expected"},
        {"dialog 178: press 1; ", "line 1: an action (set, check, select, press) expected"},
        {"# fine\n\nmessagebox 59544: answer maybe", "line 3: messagebox: a button (a number, ok, cancel, yes, no ...) expected"},
        {"messagebox 59544 answer 6", "line 1: messagebox: \": answer\" expected"},
        {"messagebox: answer 6", "line 1: messagebox: a string id, a text in quotes or * expected"},
        {"messagebox *: answer ok; icon loud", "line 1: messagebox: icon none, stop, question, exclamation or information expected"},
        {"messagebox *: answer ok; buttons many", "line 1: messagebox: buttons ok, okcancel, abortretryignore, yesnocancel, yesno or retrycancel expected"},
        {"messagebox *: answer ok; title Plandora", "line 1: a text in double quotes expected"},
        {"messagebox *: answer ok; colour red", "line 1: messagebox: icon, buttons or title expected after ';'"},
        {"filedialog: open", "line 1: filedialog: answer \"path\" or cancel expected"},
        {"wait forever", "line 1: wait: maximised, idle or a number of milliseconds expected"},
        {"timeout 0", "line 1: timeout: a number of seconds above 0 expected"},
        {"close now", "line 1: unexpected text at the end of the line"},
        {"close\nfrobnicate 3", "line 2: unknown step \"frobnicate\""},
        {"menu \"General\"", "line 1: menu: the menu's title and its item in quotes expected"},
        {"menu General Exit", "line 1: menu: the menu's title and its item in quotes expected"},
        {"keys", "line 1: keys: at least one key in quotes expected"},
        {"keys \"Alt+G, X\"", "line 1: keys: \"Alt+G, X\" is not one key (such as \"Alt+G\" or \"F5\")"},
        {"keys \"Frobnicate\"", "line 1: keys: \"Frobnicate\" is not one key (such as \"Alt+G\" or \"F5\")"},
    };
    for (const auto &[text, expected] : cases) {
        CString error;
        EXPECT_FALSE(CUiScript::Parse(text, error)) << text;
        EXPECT_EQ(error, CString(expected)) << text;
    }
}

// The driver counts the time-out in milliseconds: one that does not fit is refused with
// its line, the largest that fits is taken.
TEST(UiScriptTest, TimeOutsWhoseMillisecondsDoNotFitAreRefused)
{
    const struct
    {
        const char *text;
        const char *error; // nullptr: accepted
    } cases[] = {
        {"timeout 2147483", nullptr},
        {"timeout 2147484", "line 1: timeout: at most 2147483 seconds"},
        {"close\n# long\ntimeout 2147483647", "line 3: timeout: at most 2147483 seconds"},
        {"timeout 99999999", "line 1: timeout: at most 2147483 seconds"},
        {"timeout 2147483648", "line 1: timeout: a number of seconds above 0 expected"},
    };
    for (const auto &c : cases) {
        CString error;
        const auto script = CUiScript::Parse(c.text, error);
        if (!c.error) {
            ASSERT_TRUE(script) << c.text << ": " << error.Str();
            EXPECT_EQ(script->Steps().back().number, CUiScript::MaxTimeoutSeconds) << c.text;
            continue;
        }
        EXPECT_FALSE(script) << c.text;
        EXPECT_EQ(error, CString(c.error)) << c.text;
    }
}

TEST(UiScriptTest, EnvironmentWithoutScriptIsInertAndBadScriptsAreReported)
{
    CString error;
    qunsetenv(CUiScriptDriver::kEnvironmentVariable);
    EXPECT_EQ(CUiScriptDriver::StartFromEnvironment(error), nullptr);
    EXPECT_TRUE(error.IsEmpty());

    qputenv(CUiScriptDriver::kEnvironmentVariable, "/nonexistent/script.ui");
    EXPECT_EQ(CUiScriptDriver::StartFromEnvironment(error), nullptr);
    EXPECT_EQ(error, CString("cannot read the UI script \"/nonexistent/script.ui\""));

    const std::string path = testing::TempDir() + "bad-script.ui";
    std::ofstream(path) << "close\nwait\n";
    qputenv(CUiScriptDriver::kEnvironmentVariable, QByteArray::fromStdString(path));
    EXPECT_EQ(CUiScriptDriver::StartFromEnvironment(error), nullptr);
    EXPECT_EQ(error, CString(path + ": line 2: wait: maximised, idle or a number of milliseconds expected"));
    qunsetenv(CUiScriptDriver::kEnvironmentVariable);
    std::remove(path.c_str());
}

class ScriptDialog : public CDialog
{
public:
    ScriptDialog() : CDialog(kScriptDialog) {}

    CString m_name;
    int m_active = 0;
    int m_mode = 0;
    int m_refusals = 0;

protected:
    bool OnInitDialog() override
    {
        auto *combo = static_cast<CComboBox *>(GetDlgItem(kModeCombo));
        for (const char *text : {"Zero", "One", "Two"})
            combo->AddString(text);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange *pDX) override
    {
        DDX_Text(pDX, kNameEdit, m_name);
        DDX_Check(pDX, kActiveCheck, m_active);
        DDX_CBIndex(pDX, kModeCombo, m_mode);
    }
    void OnOK() override
    {
        UpdateData(true);
        if (m_name.IsEmpty()) {
            ++m_refusals;
            AfxMessageBox("Name missing");
            return;
        }
        CDialog::OnOK();
    }
};

class UiScriptDriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogTemplate dialog;
        dialog.id = kScriptDialog;
        dialog.size = CDlgSize{171, 91};
        dialog.controls = {
            {kNameEdit, ControlKind::Edit, CDlgRect{6, 6, 114, 13}},
            {kActiveCheck, ControlKind::CheckBox, CDlgRect{6, 23, 114, 13}, "Active"},
            {kModeCombo, ControlKind::ComboBox, CDlgRect{6, 40, 114, 13}},
            {IDOK, ControlKind::DefPushButton, CDlgRect{126, 6, 40, 14}, "OK"},
            {IDCANCEL, ControlKind::PushButton, CDlgRect{126, 23, 40, 14}, "Cancel"},
        };
        CResources::Instance().RegisterDialog(dialog);
        CResources::Instance().SetString(kSaveQuestion, "Save the plan %s now?");
    }

    std::unique_ptr<CUiScriptDriver> Driver(const char *text)
    {
        CString error;
        auto script = CUiScript::Parse(text, error);
        EXPECT_TRUE(script) << error.Str();
        auto driver = std::make_unique<CUiScriptDriver>(std::move(*script));
        driver->SetFailureHandler([this](const CString &message) { m_failures.push_back(message.Str()); });
        driver->Start();
        return driver;
    }

    std::vector<std::string> m_failures;
};

TEST_F(UiScriptDriverTest, FillsAndPressesDialogsAndAnswersBoxesAndFileDialogs)
{
    auto driver = Driver("dialog 9400: set 1001 \"\"; press 1\n"
                         "messagebox \"Name missing\": answer ok\n"
                         "dialog 9400: set 1001 \"Plan A\"; check 1002 1; select 1003 \"Two\"; press 1\n"
                         "messagebox 9401: answer yes\n"
                         "filedialog: answer \"/tmp/site one.vxc\"\n"
                         "filedialog: cancel\n");
    ScriptDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_refusals, 1);
    EXPECT_EQ(dialog.m_name, CString("Plan A"));
    EXPECT_EQ(dialog.m_active, 1);
    EXPECT_EQ(dialog.m_mode, 2);
    EXPECT_EQ(AfxMessageBox("Save the plan A now?", MB_YESNO), IDYES);
    CFileDialog open(true);
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), CString("/tmp/site one.vxc"));
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_TRUE(m_failures.empty()) << m_failures.front();
}

// A box step may require the box's icon, buttons and title; a box that differs in any of
// them fails the script as an unexpected box does.
TEST_F(UiScriptDriverTest, ABoxStepChecksTheIconButtonsAndTitleItRequires)
{
    CString error;
    const auto parsed = CUiScript::Parse("messagebox \"Lost.\": answer ok; icon exclamation; buttons ok; title \"Board\"\n"
                                         "messagebox *: answer yes; buttons yesno\n",
                                         error);
    ASSERT_TRUE(parsed) << error.Str();
    EXPECT_EQ(parsed->Steps()[0].icon, std::optional<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(parsed->Steps()[0].buttons, std::optional<unsigned>(MB_OK));
    EXPECT_EQ(parsed->Steps()[0].title, std::optional<CString>(CString("Board")));
    EXPECT_FALSE(parsed->Steps()[1].icon);
    EXPECT_FALSE(parsed->Steps()[1].title);

    const char *const step = "messagebox \"Lost.\": answer ok; icon exclamation; buttons ok; title \"Board\"\n";
    struct Case
    {
        const char *name;
        unsigned style;
        const char *title;
        const char *failure; // empty: answered as the step says
    } cases[] = {
        {"as required", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL, "Board", ""},
        {"another icon", MB_OK | MB_ICONINFORMATION, "Board",
         "line 1 (message box \"Lost.\"): message box \"Lost.\" shown with icon bits 64 (48 required)"},
        {"other buttons", MB_OKCANCEL | MB_ICONEXCLAMATION, "Board",
         "line 1 (message box \"Lost.\"): message box \"Lost.\" shown with button bits 1 (0 required)"},
        {"another title", MB_OK | MB_ICONEXCLAMATION, "Other",
         "line 1 (message box \"Lost.\"): message box \"Lost.\" shown titled \"Other\" (\"Board\" required)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_failures.clear();
        auto driver = Driver(step);
        MessageBoxRequest request;
        request.text = "Lost.";
        request.caption = c.title;
        request.style = c.style;
        const bool fits = *c.failure == '\0';
        EXPECT_EQ(ShowMessageBox(request), fits ? IDOK : IDCANCEL);
        EXPECT_EQ(driver->IsFinished(), fits);
        if (fits) {
            EXPECT_TRUE(m_failures.empty());
        } else {
            ASSERT_EQ(m_failures.size(), 1u);
            EXPECT_EQ(m_failures[0], c.failure);
        }
    }
}

TEST_F(UiScriptDriverTest, TheUnexpectedFailsOnceAndNothingWaitsForAPerson)
{
    const std::shared_ptr<CMessageBoxService> before = CMessageBoxService::Current();
    {
        auto driver = Driver("dialog 9999: press 1\n");
        ScriptDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(AfxMessageBox("Anything", MB_OKCANCEL), IDCANCEL);
        ScriptDialog again;
        EXPECT_EQ(again.DoModal(), IDCANCEL);
        ASSERT_EQ(m_failures.size(), 1u);
        EXPECT_EQ(m_failures[0], "line 1 (dialog 9999): dialog 9400 opened");
    }
    m_failures.clear();
    {
        auto driver = Driver("dialog 9400: set 4242 \"x\"; press 1\n");
        ScriptDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(m_failures.size(), 1u);
        EXPECT_EQ(m_failures[0], "line 1 (dialog 9400): no control 4242");
    }
    m_failures.clear();
    {
        auto driver = Driver("messagebox 9401: answer 6\n");
        EXPECT_EQ(AfxMessageBox("Delete the plan?", MB_YESNO), IDCANCEL);
        ASSERT_EQ(m_failures.size(), 1u);
        EXPECT_EQ(m_failures[0], "line 1 (message box 9401): message box \"Delete the plan?\" shown");
    }
    m_failures.clear();
    {
        auto driver = Driver("timeout 1\ndialog 9400: press 1\n");
        QElapsedTimer clock;
        clock.start();
        while (m_failures.empty() && clock.elapsed() < 5000)
            QTest::qWait(20);
        ASSERT_EQ(m_failures.size(), 1u);
        EXPECT_EQ(m_failures[0], "line 2 (dialog 9400): nothing happened within 1 s");
    }
    // Without a driver the message boxes go to the service of before again.
    EXPECT_EQ(CMessageBoxService::Current(), before);
}

// Runs the event loop as the program does (it waits for events when there is nothing to
// do) until the script has finished or failed, at most the given time.
void RunLoopUntilFinished(const CUiScriptDriver &driver, const std::vector<std::string> &failures, int ms)
{
    QEventLoop loop;
    QTimer check;
    check.callOnTimeout([&] {
        if (driver.IsFinished() || !failures.empty())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class ScriptApp : public CWinApp
{
};

class ScriptFrame : public CFrameWnd
{
public:
    // File > Exit asks as closing does; Edit > Count counts; Edit > Load keeps the window
    // disabled while it pumps events for a while, as a load under its progress window does.
    ScriptFrame()
    {
        MapCommand(9499, [this] { OnClose(); });
        MapCommand(9498, [this] { ++m_counted; });
        MapCommand(9497, [this] {
            GetWidget()->setEnabled(false);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 400) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            GetWidget()->setEnabled(true);
            ++m_loaded;
        });
    }
    int m_counted = 0;
    int m_loaded = 0;

protected:
    void OnClose() override
    {
        if (AfxMessageBox("Close every view?", MB_YESNO) == IDYES)
            CFrameWnd::OnClose();
    }
};

void RegisterScriptFrameMenu()
{
    CMenuTemplate menu;
    menu.id = kScriptFrame;
    menu.items = {{"&File", 0, {{"E&xit", 9499}}}, {"&Edit", 0, {{"C&ount\tCtrl+K", 9498}, {"&Load", 9497}}}};
    CResources::Instance().RegisterMenu(menu);
    CResources::Instance().RegisterAccelerators(CAcceleratorTable{kScriptFrame, {{"Ctrl+K", 9498}}});
}

TEST_F(UiScriptDriverTest, WaitsForTheMaximisedFrameAndClosesIt)
{
    ScriptApp app;
    RegisterScriptFrameMenu();
    auto frame = std::make_unique<ScriptFrame>();
    ASSERT_TRUE(frame->LoadFrame(kScriptFrame));
    app.m_pMainWnd = frame.get();
    auto driver = Driver("wait 50\nwait maximised\nclose\nmessagebox \"Close every view?\": answer no\n"
                         "close\nmessagebox *: answer yes\n");
    QTest::qWait(100);
    EXPECT_FALSE(driver->IsFinished());
    frame->GetWidget()->showMaximized();
    QElapsedTimer clock;
    clock.start();
    while (!driver->IsFinished() && clock.elapsed() < 5000)
        QTest::qWait(20);
    QTest::qWait(50);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_TRUE(m_failures.empty()) << m_failures.front();
    app.m_pMainWnd = nullptr;
}

// The menu's item picked with the mouse and with its keys reaches the frame's command; the
// main window closed from the menu's command (not from a close event of its own) ends the
// program's event loop with 0.
TEST_F(UiScriptDriverTest, PicksMenuItemsWithTheMouseAndTheKeysAndExitEndsTheLoop)
{
    ScriptApp app;
    RegisterScriptFrameMenu();
    auto frame = std::make_unique<ScriptFrame>();
    ASSERT_TRUE(frame->LoadFrame(kScriptFrame));
    app.m_pMainWnd = frame.get();
    frame->GetWidget()->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->GetWidget()));
    frame->GetWidget()->activateWindow();
    auto driver = Driver("wait maximised\nmenu \"Edit\" \"Count\"\nkeys \"Alt+E\" \"O\"\nwait 100\n"
                         "menu \"File\" \"Exit\"\nmessagebox \"Close every view?\": answer yes\n");
    // A loop that nothing ends would stay: the guard ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(15000);
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop did not end with the main window";
    EXPECT_EQ(frame->m_counted, 2);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_TRUE(m_failures.empty()) << m_failures.front();
    app.m_pMainWnd = nullptr;
}

// A step after "wait idle" runs once the command before it has ended, even one that pumps
// events with its window disabled meanwhile; keys after a menu reach the frame's shortcuts,
// as a desktop gives the activation back to the main window when the menu closes.
TEST_F(UiScriptDriverTest, WaitsForIdleBetweenCommandsAndKeysReachTheShortcuts)
{
    ScriptApp app;
    RegisterScriptFrameMenu();
    auto frame = std::make_unique<ScriptFrame>();
    ASSERT_TRUE(frame->LoadFrame(kScriptFrame));
    app.m_pMainWnd = frame.get();
    frame->GetWidget()->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->GetWidget()));
    auto driver = Driver("timeout 10\nwait maximised\nmenu \"Edit\" \"Load\"\nwait idle\nmenu \"Edit\" \"Count\"\n"
                         "wait idle\nkeys \"Ctrl+K\"\nwait idle\n");
    RunLoopUntilFinished(*driver, m_failures, 15000);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_TRUE(m_failures.empty()) << m_failures.front();
    EXPECT_EQ(frame->m_loaded, 1);
    EXPECT_EQ(frame->m_counted, 2);
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
}

// A dialog step after other steps (a wait) works on the dialog that is open.
TEST_F(UiScriptDriverTest, AStepForAnOpenDialogRunsAfterAWait)
{
    auto driver = Driver("timeout 3\ndialog 9400: set 1001 \"Plan B\"\nwait 50\ndialog 9400: check 1002 1; press 1\n");
    ScriptDialog dialog;
    // A dialog that the script leaves open must not keep the test waiting.
    QTimer::singleShot(8000, [&dialog] {
        if (dialog.IsWindow())
            dialog.EndDialog(IDABORT);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, CString("Plan B"));
    EXPECT_EQ(dialog.m_active, 1);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_TRUE(m_failures.empty()) << m_failures.front();
}

// A run step waits for its command; a command that fails fails the script with its words.
TEST_F(UiScriptDriverTest, RunsCommandsAndReportsTheOneThatFails)
{
    const QString folder =
        QDir::temp().filePath(QStringLiteral("ui-script-run-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const std::string file = (folder + QStringLiteral("/ran")).toStdString();
    const std::string script = "run \"sleep 0.1; printf done > '" + file + "'\"\nrun \"echo refused >&2; exit 3\"\n";
    auto driver = Driver(script.c_str());
    std::ifstream written(file);
    std::string content;
    std::getline(written, content);
    EXPECT_EQ(content, "done");
    ASSERT_EQ(m_failures.size(), 1u);
    EXPECT_EQ(m_failures[0], "line 2 (run \"echo refused >&2; exit 3\"): the command failed (exit code 3): refused");
    QDir(folder).removeRecursively();
}

// A main window gone while no loop runs (a test's frame, a start that failed before the
// program's loop) ends nothing: the next modal loop still runs until it is ended.
TEST_F(UiScriptDriverTest, AMainWindowGoneOutsideAnyLoopLeavesTheNextLoopRunning)
{
    ScriptApp app;
    RegisterScriptFrameMenu();
    auto frame = std::make_unique<ScriptFrame>();
    ASSERT_TRUE(frame->LoadFrame(kScriptFrame));
    app.m_pMainWnd = frame.get();
    frame->DestroyWindow();
    ASSERT_EQ(app.m_pMainWnd, nullptr);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7) << "the loop ended before it ran";
}

} // namespace
