#include "DialogTestSupport.h"
#include "DocumentDatabase.h"
#include "PageTestSupport.h"

#include "dialogs/CPageSetting.h"
#include "model/ViewMode.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QDateTimeEdit>

#include <gtest/gtest.h>

namespace {

using SettingPage = CPageSetting;

// The seventeen values of the page in GetData order.
struct SettingValues
{
    CString seco, dsca, vxpa, zefpath, machine;
    int vers = -1, vidt = -1, vitt = -1, dspr = -1, crla = -1, grid = -1, plmd = -1;
    COleDateTime pbst, pbet, tost, toet;
    unsigned char uset = 9;
};

SettingValues ReadSettingPage(const SettingPage &page)
{
    SettingValues v;
    page.GetData(&v.seco, &v.dsca, &v.vers, &v.pbst, &v.pbet, &v.tost, &v.toet, &v.uset, &v.vxpa, &v.vidt, &v.vitt,
                 &v.dspr, &v.crla, &v.grid, &v.plmd, &v.zefpath, &v.machine);
    return v;
}

TEST(GeneralPageHorizon, RelativeDaysAreWholeDaysTruncatedTowardZero)
{
    const COleDateTime now(2026, 3, 10, 14, 0, 0);
    const struct
    {
        COleDateTime start, end;
        int rlst, rlen;
    } cases[] = {
        {COleDateTime(2026, 3, 10, 0, 0, 0), COleDateTime(2026, 3, 17, 23, 59, 59), 0, 7},
        {COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 4, 30, 23, 59, 59), 9, 51},
        {COleDateTime(2026, 3, 12, 0, 0, 0), COleDateTime(2026, 3, 20, 23, 59, 59), -1, 10},
        {COleDateTime(2026, 2, 1, 0, 0, 0), COleDateTime(2026, 3, 8, 23, 59, 59), 37, -1},
    };
    for (const auto &c : cases) {
        int rlst = 99, rlen = 99;
        SettingPage::RelativeDays(c.start, c.end, now, &rlst, &rlen);
        EXPECT_EQ(c.rlst, rlst) << c.start.Format("%Y-%m-%d").Str();
        EXPECT_EQ(c.rlen, rlen) << c.end.Format("%Y-%m-%d").Str();
    }
}

// The page on a document logged in to a database of each engine holding the codes DEMO,
// ALPHA and demo2.
class GeneralPage : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_db = std::make_unique<DocumentDatabase>(GetParam());
        ASSERT_TRUE(m_db->IsOpen());
        for (const char *code : {"DEMO", "ALPHA", "demo2"}) {
            CUserSettings settings;
            settings.seco = code;
            settings.dsca = CString("Settings ") + code;
            ASSERT_TRUE(m_db->Doc().m_dataAccess.Insert(settings));
        }
        m_page.SetSource(&m_db->Doc());
        m_page.SetClock([] { return COleDateTime(2026, 3, 10, 14, 0, 0); });
        m_page.SetData("demo", "Demo settings", 1, COleDateTime(2026, 3, 1, 0, 0, 0),
                       COleDateTime(2026, 3, 31, 23, 59, 59), COleDateTime(2000, 1, 1, 7, 30, 0),
                       COleDateTime(2000, 1, 1, 18, 0, 0), 0, "", 2, 1, 1, 0, 4, 0, "/opt/zef", "engine01");
    }
    void TearDown() override
    {
        CFileDialog::SetAnswerer(nullptr);
        m_db.reset();
        CMessageBoxService::Install(nullptr);
    }
    QComboBox *List(int id) { return Combo(m_page, id); }
    std::vector<std::string> Entries(int id)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List(id)->count(); ++i)
            texts.push_back(List(id)->itemText(i).toStdString());
        return texts;
    }
    // Leaves an edit after typing, as moving to another control does.
    void TypeAndLeave(int id, const char *text)
    {
        LineEdit(m_page, id)->setText(text);
        CWnd::NotifyParent(m_page.GetDlgItemWidget(id), EN_KILLFOCUS);
    }

    std::unique_ptr<DocumentDatabase> m_db;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    SettingPage m_page;
};

TEST_P(GeneralPage, OpensOnTheGivenCodeWithSortedListsAndTheStoredValues)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        EXPECT_EQ((std::vector<std::string>{"ALPHA", "DEMO", "demo2"}), Entries(IDC_GENERAL_CODE));
        EXPECT_EQ("DEMO", List(IDC_GENERAL_CODE)->currentText().toStdString()) << "first that begins with demo";
        EXPECT_EQ("User Settings ID", m_page.GetDlgItemText(IDC_GENERAL_CODE_LABEL).Str());
        EXPECT_EQ((std::vector<std::string>{"Fixed", "Relative"}), Entries(IDC_GENERAL_HORIZON_MODE));
        EXPECT_EQ((std::vector<std::string>{"01", "05", "10", "15", "20", "30"}), Entries(IDC_GENERAL_GRID_INTERVAL));
        EXPECT_EQ(-1, List(IDC_GENERAL_VERSION)->currentIndex()) << "a version of 1 shows an empty box";
        EXPECT_EQ("Orders by Configuration", List(IDC_GENERAL_VIEW)->itemText(1).toStdString());
        EXPECT_EQ("Activities by Engineer", List(IDC_GENERAL_VIEW)->currentText().toStdString());
        EXPECT_EQ("Current Week", List(IDC_GENERAL_TIMESCALE)->currentText().toStdString());
        EXPECT_EQ("20", List(IDC_GENERAL_GRID_INTERVAL)->currentText().toStdString());
        EXPECT_EQ("Fixed", List(IDC_GENERAL_HORIZON_MODE)->currentText().toStdString());
        EXPECT_EQ("Demo settings", LineEdit(m_page, IDC_GENERAL_DESCRIPTION)->text().toStdString());
        EXPECT_EQ("engine01", LineEdit(m_page, IDC_GENERAL_ENGINE_MACHINE)->text().toStdString());
        EXPECT_EQ(QDate(2026, 3, 31), Picker(m_page, IDC_GENERAL_END_DATE)->date());
        EXPECT_EQ(QTime(7, 30), Picker(m_page, IDC_GENERAL_TODAY_START)->time());
        EXPECT_FALSE(m_page.IsModified());
    });
}

TEST_P(GeneralPage, AScriptedFillComesBackThroughGetDataWithTheRelativeHorizon)
{
    const int result = RunSheet({&m_page}, [this](CPropertySheet &) {
        Pick(m_page, IDC_GENERAL_HORIZON_MODE, List(IDC_GENERAL_HORIZON_MODE)->findText("Relative"));
        Pick(m_page, IDC_GENERAL_VERSION, 0);
        Pick(m_page, IDC_GENERAL_VIEW, 5);
        Pick(m_page, IDC_GENERAL_TIMESCALE, 5);
        Pick(m_page, IDC_GENERAL_SORT_ORDER, 2);
        Pick(m_page, IDC_GENERAL_COLOR_PROCEDURE, 1);
        Pick(m_page, IDC_GENERAL_GRID_INTERVAL, List(IDC_GENERAL_GRID_INTERVAL)->findText("15"));
        TypeAndLeave(IDC_GENERAL_DESCRIPTION, "Night shift");
        TypeAndLeave(IDC_GENERAL_WIZARD_PATH, "/srv/wizard");
        Picker(m_page, IDC_GENERAL_START_DATE)->setDateTime(QDateTime(QDate(2026, 3, 8), QTime(9, 15)));
        Picker(m_page, IDC_GENERAL_END_DATE)->setDateTime(QDateTime(QDate(2026, 3, 20), QTime(9, 15)));
        Picker(m_page, IDC_GENERAL_TODAY_END)->setTime(QTime(19, 45, 30));
        ButtonOf(m_page, IDC_GENERAL_USE_TIMES)->click();
        EXPECT_TRUE(m_page.IsModified());
        // Typed, and OK pressed with Enter before the focus left the edit.
        LineEdit(m_page, IDC_GENERAL_ENGINE_MACHINE)->setText("engine02");
    });
    EXPECT_EQ(IDOK, result);
    const SettingValues v = ReadSettingPage(m_page);
    EXPECT_EQ("demo", v.seco.Str()) << "the code as given until another is picked";
    EXPECT_EQ("Night shift", v.dsca.Str());
    EXPECT_EQ("/srv/wizard", v.zefpath.Str());
    EXPECT_EQ("engine02", v.machine.Str()) << "taken when the page is left";
    EXPECT_EQ(1, v.plmd) << "Relative";
    EXPECT_EQ(0, v.vers);
    EXPECT_EQ(ToStored(ViewMode::PlannedActivitiesByObject), v.vidt);
    EXPECT_EQ(5, v.vitt);
    EXPECT_EQ(2, v.dspr);
    EXPECT_EQ(1, v.crla);
    EXPECT_EQ(3, v.grid) << "15 minutes";
    EXPECT_EQ(1, v.uset);
    EXPECT_EQ(COleDateTime(2026, 3, 8, 0, 0, 0), v.pbst);
    EXPECT_EQ(COleDateTime(2026, 3, 20, 23, 59, 59), v.pbet);
    EXPECT_EQ(COleDateTime(2000, 1, 1, 19, 45, 0), v.toet);
    EXPECT_EQ(COleDateTime(2000, 1, 1, 7, 30, 0), v.tost);
    EXPECT_EQ(2, m_page.m_rlst) << "OK computes the relative horizon from now";
    EXPECT_EQ(10, m_page.m_rlen);
}

TEST_P(GeneralPage, AnEndDatePickedBeforeTheStartIsRefusedWhenTheCalendarCloses)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        QDateTimeEdit *end = Picker(m_page, IDC_GENERAL_END_DATE);
        end->setDate(QDate(2026, 2, 20));
        EXPECT_EQ(0, m_boxes->Count()) << "a typed date is not compared";
        CWnd::NotifyParent(end, DTN_CLOSEUP);
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("End Date cannot be less than Start Date.", m_boxes->Last().request.text.Str());
        EXPECT_EQ(QDate(2026, 3, 1), end->date());
    });
    EXPECT_EQ(COleDateTime(2026, 3, 1, 0, 0, 0), ReadSettingPage(m_page).pbet);
}

// Picking another code reloads the pages through the sheet; this page shows the new code's
// values at once and returns the new code.
TEST_P(GeneralPage, PickingAnotherCodeReloadsThePagesFromItsStoredRecord)
{
    std::vector<std::string> loaded;
    m_page.SetCodeLoader([&](const CString &code) {
        loaded.push_back(code.Str());
        const CUserSettings s = m_db->Stored(code);
        m_page.SetData(s.seco, s.dsca, s.vers, s.pbst, s.pbet, s.tost, s.toet, s.uset, s.vxpa, s.vidt, s.vitt, s.dspr,
                       s.crla, s.grid, s.plmd, s.zefpath, s.zefEngineMachine);
    });
    RunSheet({&m_page}, [this](CPropertySheet &) {
        Pick(m_page, IDC_GENERAL_CODE, List(IDC_GENERAL_CODE)->findText("ALPHA"));
        EXPECT_EQ("Settings ALPHA", LineEdit(m_page, IDC_GENERAL_DESCRIPTION)->text().toStdString());
        EXPECT_TRUE(m_page.IsModified());
    });
    EXPECT_EQ((std::vector<std::string>{"ALPHA"}), loaded);
    CString code;
    m_page.GetSettingsId(&code);
    EXPECT_EQ("ALPHA", code.Str());
    EXPECT_EQ("Settings ALPHA", ReadSettingPage(m_page).dsca.Str());
}

TEST_P(GeneralPage, LeavingTheCodeListWithoutACodeIsRefused)
{
    m_page.SetData("NONE", "", 0, COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 2, 0, 0, 0),
                   COleDateTime(2000, 1, 1, 7, 0, 0), COleDateTime(2000, 1, 1, 8, 0, 0), 0, "", 0, 0, 0, 0, 0, 0, "", "");
    RunSheet({&m_page}, [this](CPropertySheet &) {
        EXPECT_EQ(-1, List(IDC_GENERAL_CODE)->currentIndex()) << "no code begins with NONE";
        CWnd::NotifyParent(List(IDC_GENERAL_CODE), CBN_KILLFOCUS);
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("No User Settings ID Selected.", m_boxes->Last().request.text.Str());
        List(IDC_GENERAL_CODE)->setCurrentIndex(1);
        CWnd::NotifyParent(List(IDC_GENERAL_CODE), CBN_KILLFOCUS);
        EXPECT_EQ(1, m_boxes->Count());
    });
    EXPECT_EQ("DEMO", ReadSettingPage(m_page).seco.Str());
}

TEST_P(GeneralPage, TheConfigurationButtonWithoutAPathChoosesAFile)
{
    std::vector<CFileDialog::Request> asked;
    std::vector<bool> answers = {false, true};
    CFileDialog::SetAnswerer([&](const CFileDialog::Request &request, CString &path) {
        asked.push_back(request);
        path = "/data/erp/site.vxc";
        const bool ok = answers[asked.size() - 1];
        return ok;
    });
    RunSheet({&m_page}, [this](CPropertySheet &) {
        Press(m_page, IDC_GENERAL_VX_BROWSE);
        EXPECT_EQ("", LineEdit(m_page, IDC_GENERAL_VX_PATH)->text().toStdString()) << "cancelled";
        EXPECT_TRUE(m_page.IsModified()) << "Apply is enabled all the same";
        Press(m_page, IDC_GENERAL_VX_BROWSE);
        EXPECT_EQ("/data/erp/site.vxc", LineEdit(m_page, IDC_GENERAL_VX_PATH)->text().toStdString());
    });
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ("Zef Vorn Configuration Files(*.vxc)|*.vxc|", asked[0].filter.Str());
    EXPECT_TRUE(asked[0].open);
    EXPECT_EQ("/data/erp/site.vxc", ReadSettingPage(m_page).vxpa.Str());
}

TEST_P(GeneralPage, APageNeverShownReturnsWhatItWasGiven)
{
    const SettingValues v = ReadSettingPage(m_page);
    EXPECT_EQ("demo", v.seco.Str());
    EXPECT_EQ("Demo settings", v.dsca.Str());
    EXPECT_EQ(1, v.vers);
    EXPECT_EQ(COleDateTime(2026, 3, 1, 0, 0, 0), v.pbst);
    EXPECT_EQ(COleDateTime(2026, 3, 31, 23, 59, 59), v.pbet);
    EXPECT_EQ(COleDateTime(2000, 1, 1, 18, 0, 0), v.toet);
    EXPECT_EQ(0, v.uset);
    EXPECT_EQ(ToStored(ViewMode::ActivitiesByEngineer), v.vidt);
    EXPECT_EQ(1, v.vitt);
    EXPECT_EQ(1, v.dspr);
    EXPECT_EQ(4, v.grid);
    EXPECT_EQ("/opt/zef", v.zefpath.Str());
    EXPECT_EQ("engine01", v.machine.Str());
    m_page.ComputeRelativeHorizon();
    EXPECT_EQ(9, m_page.m_rlst);
    EXPECT_EQ(21, m_page.m_rlen);
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneralPage, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
