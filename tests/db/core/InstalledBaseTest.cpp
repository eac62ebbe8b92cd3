#include "CoreTestSupport.h"

#include "model/CConfigurationList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceObjectList.h"
#include "model/CUserSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Strings = std::vector<std::string>;

class InstalledBaseTest : public CoreEngineTest
{
protected:
    void SetUp() override
    {
        CoreEngineTest::SetUp();
        if (HasFatalFailure()) // no database to fill
            return;
        Exec("INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar) VALUES ('CF3', 'Pump', 'C1', 'A1')");
        Exec("INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar) VALUES ('CF''1', 'O''Brien''s crane', 'C2', 'A1')");
        Exec("INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar) VALUES ('CF2', NULL, 'C1', 'A2')");
        Exec("INSERT INTO tscfg200 (ccfg, crob, oseq, dsca) VALUES ('CF''1', 'MOTOR', 1, 'Motor ü')");
        Exec("INSERT INTO tscfg200 (ccfg, crob, oseq, dsca) VALUES ('CF''1', 'MOTOR', 2, NULL)");
        Exec("INSERT INTO tscfg200 (ccfg, crob, oseq, dsca) VALUES ('CF9', 'ORPHAN', 1, 'No configuration')");
    }

    Strings Configurations(const char *centres, const char *areas)
    {
        CUserSettings settings;
        settings.scse = centres;
        settings.sase = areas;
        CConfigurationList list;
        EXPECT_EQ(1, m_access.LoadConfigurations(settings, &list));
        Strings codes;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            codes.push_back(list.GetNext(pos).ccfg.Str());
        return codes;
    }
};

TEST_P(InstalledBaseTest, ConfigurationsOfTheSelection)
{
    EXPECT_EQ((Strings{"CF'1", "CF2", "CF3"}), Configurations("", ""));
    EXPECT_EQ((Strings{"CF'1", "CF2", "CF3"}), Configurations("C1", ""));
    EXPECT_EQ((Strings{"CF'1", "CF3"}), Configurations("^C1^C2", " ^A1"));
    EXPECT_EQ((Strings{"CF2"}), Configurations("", "^A2"));
}

TEST_P(InstalledBaseTest, ObjectsOfOneConfiguration)
{
    CConfiguration configuration;
    configuration.ccfg = "CF'1";
    CServiceObjectList objects;
    ASSERT_EQ(1, m_access.LoadObjects(CUserSettings(), configuration, &objects));
    ASSERT_EQ(2, objects.GetCount());
    EXPECT_STREQ("Motor ü", objects.GetHead().dsca);

    configuration.ccfg = "CF9";
    CServiceObjectList orphans;
    ASSERT_EQ(1, m_access.LoadObjects(CUserSettings(), configuration, &orphans));
    EXPECT_TRUE(orphans.IsEmpty());
}

TEST_P(InstalledBaseTest, DescriptionsOfObjectsAndConfigurations)
{
    CServiceActivity activity;
    activity.ccfg = "CF'1";
    activity.crob = "MOTOR";
    activity.oseq = 1;
    CString text = "old";
    EXPECT_EQ(1, m_access.GetObjectDesc(activity, &text));
    EXPECT_STREQ("Motor ü", text);

    activity.oseq = 7;
    text = "old";
    EXPECT_EQ(0, m_access.GetObjectDesc(activity, &text));
    activity.oseq = 2; // NULL description
    EXPECT_EQ(0, m_access.GetObjectDesc(activity, &text));
    EXPECT_STREQ("old", text);
    EXPECT_EQ(2, CountInErrorLog(" GetObjectDesc: "));

    struct Case
    {
        const char *code;
        int result;
        const char *text;
    };
    const Case cases[] = {
        {"CF'1", 1, "O'Brien's crane"},
        {"CF2", 1, ""},
        {"   ", 1, ""},
        {"NONE", 0, "old"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        text = "old";
        EXPECT_EQ(c.result, m_access.GetConfigurationDesc(c.code, &text));
        EXPECT_STREQ(c.text, text);
    }
    EXPECT_EQ(0, CountInErrorLog(" GetConfigurationDesc: "));
}

// The batched description read answers each code as GetConfigurationDesc alone would: a
// description (also one with quotes, or none stored), no row for a missing code; blank codes
// and codes the engine may match loosely (trailing blank, other letter case) are left to the
// single read. More codes than one statement takes cross a batch boundary.
TEST_P(InstalledBaseTest, BatchedDescriptionReadAnswersAsTheSingleRead)
{
    ASSERT_TRUE(m_access.BatchesKeyLookups());
    std::vector<CString> codes = {"CF'1", "CF2", "CF3", "NONE", "CF'", "   ", "", "CF3 ", "cf2", "CF3"};
    for (int i = 0; i < 700; ++i)
        codes.push_back(CString(("X" + std::to_string(i)).c_str()));
    BatchedKeyAnswers::Answers<CString> answers;
    ASSERT_EQ(1, m_access.GetConfigurationDescs(codes, &answers));
    for (const char *answered : {"CF'1", "CF2", "CF3", "NONE", "CF'", "X0", "X699"})
        EXPECT_EQ(1u, answers.count(answered)) << answered;
    EXPECT_EQ(0u, answers.count("   "));
    EXPECT_EQ(0u, answers.count(""));
    for (const CString &code : codes) {
        SCOPED_TRACE(code.Str());
        const auto answer = answers.find(code.Str());
        if (answer == answers.end())
            continue;
        CString single = "old";
        const int found = m_access.GetConfigurationDesc(code, &single);
        ASSERT_EQ(found == 1, answer->second.has_value());
        if (found) {
            EXPECT_EQ(single.Str(), answer->second->Str());
        }
    }
    EXPECT_EQ(0, CountInErrorLog(" GetConfigurationDesc"));
}

INSTANTIATE_TEST_SUITE_P(Engines, InstalledBaseTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
