// The selection bar without a database: the "^" code lists both ways, the refill per view
// mode, the width of the open lists, the close-ups and the focus chain.
#include "BarTestSupport.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Checks(const CCheckComboBox &combo)
{
    std::vector<int> checks;
    for (int item = 0; item < combo.GetCount(); ++item)
        checks.push_back(combo.GetCheck(item));
    return checks;
}

std::vector<CString> Codes(const CCursorStringList &list)
{
    std::vector<CString> codes;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        codes.push_back(list.GetNext(pos));
    return codes;
}

CString LabelText(CSelectionBar &bar, int id)
{
    return bar.GetDlgItemText(id);
}

class SelectionBarTest : public BarTest
{
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        FillReferenceLists(m_doc);
        ASSERT_TRUE(m_bar.Create(&m_host, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        m_bar.SetDocument(&m_doc);
    }

    CSelectionBar m_bar;
};

TEST(SelectionBarCodes, AreReadBackPieceByPiece)
{
    struct Case
    {
        const char *text;
        std::vector<CString> codes;
    };
    const Case cases[] = {
        {"", {}},
        {"^", {""}},
        {"^^B", {"", "B"}},
        {"^A^C", {"A", "C"}},
        {"^A^", {"A", ""}},
        {"^SC01", {"SC01"}},
    };
    CSelectionBar bar;
    for (const Case &c : cases) {
        CCursorStringList codes;
        codes.AddTail("stale");
        bar.ParseServiceCenterCodes(c.text, &codes);
        EXPECT_EQ(Codes(codes), c.codes) << c.text;
        bar.ParseServiceAreaCodes(c.text, &codes);
        EXPECT_EQ(Codes(codes), c.codes) << c.text;
        bar.ParseSkillCodes(c.text, &codes);
        EXPECT_EQ(Codes(codes), c.codes) << c.text;
    }
}

// Settings text -> check marks -> the text a close-up writes. Centres have no blank
// entry; areas and skills have it as item 0. A code missing from the reference list has
// no mark and leaves the text at the close-up.
TEST_F(SelectionBarTest, CheckMarksAndCodeTextsMatchBothWays)
{
    struct Case
    {
        const char *settings;
        std::vector<int> centerChecks; // centres A, B, C
        std::vector<int> listChecks;   // blank, then A, B, C (areas and skills)
        const char *centersWritten;
        const char *listWritten;
    };
    const Case cases[] = {
        {"", {0, 0, 0}, {0, 0, 0, 0}, "", ""},
        {"^", {0, 0, 0}, {1, 0, 0, 0}, "", "^"},
        {"^^B", {0, 1, 0}, {1, 0, 1, 0}, "^B", "^^B"},
        {"^A^C", {1, 0, 1}, {0, 1, 0, 1}, "^A^C", "^A^C"},
        {"^C^A", {1, 0, 1}, {0, 1, 0, 1}, "^A^C", "^A^C"},
        {"^ZZ", {0, 0, 0}, {0, 0, 0, 0}, "", ""},
        {"^ZZ^B", {0, 1, 0}, {0, 0, 1, 0}, "^B", "^B"},
    };
    for (const Case &c : cases) {
        m_doc.m_settings.scse = c.settings;
        m_doc.m_settings.sase = c.settings;
        m_doc.m_settings.skse = c.settings;
        m_bar.ShowForOrdersByEngineer();
        EXPECT_EQ(Checks(m_bar.GetCenterCombo()), c.centerChecks) << c.settings;
        EXPECT_EQ(Checks(m_bar.GetAreaCombo()), c.listChecks) << c.settings;
        EXPECT_EQ(Checks(m_bar.GetSkillCombo()), c.listChecks) << c.settings;
        // Unknown codes stay in the settings until the planner closes the combo.
        EXPECT_EQ(m_doc.m_settings.scse, CString(c.settings));

        m_bar.OnCloseUpServiceCenters();
        m_bar.OnCloseUpServiceAreas();
        m_bar.OnCloseUpSkills();
        EXPECT_EQ(m_doc.m_settings.scse, CString(c.centersWritten)) << c.settings;
        EXPECT_EQ(m_doc.m_settings.sase, CString(c.listWritten)) << c.settings;
        EXPECT_EQ(m_doc.m_settings.skse, CString(c.listWritten)) << c.settings;
    }
}

TEST_F(SelectionBarTest, ACloseUpWritesTheSettingsRecordAndMarksAReload)
{
    m_bar.ShowForActivitiesByEngineer();
    m_doc.m_reloadPending = 0;
    m_bar.GetAreaCombo().SetCheck(0);
    m_bar.GetAreaCombo().SetCheck(2);
    // Through the control's own notification, as the closing list sends it.
    CWnd::NotifyParent(m_bar.GetAreaCombo().GetWidget(), CBN_CLOSEUP);
    EXPECT_EQ(m_doc.m_settings.sase, CString("^^B"));
    EXPECT_EQ(m_doc.m_reloadPending, 1);
    CUserSettings stored;
    stored.seco = m_doc.m_settings.seco;
    ASSERT_EQ(m_doc.m_settingsList.FindSettings(stored), 1);
    EXPECT_EQ(stored.sase, CString("^^B"));
    EXPECT_EQ(m_doc.m_settingsList.GetCount(), 2);

    // Closing without a change still rewrites the text and marks a reload.
    m_doc.m_reloadPending = 0;
    m_doc.m_settings.sase = "^ZZ";
    m_bar.OnCloseUpServiceAreas();
    EXPECT_EQ(m_doc.m_settings.sase, CString("^^B"));
    EXPECT_EQ(m_doc.m_reloadPending, 1);
}

TEST_F(SelectionBarTest, EachViewModeShowsItsCombosAndLabels)
{
    struct Case
    {
        ViewMode mode;
        bool skills;
        bool configuration;
        const char *thirdLabel;
    };
    const Case cases[] = {
        {ViewMode::OrdersByEngineer, true, false, "Skills"},        {ViewMode::OrdersByConfiguration, true, false, "Skills"}, {ViewMode::ActivitiesByEngineer, true, false, "Skills"},
        {ViewMode::ActivitiesByObject, false, true, "Configuration"}, {ViewMode::PlannedActivitiesByConfiguration, false, false, "Skills"}, {ViewMode::PlannedActivitiesByObject, false, true, "Configuration"},
        {ViewMode::ActivitiesByOrder, true, false, "Skills"},
    };
    for (const Case &c : cases) {
        RefillFor(m_bar, c.mode);
        EXPECT_EQ(m_bar.GetViewMode(), c.mode);
        EXPECT_EQ(m_bar.IsReady(), 1);
        EXPECT_EQ(LabelText(m_bar, IDC_SELECTION_CENTER_LABEL), CString("Service Centers")) << c.mode;
        EXPECT_EQ(LabelText(m_bar, IDC_SELECTION_AREA_LABEL), CString("Service Areas")) << c.mode;
        EXPECT_EQ(LabelText(m_bar, IDC_SELECTION_THIRD_LABEL), CString(c.thirdLabel)) << c.mode;
        EXPECT_FALSE(m_bar.GetCenterCombo().GetWidget()->isHidden()) << c.mode;
        EXPECT_FALSE(m_bar.GetAreaCombo().GetWidget()->isHidden()) << c.mode;
        EXPECT_EQ(!m_bar.GetSkillCombo().GetWidget()->isHidden(), c.skills) << c.mode;
        EXPECT_EQ(!m_bar.GetConfigurationCombo().GetWidget()->isHidden(), c.configuration) << c.mode;
        EXPECT_EQ(m_bar.GetCenterCombo().GetCount(), 3);
        EXPECT_EQ(m_bar.GetAreaCombo().GetCount(), 4);
        // Planned activities by configuration fill the skills but do not show them.
        EXPECT_EQ(m_bar.GetSkillCombo().GetCount(), c.configuration ? 0 : 4) << c.mode;
        EXPECT_EQ(m_bar.GetConfigurationCombo().GetCount(), c.configuration ? 3 : 0) << c.mode;
    }
    EXPECT_EQ(m_bar.GetAreaCombo().GetLBText(0), CString("[ ] - "));
    EXPECT_EQ(m_bar.GetCenterCombo().GetLBText(0), CString("[A] - Centre A"));
}

TEST_F(SelectionBarTest, TheOpenListIsEightPixelsPerCharacterOfTheLongestItem)
{
    CServiceArea wide;
    wide.csar = "W";
    wide.dsca = CString(std::string(60, 'x')); // "[W] - " and 60 characters: 66
    m_doc.m_serviceAreas.AddTail(wide);
    CConfiguration configuration;
    configuration.ccfg = "CFGLONG";
    configuration.dsca = CString(std::string(50, 'y')); // 12 + 50 characters
    m_doc.m_configurations.AddTail(configuration);
    m_bar.ShowForActivitiesByObject();
    EXPECT_EQ(m_bar.GetAreaCombo().GetDroppedWidth(), 66 * 8);
    auto *box = qobject_cast<QComboBox *>(m_bar.GetConfigurationCombo().GetWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->view()->minimumWidth(), 62 * 8);
}

TEST_F(SelectionBarTest, TheConfigurationOfTheSettingsIsSelectedAndOneOutsideTheListNothing)
{
    m_doc.m_settings.cfse = "CFG2";
    m_bar.ShowForPlannedByObject();
    EXPECT_EQ(m_bar.GetConfigurationCombo().GetCurSel(), 1);
    m_doc.m_settings.cfse = "GONE";
    m_bar.ShowForPlannedByObject();
    EXPECT_EQ(m_bar.GetConfigurationCombo().GetCurSel(), -1);

    // A pick takes the configuration at that index, code and record.
    m_doc.m_reloadPending = 0;
    m_bar.GetConfigurationCombo().SetCurSel(2);
    m_bar.OnCloseUpConfiguration();
    EXPECT_EQ(m_doc.m_settings.cfse, CString("CFG3"));
    EXPECT_EQ(m_doc.m_objectViewConfiguration.dsca, CString("Configuration 3"));
    EXPECT_EQ(m_doc.m_reloadPending, 0);
    CUserSettings stored;
    stored.seco = m_doc.m_settings.seco;
    ASSERT_EQ(m_doc.m_settingsList.FindSettings(stored), 1);
    EXPECT_EQ(stored.cfse, CString("CFG3"));

    // The list shrank behind the combo's back: an index past its end takes nothing.
    m_doc.m_configurations.RemoveTail();
    m_bar.OnCloseUpConfiguration();
    EXPECT_EQ(m_doc.m_settings.cfse, CString("CFG3"));
}

// The focus moves on from centres to areas, and from areas to the skills in every mode but
// activities by object; the handlers do nothing while the bar is being refilled.
TEST_F(SelectionBarTest, TheFocusChainFollowsTheViewMode)
{
    m_host.GetWidget()->show();
    QWidget *barWidget = m_bar.GetWidget();
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByEngineer, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject, ViewMode::ActivitiesByOrder}) {
        RefillFor(m_bar, mode);
        m_doc.m_configurations.AddTail(CConfiguration{}); // a marker: nothing reloads the list
        const int configurations = m_doc.m_configurations.GetCount();
        m_bar.OnKillFocusServiceCenters();
        EXPECT_EQ(barWidget->focusWidget(), m_bar.GetAreaCombo().GetWidget()) << mode;
        m_bar.OnKillFocusServiceAreas();
        // Modes 4 and 5 hand the focus to the hidden skill combo, which cannot take it:
        // it stays where it was, and never reaches the configuration combo.
        QWidget *expected =
            ShowsPlannedActivities(mode) ? m_bar.GetAreaCombo().GetWidget() : m_bar.GetSkillCombo().GetWidget();
        EXPECT_EQ(barWidget->focusWidget(), expected) << mode;
        EXPECT_EQ(m_doc.m_configurations.GetCount(), configurations) << mode;
        m_doc.m_configurations.RemoveTail();
        const CString settingsBefore = m_doc.m_settings.cfse;
        m_bar.OnKillFocusSkills();
        EXPECT_EQ(barWidget->focusWidget(), expected) << mode;
        EXPECT_EQ(m_doc.m_settings.cfse, settingsBefore);
    }

    // The combo's own focus-loss notification drives the chain.
    m_bar.ShowForOrdersByEngineer();
    m_bar.GetSkillCombo().SetFocus();
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(m_bar.GetCenterCombo().GetWidget(), &leave);
    EXPECT_EQ(barWidget->focusWidget(), m_bar.GetAreaCombo().GetWidget());

    m_bar.m_ready = 0;
    m_bar.GetCenterCombo().SetFocus();
    m_bar.OnKillFocusServiceCenters();
    EXPECT_EQ(barWidget->focusWidget(), m_bar.GetCenterCombo().GetWidget());
}

TEST_F(SelectionBarTest, TheThirdLabelIsRightAligned)
{
    auto *label = qobject_cast<QLabel *>(m_bar.GetDlgItemWidget(IDC_SELECTION_THIRD_LABEL));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
}

} // namespace
