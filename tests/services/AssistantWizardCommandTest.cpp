// The wizard's program path and command line, how its exit codes reach the
// planner, and where the engine is created for each machine setting.

#include "res/Resource.h"
#include "services/CAssistantWizardCommand.h"
#include "services/CAssistantWizardLauncher.h"
#include "services/RunAssistantWizard.h"
#include "tests/support/ScopedTempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

TEST(AssistantWizardCommand, ProgramPathJoinsTheFolderWithOneSlash)
{
    EXPECT_STREQ(CAssistantWizardCommand::ProgramPath(""), "/ZEFWizard.exe");
    EXPECT_STREQ(CAssistantWizardCommand::ProgramPath("/opt/zef"), "/opt/zef/ZEFWizard.exe");
    EXPECT_STREQ(CAssistantWizardCommand::ProgramPath("/opt/zef/"), "/opt/zef/ZEFWizard.exe");
    EXPECT_STREQ(CAssistantWizardCommand::ProgramPath("zef"), "zef/ZEFWizard.exe");
}

TEST(AssistantWizardCommand, ArgumentsBySettingAndKind)
{
    struct Case
    {
        int kind;
        const char *machine;
        const char *text;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {1, "", " /SCHTYPE:FBEA", {"/SCHTYPE:FBEA"}},
        {2, "engine1", " /SCHTYPE:FBEH /SERVERNAME:engine1", {"/SCHTYPE:FBEH", "/SERVERNAME:engine1"}},
        {3, "localhost", " /SCHTYPE:FBOA /SERVERNAME:localhost", {"/SCHTYPE:FBOA", "/SERVERNAME:localhost"}},
        {4, "", " /SCHTYPE:FBOH", {"/SCHTYPE:FBOH"}},
        {5, "", " /SCHTYPE:GLOBALH", {"/SCHTYPE:GLOBALH"}},
        {6, "", " /SCHTYPE:GLOBALA", {"/SCHTYPE:GLOBALA"}},
        {7, "engine1", " /SERVERNAME:engine1", {"/SERVERNAME:engine1"}},
        {0, "", "", {}},
        // A name with blanks and shell characters stays one argument.
        {1, "my host;rm x", " /SCHTYPE:FBEA /SERVERNAME:my host;rm x", {"/SCHTYPE:FBEA", "/SERVERNAME:my host;rm x"}},
    };
    for (const Case &test : cases) {
        const CAssistantWizardCommand command(test.kind, test.machine);
        EXPECT_STREQ(command.GetArgumentText(), test.text) << test.kind << " " << test.machine;
        EXPECT_EQ(command.GetArguments(), test.arguments) << test.kind << " " << test.machine;
    }
}

class AssistantWizardRun : public ::testing::Test
{
protected:
    // A wizard in a folder of its own that records its arguments, one a line,
    // and ends with the code the test gives it.
    void InstallWizard(int exitCode)
    {
        const std::string path = m_folder.Path().string() + "/ZEFWizard.exe";
        std::ofstream script(path, std::ios::trunc);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << m_folder.Path().string()
               << "/arguments\"\nexit " << exitCode << "\n";
        script.close();
        ::chmod(path.c_str(), 0700);
    }
    std::vector<std::string> RecordedArguments() const
    {
        std::ifstream file(m_folder.Path().string() + "/arguments");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    CAssistantContext Context()
    {
        CAssistantContext context;
        context.zefpath = m_folder.Path().string().c_str();
        context.showMessage = [this](int id, const CString &text) { m_messages.emplace_back(id, text.Str()); };
        return context;
    }

    ScopedTempDir m_folder;
    std::vector<std::pair<int, std::string>> m_messages;
};

TEST_F(AssistantWizardRun, ExitCodesGiveTheirMessages)
{
    struct Case
    {
        int exitCode;
        int result;
        int message; // 0: none
    };
    const Case cases[] = {{0, 1, 0},  {2, 0, IDS_ZEF_NOT_INSTALLED}, {7, 0, IDS_ZEF_WIZARD_ERROR},
                          {22, 0, IDS_ZEF_WIZARD_ERROR}, {12, 0, IDS_ZEF_OUT_OF_MEMORY}, {5, 0, 0},
                          {1, 0, 0}};
    for (const Case &test : cases) {
        InstallWizard(test.exitCode);
        m_messages.clear();
        EXPECT_EQ(RunAssistantWizard(Context(), 0, AssistantKindGlobalOrders), test.result) << test.exitCode;
        if (test.message == 0) {
            EXPECT_TRUE(m_messages.empty()) << test.exitCode;
        } else {
            ASSERT_EQ(m_messages.size(), 1u) << test.exitCode;
            EXPECT_EQ(m_messages[0].first, test.message) << test.exitCode;
        }
    }
}

TEST_F(AssistantWizardRun, TheWizardGetsEachPartAsOneArgument)
{
    InstallWizard(0);
    CAssistantContext context = Context();
    context.zefpath += "/";
    context.zefEngineMachine = "my host;touch injected";
    EXPECT_EQ(RunAssistantWizard(context, 0, AssistantKindActivityEngineer), 1);
    EXPECT_EQ(RecordedArguments(),
              (std::vector<std::string>{"/SCHTYPE:FBEA", "/SERVERNAME:my host;touch injected"}));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "injected"));
}

TEST_F(AssistantWizardRun, AMissingWizardIsNotInstalled)
{
    const std::pair<const char *, bool> cases[] = {{"missing", false}, {"not executable", true}};
    for (const auto &[what, present] : cases) {
        m_messages.clear();
        CAssistantContext context = Context();
        if (present) {
            std::ofstream(m_folder.Path() / "ZEFWizard.exe") << "#!/bin/sh\nexit 0\n";
            ::chmod((m_folder.Path() / "ZEFWizard.exe").c_str(), 0600);
        }
        EXPECT_EQ(RunAssistantWizard(context, 0, AssistantKindGlobalOrders), 0) << what;
        ASSERT_EQ(m_messages.size(), 1u) << what;
        EXPECT_EQ(m_messages[0].first, IDS_ZEF_NOT_INSTALLED) << what;
        EXPECT_EQ(m_messages[0].second, "The Zef Service Plandora Assistant Wizard is not installed properly") << what;
    }
    // An empty folder setting looks for the program at the root, where it is not.
    m_messages.clear();
    CAssistantContext context = Context();
    context.zefpath = "";
    EXPECT_EQ(RunAssistantWizard(context, 0, AssistantKindGlobalOrders), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].first, IDS_ZEF_NOT_INSTALLED);
}

TEST_F(AssistantWizardRun, AWizardEndedBySignalIsAnError)
{
    const std::string path = m_folder.Path().string() + "/ZEFWizard.exe";
    std::ofstream(path) << "#!/bin/sh\nkill -9 $$\n";
    ::chmod(path.c_str(), 0700);
    EXPECT_EQ(RunAssistantWizard(Context(), 0, AssistantKindGlobalOrders), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].first, IDS_ZEF_WIZARD_ERROR);
}

// The board that asked is closing: the wizard ends with it, asked first and killed when it
// does not go, so that nothing it shows can still be accepted and written afterwards.
TEST_F(AssistantWizardRun, CancellingEndsTheWizard)
{
    struct Case
    {
        const char *name;
        const char *onTerminate; // what the wizard does when asked to end
    };
    const Case cases[] = {{"it ends when asked", ""}, {"it ignores the request", "trap '' TERM\n"}};
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = m_folder.Path().string() + "/ZEFWizard.exe";
        const std::string mark = m_folder.Path().string() + "/written";
        std::filesystem::remove(mark);
        std::ofstream(path, std::ios::trunc) << "#!/bin/sh\n" << test.onTerminate << "sleep 3\ntouch '" << mark << "'\n";
        ::chmod(path.c_str(), 0700);
        CAssistantContext context = Context();
        context.cancelFlag = std::make_shared<std::atomic<bool>>(false);
        std::thread canceller([flag = context.cancelFlag] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            flag->store(true);
        });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RunAssistantWizard(context, 0, AssistantKindGlobalOrders), 0);
        canceller.join();
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  CAssistantWizardLauncher::TerminateGrace + std::chrono::milliseconds(1000));
        EXPECT_TRUE(m_messages.empty());
        // Past the wizard's own time (longer than the grace), it has written nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        EXPECT_FALSE(std::filesystem::exists(mark)) << "the wizard outlived the run";
    }
}

} // namespace
