// The bars on the small demo company, on each engine: the reference lists as the database
// gives them, and the configuration list of activities by object that follows the areas.
#include "BarTestSupport.h"

#include "db/demo/CDemoDataGenerator.h"
#include "res/Resource.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A document connected to a fresh database with the demo company, its reference lists
// loaded.
void ConnectDemo(CPlandoraDoc &doc, TestDatabase &database)
{
    CAdoConnectionPtr connection = database.Connect();
    CDemoDataGenerator(DemoSize::Demo(), 20240105, 2024, 3, 4).Generate(*connection);
    const std::string text = database.ConnectionString();
    ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                                     ConnectionValue(text, "pwd").c_str(), database.Dsn().c_str(),
                                                     "", "1"));
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, doc.m_dataAccess.ChangeSettingsForDatabase(""));
    doc.ReloadMasterData();
    doc.m_settings.seco = "DEMO";
    doc.m_settingsList.AddSettings(doc.m_settings);
}

CString Trimmed(CString text)
{
    text.TrimRight();
    return text;
}

class BarDatabaseTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        ConnectDemo(m_doc, *m_database);
        ASSERT_TRUE(m_host.Create(nullptr, 0, QRect(0, 0, 1200, 80)));
        ASSERT_TRUE(m_selection.Create(&m_host, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        ASSERT_TRUE(m_availability.Create(&m_host, IDD_AVAILABILITY_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        m_selection.SetDocument(&m_doc);
        m_availability.SetDocument(&m_doc);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    // Destroyed before the database, which it is connected to.
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CWnd m_host;
    CSelectionBar m_selection;
    CAvailabilityBar m_availability;
};

TEST_P(BarDatabaseTest, TheDemoSelectionsGoRoundThroughTheCheckMarks)
{
    ASSERT_GE(m_doc.m_serviceCenters.GetCount(), 3);
    ASSERT_GE(m_doc.m_skills.GetCount(), 2);
    const CString first = Trimmed(m_doc.m_serviceCenters.GetHead().cwoc);
    const CString third = Trimmed(m_doc.m_serviceCenters.GetAt(m_doc.m_serviceCenters.FindIndex(2)).cwoc);
    const CString skill = Trimmed(m_doc.m_skills.GetTail().code);
    m_doc.m_settings.scse = "^" + first + "^" + third;
    m_doc.m_settings.skse = "^^" + skill + "^NOSUCH";
    m_doc.m_settings.avse = "^" + Trimmed(m_doc.m_availabilityTypes.GetTail().code);

    m_selection.ShowForActivitiesByEngineer();
    m_availability.ShowAvailabilityTypes();
    EXPECT_EQ(m_selection.GetCenterCombo().GetCount(), m_doc.m_serviceCenters.GetCount());
    EXPECT_EQ(m_selection.GetSkillCombo().GetCount(), m_doc.m_skills.GetCount() + 1);
    EXPECT_EQ(m_selection.GetCenterCombo().GetCheck(0), 1);
    EXPECT_EQ(m_selection.GetCenterCombo().GetCheck(1), 0);
    EXPECT_EQ(m_selection.GetCenterCombo().GetCheck(2), 1);
    EXPECT_EQ(m_selection.GetSkillCombo().GetCheck(0), 1);
    EXPECT_EQ(m_selection.GetSkillCombo().GetCheck(m_doc.m_skills.GetCount()), 1);
    // The types come in code order from the database and keep it in the combo.
    const int types = m_doc.m_availabilityTypes.GetCount();
    ASSERT_EQ(m_availability.GetTypeCombo().GetCount(), types);
    for (int item = 0; item < types; ++item) {
        const CAvailabilityType &type = m_doc.m_availabilityTypes.GetAt(m_doc.m_availabilityTypes.FindIndex(item));
        EXPECT_EQ(m_availability.GetTypeCombo().GetLBText(item), "[" + type.code + "] - " + type.description);
        EXPECT_EQ(m_availability.GetTypeCombo().GetCheck(item), item == types - 1 ? 1 : 0);
    }

    m_selection.OnCloseUpServiceCenters();
    m_selection.OnCloseUpSkills();
    m_availability.OnCloseUpAvailabilityTypes();
    EXPECT_EQ(m_doc.m_settings.scse, "^" + first + "^" + third);
    EXPECT_EQ(m_doc.m_settings.skse, "^^" + skill); // the unknown code goes at the close-up
    EXPECT_EQ(m_doc.m_settings.avse, "^" + Trimmed(m_doc.m_availabilityTypes.GetTail().code));
}

// After the areas change in activities by object, the configuration combo shows the list
// that was just reloaded, so a pick stores the configuration the planner saw.
TEST_P(BarDatabaseTest, APickAfterChangedAreasTakesTheConfigurationShown)
{
    m_doc.ReloadConfigurations();
    const int all = m_doc.m_configurations.GetCount();
    ASSERT_GT(all, 2);
    m_selection.ShowForActivitiesByObject();
    ASSERT_EQ(m_selection.GetConfigurationCombo().GetCount(), all);

    // The first area whose configurations are some but not all of them.
    CCheckComboBox &areas = m_selection.GetAreaCombo();
    int narrowed = 0;
    for (int item = 1; item < areas.GetCount() && (narrowed == 0 || narrowed == all); ++item) {
        for (int other = 0; other < areas.GetCount(); ++other)
            areas.SetCheck(other, other == item);
        m_selection.OnCloseUpServiceAreas();
        m_selection.OnKillFocusServiceAreas();
        narrowed = m_doc.m_configurations.GetCount();
    }
    ASSERT_GT(narrowed, 0);
    ASSERT_LT(narrowed, all);

    CComboBox &combo = m_selection.GetConfigurationCombo();
    ASSERT_EQ(combo.GetCount(), narrowed);
    const CConfiguration last = m_doc.m_configurations.GetTail();
    EXPECT_EQ(combo.GetLBText(narrowed - 1), "[" + last.ccfg + "] - " + last.dsca);

    combo.SetCurSel(narrowed - 1);
    m_selection.OnCloseUpConfiguration();
    m_selection.OnKillFocusConfiguration();
    EXPECT_EQ(m_doc.m_settings.cfse, last.ccfg);
    EXPECT_EQ(m_doc.m_objectViewConfiguration.ccfg, last.ccfg);
}

INSTANTIATE_TEST_SUITE_P(Engines, BarDatabaseTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
