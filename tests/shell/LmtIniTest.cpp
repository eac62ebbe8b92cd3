#include "document/CPlandoraDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh current directory and goes back afterwards.
class LmtIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() / ("lmtini-" + std::to_string(::getpid()) + "-" + Name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    static void WriteText(const std::string &text)
    {
        std::ofstream file("lmt.ini", std::ios::binary);
        file << text;
    }
    static std::string ReadText(const fs::path &path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path m_previous;
    fs::path m_folder;
};

const char kOwnOutput[] = "# login\nlogin = planner\n\n# dsn\ndsn = erp\n\n# database \ndatabase = db1\n"
                          "# setting\nsetting = DEMO\n# platform\nplatform = 1\ndbservername = server1\n";

struct TextCase
{
    const char *name;
    const char *text;
    const char *login, *dsn, *database, *setting, *platform, *server;
};

class LmtIniText : public LmtIni, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(LmtIniText, ReadsTheSixFields)
{
    const TextCase &c = GetParam();
    WriteText(c.text);
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ASSERT_TRUE(doc.ReadIniFile("lmt.ini"));
    EXPECT_EQ(doc.m_login, CString(c.login));
    EXPECT_EQ(doc.m_dataSource, CString(c.dsn));
    EXPECT_EQ(doc.m_database, CString(c.database));
    EXPECT_EQ(doc.m_storedSettingCode, CString(c.setting));
    EXPECT_EQ(doc.m_platform, CString(c.platform));
    EXPECT_EQ(doc.m_serverName, CString(c.server));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LmtIniText,
    ::testing::Values(
        TextCase{"OwnOutput", kOwnOutput, "planner", "erp", "db1", "DEMO", "1", "server1"},
        TextCase{"Capitals", "LOGIN = a\nDSN = b\nDataBase = c\nSETTING = d\nPlatform = 0\nDBSERVERNAME = e\n", "a", "b",
                 "c", "d", "0", "e"},
        TextCase{"HashBeforeKeyIsAComment", "#login = x\nlogin = y\n# dsn = z\n", "y", "", "", "", "", ""},
        TextCase{"KeyEqualsValueAndSingleBlank", "login=a\ndsn b\ndatabase  ==  c\n", "a", "b", "c", "", "", ""},
        TextCase{"DuplicatesTakeTheLast", "login = a\nlogin = b\n", "b", "", "", "", "", ""},
        TextCase{"CarriageReturnsStripped", "login = a\r\ndsn = b\r\nplatform = 1\r\n", "a", "b", "", "", "1", ""},
        TextCase{"NoFinalLineFeed", "login = a\ndbservername = s", "a", "", "", "", "", "s"},
        TextCase{"EmptyValueEmptiesTheField", "platform =\nlogin = a\n", "a", "", "", "", "", ""},
        TextCase{"ValueEndsAtABlank", "database = two words\n", "", "", "two", "", "", ""},
        TextCase{"UnknownKeysIgnored", "password = secret\nother = 1\n", "", "", "", "", "", ""}),
    [](const ::testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST_F(LmtIni, WritesThirteenLinesByteForByteWithoutThePassword)
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ASSERT_FALSE(doc.ReadIniFile("lmt.ini")); // none yet: the start directory is remembered
    doc.m_login = "planner";
    doc.m_password = "secret-password";
    doc.m_dataSource = "erp";
    doc.m_database = "db1";
    doc.m_storedSettingCode = "DEMO";
    doc.m_platform = "1";
    doc.m_serverName = "server1";
    ASSERT_TRUE(doc.WriteIniFile("lmt.ini"));
    EXPECT_EQ(ReadText("lmt.ini"), std::string(kOwnOutput));

    CPlandoraDoc back{CPlandoraDoc::NoStartup{}};
    ASSERT_TRUE(back.ReadIniFile("lmt.ini"));
    EXPECT_EQ(back.m_login, doc.m_login);
    EXPECT_EQ(back.m_serverName, doc.m_serverName);
    EXPECT_TRUE(back.m_password.IsEmpty());
}

TEST_F(LmtIni, IsWrittenToTheStartDirectoryEvenWhenItIsLongAndTheCurrentOneChanged)
{
    fs::path deep = m_folder;
    while (deep.string().size() < 420)
        deep /= "a-rather-long-folder-name";
    fs::create_directories(deep);
    fs::current_path(deep);
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    doc.ReadIniFile("lmt.ini");
    EXPECT_EQ(doc.m_startDirectory, CString(deep.string()));
    doc.m_login = "x";
    fs::current_path(m_folder); // a file dialog moved the current directory
    ASSERT_TRUE(doc.WriteIniFile("lmt.ini"));
    EXPECT_TRUE(fs::exists(deep / "lmt.ini"));
    EXPECT_FALSE(fs::exists(m_folder / "lmt.ini"));
}

TEST_F(LmtIni, RandomTextNeverCrashesAndValuesNeverHoldBlanksOrEquals)
{
    std::mt19937 random(20261212);
    const std::string alphabet = "login dsn database setting platform dbservername =#\r\n\t abcXYZ019";
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i)
            text.push_back(alphabet[random() % alphabet.size()]);
        WriteText(text);
        CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
        ASSERT_TRUE(doc.ReadIniFile("lmt.ini"));
        for (const CString *value : {&doc.m_login, &doc.m_dataSource, &doc.m_database, &doc.m_storedSettingCode,
                                     &doc.m_platform, &doc.m_serverName}) {
            EXPECT_EQ(value->Str().find_first_of(" =\n"), std::string::npos) << text;
        }
    }
}

// What is read is what is written: a value is read without the carriage returns at its
// end, so writing it back and reading it again gives the same value.
TEST_F(LmtIni, ValuesEndingInCarriageReturnsReadTheSameAfterARoundTrip)
{
    const struct
    {
        const char *text;
        const char *login;
    } cases[] = {
        {"login = a\r\r\n", "a"},
        {"login = a\r\r\r\r\n", "a"},
        {"login = a\r \r\n", "a"},
        {"login = a\r\r", "a"},
        {"login = \r\r\n", ""},
        {"login = a\rb\r\r\n", "a\rb"},
    };
    for (const auto &c : cases) {
        WriteText(c.text);
        CPlandoraDoc first{CPlandoraDoc::NoStartup{}};
        ASSERT_TRUE(first.ReadIniFile("lmt.ini"));
        EXPECT_EQ(first.m_login, CString(c.login)) << c.text;
        ASSERT_TRUE(first.WriteIniFile("lmt.ini"));
        CPlandoraDoc second{CPlandoraDoc::NoStartup{}};
        ASSERT_TRUE(second.ReadIniFile("lmt.ini"));
        EXPECT_EQ(second.m_login, first.m_login) << c.text;
    }
}

TEST_F(LmtIni, AMissingOrUnreadableFileLeavesTheFields)
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    doc.m_login = "kept";
    EXPECT_FALSE(doc.ReadIniFile("lmt.ini"));
    EXPECT_FALSE(doc.ReadIniFile(""));
    fs::create_directory("lmt.ini"); // a folder where the file should be
    EXPECT_FALSE(doc.WriteIniFile("lmt.ini"));
    EXPECT_EQ(doc.m_login, CString("kept"));
}

} // namespace
