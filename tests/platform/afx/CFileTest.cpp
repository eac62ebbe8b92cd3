#include "platform/afx/CFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class CFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("afx-file-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "errlog.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    std::string m_path;
};

TEST_F(CFileTest, AppendCreatesTheFileAndKeepsEarlierEntries)
{
    for (const char *entry : {"first", "second"}) {
        CFile file;
        ASSERT_TRUE(file.OpenForAppend(m_path.c_str()));
        ASSERT_TRUE(file.Write(CString(entry)));
        file.Close();
    }
    CString text;
    ASSERT_TRUE(CFile::ReadAllText(m_path.c_str(), text));
    EXPECT_EQ(text, "firstsecond");
}

// Two writers that opened the file at the same time (two program instances) both end up
// in it: each write goes to the current end, not to the offset seen at open time.
TEST_F(CFileTest, TwoOpenAppendersDoNotOverwriteEachOther)
{
    CFile a;
    CFile b;
    ASSERT_TRUE(a.OpenForAppend(m_path.c_str()));
    ASSERT_TRUE(b.OpenForAppend(m_path.c_str()));
    ASSERT_TRUE(a.Write(CString("A1;")));
    ASSERT_TRUE(b.Write(CString("B1;")));
    ASSERT_TRUE(a.Write(CString("A2;")));
    a.Close();
    b.Close();
    CString text;
    ASSERT_TRUE(CFile::ReadAllText(m_path.c_str(), text));
    EXPECT_EQ(text, "A1;B1;A2;");
}

TEST_F(CFileTest, FailuresAreReported)
{
    CFile file;
    const std::string missingDir = (m_dir / "missing" / "errlog.txt").string();
    EXPECT_FALSE(file.OpenForAppend(missingDir.c_str()));
    EXPECT_NE(file.GetError(), 0);
    EXPECT_FALSE(file.Write(CString("x")));
    CString text("unchanged");
    EXPECT_FALSE(CFile::ReadAllText(missingDir.c_str(), text));
    EXPECT_EQ(text, "unchanged");
}

} // namespace
