// Every way of closing the program, on the real program as a process on the demo company of
// either engine: General > Exit with the mouse, the same with the keys Alt+G X, Alt+F4 and
// the title bar's close button (a window manager's: Xvfb with openbox, driven by xdotool),
// and a further view's own Exit. Each time the process ends with 0 within a few seconds, the
// outside programs it started (the ERP client stand-in) end with it, and the next start opens
// its main window instead of handing its command line to a copy without a window. Exit while
// the scheduling assistant's wizard shows its window ends the wizard and its engine too.
// An ERP client that goes away for good while the board runs: the next change tells the
// planner once that the connection is lost, and the board closes as usual.
#include "platform/afx/COleDateTime.h"
#include "tests/support/DemoBoard.h"
#include "tests/support/XScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

enum class Way { Menu, MenuKeys, AltF4, CloseButton, FurtherView };

struct ExitCase
{
    const char *name;
    Way way;
};

// The time a closed program may take to end (its ERP session ends, lmt.ini is written): a
// few seconds, with room for a busy machine. A program that stays does so for good.
constexpr auto EndTime = 15s;
// The ERP client stand-in ends once no client has used it for its linger time (5 s).
constexpr auto StandInEndTime = 30s;
// A start through its dialogs.
constexpr auto StartTime = 90s;

class ProgramExit : public ::testing::TestWithParam<std::tuple<std::string, ExitCase>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char *sub : {"demo", "run", "com"})
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(sub));
        ::chmod(Path("run").c_str(), 0700);
        ::chmod(Path("com").c_str(), 0700);

        m_database = CreateDemoCompany(std::get<0>(GetParam()));
        ASSERT_TRUE(m_database);

        // The board's start folder as the set-up prepares it: lmt.ini, the ERP client's
        // configuration file that the DEMO settings name, and how the ERP client stand-in
        // reaches the database (readable by the user alone).
        const std::string connection = m_database->ConnectionString();
        std::ofstream(Path("demo/lmt.ini")) << "login = " << User() << "\ndsn = " << m_database->Dsn()
                                            << "\ndatabase = plandora\nsetting = DEMO\nplatform = 1\n"
                                               "dbservername = localhost\n";
        m_configuration = Path("demo/plandora.vxc");
        std::ofstream(m_configuration) << "host=demo-erp\nprogid=Vorn.Application\n";
        m_database->Execute("UPDATE tslmt003 SET vxpa = '" + m_configuration + "' WHERE seco = 'DEMO'");
        const std::string standIn = Path("demo/standin-connection");
        std::ofstream(standIn) << connection << "\n";
        ::chmod(standIn.c_str(), 0600);

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("PLANDORA_ERP_STANDIN_DB_FILE", QString::fromStdString(standIn));
        // Running copies and outside programs of this test find only each other.
        m_environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(Path("run")));
        m_environment.insert("PLANDORA_COM_RUNTIME_DIR", QString::fromStdString(Path("com")));
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_environment.remove("PLANDORA_COM_SERVER_LINGER_MS");
    }

    void TearDown() override
    {
        for (auto &program : m_programs) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(5000);
            }
        }
        for (const int pid : OutsidePrograms())
            ::kill(pid, SIGKILL);
    }

    std::string Path(const char *name) const { return m_folder.filePath(name).toStdString(); }
    // The database's user (any name where it takes none).
    std::string User() const
    {
        const std::string user = ConnectionValue(m_database->ConnectionString(), "uid");
        return user.empty() ? "demo" : user;
    }

    // The script that logs in as the main instance (the password the test database wants),
    // takes the DEMO settings and waits for the maximised main window and its picture.
    std::string LoginScript() const
    {
        return "dialog 178: set 1198 \"" + ConnectionValue(m_database->ConnectionString(), "pwd")
            + "\"; press 1\ndialog 174: press 1\n" + ShownScript();
    }
    // The main window shows, and the program takes its picture (the test's sign that it
    // showed) before anything closes it.
    static std::string ShownScript() { return "wait maximised\nwait 1000\n"; }

    // Starts the program with a UI script; the picture file appears once its main window
    // shows. A further view gets its command line and its password on standard input.
    QProcess &Start(const std::string &script, const QString &picture, bool furtherView,
                    const QProcessEnvironment &environment)
    {
        const QString scriptPath = m_folder.filePath(QString("script-%1").arg(m_programs.size()));
        std::ofstream(scriptPath.toStdString()) << script;
        QProcessEnvironment own = environment;
        own.insert("PLANDORA_UI_SCRIPT", scriptPath);
        own.insert("PLANDORA_PICTURE", picture);
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(own);
        program->setWorkingDirectory(QString::fromStdString(Path("demo")));
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments;
        if (furtherView) {
            arguments = {QString::fromStdString(User()), QString::fromStdString(m_database->Dsn()),
                         "plandora",
                         "___|STDIN|___",
                         "0",
                         "DEMO",
                         QString::fromStdString(m_configuration),
                         "localhost"};
        }
        program->start(PLANDORA_PATH, arguments);
        EXPECT_TRUE(program->waitForStarted(10000));
        if (furtherView) {
            program->write(QByteArray::fromStdString(ConnectionValue(m_database->ConnectionString(), "pwd")));
            program->closeWriteChannel();
        }
        m_programs.push_back(std::move(program));
        return *m_programs.back();
    }

    // Waits for the main window (its picture); false when the program ended or took too long.
    static bool WaitForMainWindow(QProcess &program, const QString &picture)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(StartTime).count()) {
            if (QFile::exists(picture))
                return true;
            if (program.waitForFinished(100))
                return false;
        }
        return false;
    }

    // The processes that run out of this test's folder: the outside programs that the
    // board started listen on sockets in it.
    std::vector<int> OutsidePrograms() const
    {
        std::vector<int> found;
        const std::string folder = Path("com");
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const int pid = entry.toInt(&number);
            if (!number)
                continue;
            QFile command("/proc/" + entry + "/cmdline");
            if (command.open(QIODevice::ReadOnly) && command.readAll().contains(QByteArray::fromStdString(folder)))
                found.push_back(pid);
        }
        return found;
    }

    bool OutsideProgramsEnd() const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(StandInEndTime).count()) {
            if (OutsidePrograms().empty())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // The X window of the program's main window on the screen (the only program on it), once
    // the window manager has framed it.
    static std::optional<QString> MainWindowOnScreen(const XScreen &screen)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(StartTime).count()) {
            const std::optional<QString> windows =
                screen.Tool("xdotool", {"search", "--onlyvisible", "--name", "Zef Service Plandora"});
            const QString window = windows ? windows->split('\n').first().trimmed() : QString();
            if (!window.isEmpty()) {
                const std::optional<QString> frame = screen.Tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
                if (frame && frame->contains('='))
                    return window;
            }
            QThread::msleep(200);
        }
        return std::nullopt;
    }

    // The window manager's close button: the last button at the right end of the title bar
    // above the window, about as wide as the bar is high.
    static bool ClickCloseButton(const XScreen &screen, const QString &window)
    {
        const std::optional<QString> info = screen.Tool("xwininfo", {"-id", window});
        const std::optional<QString> extents = screen.Tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
        if (!info || !extents || !extents->contains('='))
            return false;
        const auto value = [&](const char *label) {
            for (const QString &line : info->split('\n')) {
                if (line.trimmed().startsWith(label))
                    return line.section(':', 1).trimmed().toInt();
            }
            return 0;
        };
        const int x = value("Absolute upper-left X");
        const int y = value("Absolute upper-left Y");
        const int width = value("Width");
        const QStringList frame = extents->section('=', 1).split(',');
        if (frame.size() != 4)
            return false;
        const int right = frame[1].trimmed().toInt();
        const int title = frame[2].trimmed().toInt();
        if (title <= 0 || width <= 0)
            return false;
        const QString buttonX = QString::number(x + width + right - title / 2 - 1);
        const QString buttonY = QString::number(y - title / 2);
        return screen.Tool("xdotool", {"mousemove", "--sync", buttonX, buttonY, "click", "1"}).has_value();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<TestDatabase> m_database;
    std::string m_configuration;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

TEST_P(ProgramExit, EndsWithZeroEndsItsOutsideProgramsAndLetsTheNextStartOpenItsWindow)
{
    const Way way = std::get<1>(GetParam()).way;
    const bool onScreen = way == Way::AltF4 || way == Way::CloseButton;
    std::unique_ptr<XScreen> screen;
    QProcessEnvironment environment = m_environment;
    if (onScreen) {
        XScreen::Options options;
        options.windowManager = {"openbox", "--sm-disable"};
        screen = std::make_unique<XScreen>(options);
        std::string error;
        ASSERT_TRUE(screen->Start(error)) << error;
        environment.insert("DISPLAY", screen->Name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The X keyboard library hands strndup a counted buffer without a
        // terminating zero, which is legal; the sanitizer's strict string
        // check would stop the program inside Qt's start before our code runs.
        const QString sanitizer = environment.value("ASAN_OPTIONS");
        if (!sanitizer.isEmpty())
            environment.insert("ASAN_OPTIONS", sanitizer + ":strict_string_checks=0");
    }

    std::string script = way == Way::FurtherView ? ShownScript() : LoginScript();
    switch (way) {
    case Way::Menu:
        script += "menu \"General\" \"Exit\"\n";
        break;
    case Way::MenuKeys:
        script += "keys \"Alt+G\" \"X\"\n";
        break;
    case Way::FurtherView:
        script += "menu \"General\" \"Exit\"\n"; // a further view closes without a question
        break;
    case Way::AltF4:
    case Way::CloseButton:
        break; // the window manager closes it
    }
    if (way != Way::FurtherView)
        script += "messagebox 59544: answer yes\n";

    const QString picture = m_folder.filePath("first.png");
    QProcess &first = Start(script, picture, way == Way::FurtherView, environment);
    ASSERT_TRUE(WaitForMainWindow(first, picture))
        << "the main window never showed (the program ended with " << first.exitCode() << ")";
    ASSERT_FALSE(OutsidePrograms().empty()) << "the board started no ERP client";
    if (onScreen) {
        const std::optional<QString> window = MainWindowOnScreen(*screen);
        ASSERT_TRUE(window) << "the main window is not on the X screen";
        ASSERT_TRUE(screen->Tool("xdotool", {"windowactivate", "--sync", *window}));
        // The script's pause after the picture is over: the question is its next step.
        QThread::msleep(1500);
        if (way == Way::AltF4)
            ASSERT_TRUE(screen->Tool("xdotool", {"key", "--clearmodifiers", "alt+F4"}));
        else
            ASSERT_TRUE(ClickCloseButton(*screen, *window));
    }
    ASSERT_TRUE(first.waitForFinished(static_cast<int>(std::chrono::milliseconds(EndTime + 1s).count())))
        << "the program still runs after it was closed";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(OutsideProgramsEnd()) << "an outside program the board started still runs";

    // The next start is a main instance of its own: it opens its main window.
    const QString next = m_folder.filePath("next.png");
    QProcess &second = Start(LoginScript() + "menu \"General\" \"Exit\"\nmessagebox 59544: answer yes\n", next, false,
                             m_environment);
    ASSERT_TRUE(WaitForMainWindow(second, next))
        << "the next start shows no main window (it ended with " << second.exitCode() << ")";
    ASSERT_TRUE(second.waitForFinished(static_cast<int>(std::chrono::milliseconds(EndTime + 1s).count())));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(OutsideProgramsEnd());
}

// The board's assistant wizard (its window open, not headless) and engine stand-ins.
class ProgramExitWithWizard : public ProgramExit
{
protected:
    void SetUp() override
    {
        ProgramExit::SetUp();
        if (HasFatalFailure())
            return;
        m_database->Execute(std::string("UPDATE tslmt003 SET zefpath = '") + PLANDORA_ASSISTANT_WIZARD_DIR
                            + "' WHERE seco = 'DEMO'");
        m_environment.remove("PLANDORA_ASSISTANT_HEADLESS");
        m_environment.remove("PLANDORA_ASSISTANT_SCENARIO");
    }
    void TearDown() override
    {
        for (const int pid : Wizards())
            ::kill(pid, SIGKILL);
        ProgramExit::TearDown();
    }

    // The wizard programs started for this test (they run with its runtime folder).
    std::vector<int> Wizards() const
    {
        std::vector<int> found;
        const QByteArray runtime = "PLANDORA_COM_RUNTIME_DIR=" + QByteArray::fromStdString(Path("com"));
        const QString wizard = QFileInfo(QString(PLANDORA_ASSISTANT_WIZARD_DIR) + "/ZEFWizard.exe").canonicalFilePath();
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const int pid = entry.toInt(&number);
            if (!number || QFileInfo("/proc/" + entry + "/exe").canonicalFilePath() != wizard)
                continue;
            QFile environment("/proc/" + entry + "/environ");
            QFile stat("/proc/" + entry + "/stat");
            const bool zombie = stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
            if (!zombie && environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(runtime))
                found.push_back(pid);
        }
        return found;
    }
    bool WaitFor(const std::function<bool()> &done, std::chrono::milliseconds time) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < time.count()) {
            if (done())
                return true;
            QThread::msleep(100);
        }
        return done();
    }
};

TEST_P(ProgramExitWithWizard, ExitEndsTheOpenWizardAndItsEngine)
{
    // The planner starts a global schedule; its wizard shows its window, which nobody
    // accepts or closes, and the planner leaves the board.
    const std::string script = LoginScript()
        + "menu \"Start\" \"Service Plandora Assistant\" \"Global Schedule - Service Orders\"\nwait 6000\n"
          "menu \"General\" \"Exit\"\nmessagebox 59544: answer yes\n";
    const QString picture = m_folder.filePath("first.png");
    QProcess &board = Start(script, picture, false, m_environment);
    ASSERT_TRUE(WaitForMainWindow(board, picture))
        << "the main window never showed (the program ended with " << board.exitCode() << ")";
    ASSERT_TRUE(WaitFor([&] { return !Wizards().empty(); }, 20s)) << "the board started no wizard";

    ASSERT_TRUE(board.waitForFinished(static_cast<int>(std::chrono::milliseconds(EndTime + 10s).count())))
        << "the program still runs after it was closed";
    EXPECT_EQ(board.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(board.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return Wizards().empty(); }, 5s)) << "the wizard outlives the board";
    EXPECT_TRUE(OutsideProgramsEnd()) << "an outside program the board started (the engine) still runs";
}

// The ERP client stand-in, started through a program of the test's own registry that can be
// taken away: once the client is gone and cannot be started again, a call finds no client to
// make it.
class ProgramWithoutErpClient : public ProgramExit
{
protected:
    void SetUp() override
    {
        ProgramExit::SetUp();
        if (HasFatalFailure())
            return;
        m_client = Path("erp-client");
        m_clientPid = Path("erp-client.pid");
        std::ofstream(m_client) << "#!/bin/sh\necho $$ > '" << m_clientPid << "'\nexec '" << PLANDORA_ERP_STANDIN
                                << "' \"$@\"\n";
        ::chmod(m_client.c_str(), 0700);
        const std::string registry = Path("servers.reg");
        std::ofstream(registry) << "Vorn.Application = " << m_client << "\nVorn.Configuration = "
                                << PLANDORA_ERP_STANDIN << "\n";
        m_environment.insert("PLANDORA_COM_REGISTRY", QString::fromStdString(registry));
    }

    std::string m_client;
    std::string m_clientPid;
};

TEST_P(ProgramWithoutErpClient, AChangeTellsOnceInTheApplicationsBoxThatItWasNotSaved)
{
    // A planned order on an engineer's row of the chart: the first one from today on.
    const std::string today = COleDateTime::GetCurrentTime().Format("%Y-%m-%d 00:00:00").Str();
    const std::string planned = "osta = 10 AND emno <> '' AND ityn = 0 AND blyn = 0 AND pstm >= '" + today + "'";
    const std::string order = m_database->Value("SELECT MIN(orno) FROM tssoc200 WHERE " + planned
                                                + " AND pstm = (SELECT MIN(pstm) FROM tssoc200 WHERE " + planned + ")");
    ASSERT_FALSE(order.empty());

    // The planner finds the order and releases it, after the ERP client has ended and its
    // program is gone. The session finds the client gone at the start of the call and none
    // to reach: the call is not made and the session shows nothing; the release tells that
    // the order was not saved. Exactly one box follows, with the exclamation icon, OK and the
    // application's title (with its trailing blank); any further box (the lost connection's
    // among them) fails the script, and so the program.
    const std::string script = ShownScript() + "timeout 30\nrun \"kill -9 $(cat '" + m_clientPid + "') && rm '" + m_client
        + "'\"\nkeys \"Ctrl+F\"\ndialog 210: set 1279 \"" + order
        + "\"; press 1\nwait idle\nmenu \"Actions\" \"Release\"\n"
          "messagebox \"Order not saved.\": answer ok; icon exclamation; "
          "buttons ok; title \"Zef Service Plandora \"\nwait idle\nwait 1000\nclose\n";
    const QString picture = m_folder.filePath("first.png");
    QProcess &board = Start(script, picture, true, m_environment);
    ASSERT_TRUE(WaitForMainWindow(board, picture))
        << "the main window never showed (the program ended with " << board.exitCode() << ")";
    ASSERT_TRUE(board.waitForFinished(static_cast<int>(std::chrono::milliseconds(StartTime).count())))
        << "the program still runs";
    EXPECT_EQ(board.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(board.exitCode(), 0) << "the script did not run as written (its step is on standard error)";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_client))) << "the ERP client's program was not taken away";
    EXPECT_EQ(m_database->Value("SELECT osta FROM tssoc200 WHERE orno = '" + order + "'"), "10")
        << "the order changed without the ERP";
    EXPECT_TRUE(OutsideProgramsEnd());
}

INSTANTIATE_TEST_SUITE_P(Engines, ProgramWithoutErpClient,
                         ::testing::Combine(::testing::ValuesIn(TestEngines()),
                                            ::testing::Values(ExitCase{"FurtherView", Way::FurtherView})),
                         [](const ::testing::TestParamInfo<ProgramExit::ParamType> &info) {
                             return std::get<0>(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Ways, ProgramExitWithWizard,
                         ::testing::Combine(::testing::ValuesIn(TestEngines()),
                                            ::testing::Values(ExitCase{"Menu", Way::Menu})),
                         [](const ::testing::TestParamInfo<ProgramExit::ParamType> &info) {
                             return std::get<0>(info.param);
                         });

void PrintTo(const ExitCase &way, std::ostream *out)
{
    *out << way.name;
}

const ExitCase kWays[] = {
    {"Menu", Way::Menu},
    {"MenuKeys", Way::MenuKeys},
    {"AltF4", Way::AltF4},
    {"CloseButton", Way::CloseButton},
    {"FurtherView", Way::FurtherView},
};

INSTANTIATE_TEST_SUITE_P(Ways, ProgramExit, ::testing::Combine(::testing::ValuesIn(TestEngines()), ::testing::ValuesIn(kWays)),
                         [](const ::testing::TestParamInfo<ProgramExit::ParamType> &info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
