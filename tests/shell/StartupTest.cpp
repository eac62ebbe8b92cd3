#include "document/CPlandoraDoc.h"
#include "document/CStartupExit.h"
#include "platform/ui/CInstanceService.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "shell/CPlandoraApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The application with its login dialog answered by the test.
class ScriptedApp : public CPlandoraApp
{
public:
    int RunLoginDialog(DocumentLoginValues &, int) override
    {
        ++m_loginDialogs;
        return m_loginAnswer;
    }
    int m_loginAnswer = IDCANCEL;
    int m_loginDialogs = 0;
};

// Start-up runs in a folder and runtime folder of its own.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() / ("startup-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "run");
        fs::current_path(m_folder);
        m_savedRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        ::setenv("XDG_RUNTIME_DIR", (m_folder / "run").c_str(), 1);
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
    }
    void TearDown() override
    {
        CMessageBoxService::Install(nullptr);
        if (m_savedRuntime.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", m_savedRuntime.c_str(), 1);
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // InitInstance's outcome: the exit code it ends the process with, or -1 when it started.
    int Start(ScriptedApp &app)
    {
        try {
            if (app.InitInstance())
                return -1;
            app.ExitInstance();
            return app.GetStartupExitCode();
        } catch (const CStartupExit &exit) {
            app.ExitInstance();
            return exit.ExitCode();
        }
    }

    fs::path m_previous;
    fs::path m_folder;
    std::string m_savedRuntime;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(Startup, CancelInTheLoginDialogEndsWithExitCodeOneAndNoMessage)
{
    ScriptedApp app;
    EXPECT_EQ(Start(app), 1);
    EXPECT_EQ(app.m_loginDialogs, 1);
    EXPECT_EQ(m_boxes->Count(), 0);
    EXPECT_FALSE(fs::exists("lmt.ini"));
}

TEST_F(Startup, ASecondMainInstanceHandsOverAndEndsWithExitCodeZero)
{
    CInstanceService running;
    CString error;
    ASSERT_TRUE(running.AcquireMain(error)) << error.GetString();
    ScriptedApp app;
    EXPECT_EQ(Start(app), 0);
    EXPECT_EQ(app.m_loginDialogs, 0);
    EXPECT_EQ(m_boxes->Count(), 0);
}

TEST_F(Startup, AChildWithWrongValuesShowsTheThreeLoginMessagesWithoutADialog)
{
    // Only main instances count for the single-instance test: a main runs already.
    CInstanceService running;
    CString error;
    ASSERT_TRUE(running.AcquireMain(error)) << error.GetString();
    ScriptedApp app;
    app.SetArguments({"user", "no_such_data_source", "db", "pw", "2", "DEMO", "", ""});
    EXPECT_EQ(Start(app), 1);
    EXPECT_EQ(app.m_loginDialogs, 0);
    ASSERT_EQ(m_boxes->Count(), 3);
    const auto shown = m_boxes->Requests();
    EXPECT_EQ(shown[0].request.text, AfxLoadString(IDS_VERIFY_LOGIN));
    EXPECT_EQ(shown[1].request.text, AfxLoadString(IDS_VERIFY_LOGIN));
    EXPECT_EQ(shown[2].request.text, AfxLoadString(IDS_CANNOT_CONNECT));
}

} // namespace

namespace {

// New View starts this program again: here a stand-in that writes down its arguments, its
// standard input and its working directory.
TEST_F(Startup, NewViewStartsTheProgramWithTheValuesAsAListAndThePasswordOnStandardInput)
{
    const fs::path out = m_folder / "out";
    fs::create_directories(out);
    const fs::path program = m_folder / "fake-plandora";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (out / "arguments").string() << ".part'\n"
               << "cat > '" << (out / "stdin").string() << "'\npwd > '" << (out / "directory").string() << "'\n"
               << "mv '" << (out / "arguments").string() << ".part' '" << (out / "arguments").string() << "'\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    const fs::path start = m_folder / std::string(320, 'd').substr(0, 200) / std::string(150, 'e');
    fs::create_directories(start);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    doc.m_login = "first planner";
    doc.m_password = "-pass word";
    doc.m_dataSource = "erp data";
    doc.m_database = "";
    doc.m_serverName = "/server";
    doc.m_settings.seco = "MY CODE";
    doc.m_settings.vxpa = "/path with blank/erp.vxc";
    doc.m_startDirectory = start.string();

    ScriptedApp app;
    app.SetProgramPath(program.string());
    app.OpenNewView(ViewMode::ActivitiesByObject, doc);
    for (int i = 0; i < 200 && !(fs::exists(out / "arguments") && fs::exists(out / "directory")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(out / "arguments"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    auto read = [](const fs::path &path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    EXPECT_EQ(read(out / "arguments"), "first planner\nerp data\n___|EMPTY|___\n___|STDIN|___\n3\nMY CODE\n"
                                       "/path with blank/erp.vxc\n/server\n");
    EXPECT_EQ(read(out / "stdin"), "-pass word");
    EXPECT_EQ(read(out / "directory"), start.string() + "\n");
}

} // namespace
