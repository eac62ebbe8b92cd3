#include "shell/CAppCommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct RoundTrip
{
    const char *name;
    const char *login;
    const char *dataSource;
    const char *database;
    int viewCode;
    const char *settingsCode;
    const char *configPath;
    const char *serverName;
};

class CommandLineRoundTrip : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(CommandLineRoundTrip, EveryValueArrivesWholeAndThePasswordNeverTravels)
{
    const RoundTrip &c = GetParam();
    const std::vector<std::string> arguments = CAppCommandLineInfo::BuildArguments(
        c.login, c.dataSource, c.database, c.viewCode, c.settingsCode, c.configPath, c.serverName);
    ASSERT_EQ(arguments.size(), 8u);
    EXPECT_EQ(arguments[3], CAppCommandLineInfo::StdinMarker);

    CAppCommandLineInfo info;
    info.ParseCommandLine(arguments);
    EXPECT_EQ(info.m_argumentCount, 8);
    EXPECT_TRUE(info.IsChildInstance());
    EXPECT_FALSE(info.m_bShowSplash);
    EXPECT_EQ(info.m_login, CString(c.login));
    EXPECT_EQ(info.m_dataSource, CString(c.dataSource));
    EXPECT_EQ(info.m_database, CString(c.database));
    EXPECT_TRUE(info.IsPasswordOnStdin());
    EXPECT_TRUE(info.m_password.IsEmpty());
    EXPECT_EQ(info.m_viewCode, c.viewCode);
    EXPECT_EQ(info.m_settingsCode, CString(c.settingsCode));
    EXPECT_EQ(info.m_configPath, CString(c.configPath));
    EXPECT_EQ(info.m_serverName, CString(c.serverName));
}

INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineRoundTrip,
    ::testing::Values(RoundTrip{"Plain", "planner", "erp", "db1", 2, "DEMO", "/srv/erp.vxc", "server1"},
                      RoundTrip{"Empties", "", "", "", 0, "", "", ""},
                      RoundTrip{"Blanks", "first planner", "erp data", "my db", 5, "MY CODE", "/a b/c d.vxc", "host one"},
                      RoundTrip{"LeadingDashAndSlash", "-login", "/dsn", "-db", 3, "/code", "-path", "/server"},
                      RoundTrip{"Marker-like", "___|EMPTY", "|", "\"", 1, "'", "\"quoted\"", " "}),
    [](const ::testing::TestParamInfo<RoundTrip> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(CommandLine, NoArgumentsIsTheMainInstanceWithSplash)
{
    CAppCommandLineInfo info;
    info.ParseCommandLine({});
    EXPECT_FALSE(info.IsChildInstance());
    EXPECT_TRUE(info.m_bShowSplash);
    EXPECT_EQ(info.m_argumentCount, 0);
}

TEST(CommandLine, AnyArgumentMakesAChildAndANinthValueIsCountedButNotStored)
{
    CAppCommandLineInfo info;
    info.ParseCommandLine({"a", "b", "c", "pw", "4", "S", "p", "srv", "ninth"});
    EXPECT_EQ(info.m_argumentCount, 9);
    EXPECT_EQ(info.m_serverName, CString("srv"));
    EXPECT_EQ(info.m_password, CString("pw"));
    EXPECT_FALSE(info.IsPasswordOnStdin());
    EXPECT_EQ(info.m_viewCode, 4);

    CAppCommandLineInfo one;
    one.ParseCommandLine({"x"});
    EXPECT_TRUE(one.IsChildInstance());
    EXPECT_FALSE(one.m_bShowSplash);
}

TEST(CommandLine, EmptyMarkerAtAnyPositionAndAViewCodeThatIsNoNumber)
{
    const char *empty = CAppCommandLineInfo::EmptyMarker;
    CAppCommandLineInfo info;
    info.ParseCommandLine({empty, empty, empty, empty, "abc", empty, empty, empty});
    EXPECT_TRUE(info.m_login.IsEmpty());
    EXPECT_TRUE(info.m_password.IsEmpty());
    EXPECT_TRUE(info.m_settingsCode.IsEmpty());
    EXPECT_TRUE(info.m_configPath.IsEmpty());
    EXPECT_TRUE(info.m_serverName.IsEmpty());
    EXPECT_EQ(info.m_viewCode, 0);
}

} // namespace

namespace {

// Runs reader with standard input coming from a pipe that holds text (closed after it
// when closeAfter is true).
bool ReadWithStdin(CAppCommandLineInfo &info, const std::string &text, bool closeAfter)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const int savedStdin = ::dup(STDIN_FILENO);
    ::dup2(fds[0], STDIN_FILENO);
    ::close(fds[0]);
    EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    if (closeAfter)
        ::close(fds[1]);
    const bool read = info.ReadPasswordFromStdin(std::chrono::milliseconds(200));
    if (!closeAfter)
        ::close(fds[1]);
    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);
    return read;
}

} // namespace

TEST(CommandLine, ThePasswordComesWholeFromStandardInputAfterTheMarker)
{
    CAppCommandLineInfo info;
    info.ParseCommandLine(CAppCommandLineInfo::BuildArguments("u", "d", "b", 0, "S", "", ""));
    ASSERT_TRUE(ReadWithStdin(info, "-pass word/ x\n", true));
    EXPECT_EQ(info.m_password, CString("-pass word/ x"));
}

TEST(CommandLine, AnInputThatDoesNotEndInTimeGivesNoPassword)
{
    CAppCommandLineInfo info;
    info.ParseCommandLine(CAppCommandLineInfo::BuildArguments("u", "d", "b", 0, "S", "", ""));
    EXPECT_FALSE(ReadWithStdin(info, "partial", false));
    EXPECT_TRUE(info.m_password.IsEmpty());
}

TEST(CommandLine, WithoutTheMarkerStandardInputIsNotRead)
{
    CAppCommandLineInfo info;
    info.ParseCommandLine({"u", "d", "b", "typed"});
    EXPECT_TRUE(info.ReadPasswordFromStdin(std::chrono::milliseconds(10)));
    EXPECT_EQ(info.m_password, CString("typed"));
}
