#include "DialogTestSupport.h"
#include "DocumentDatabase.h"

#include "dialogs/CToolTipFieldsDlg.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using Dlg = CToolTipFieldsDlg;

TEST(ToolTipFieldLists, ChecksMakeAscendingTwoDigitIds)
{
    EXPECT_EQ("000920", Dlg::BuildFieldList({0, 9, 20}).Str());
    EXPECT_EQ("000920", Dlg::BuildFieldList({20, 0, 9}).Str()) << "the order of checking does not matter";
    EXPECT_EQ("35", Dlg::BuildFieldList({35}).Str());
    EXPECT_EQ("", Dlg::BuildFieldList({}).Str());
    EXPECT_EQ((std::vector<int>{0, 20}), Dlg::ParseFieldList("0020", 36));
    EXPECT_EQ((std::vector<int>{}), Dlg::ParseFieldList("99", 36));
    EXPECT_EQ((std::vector<int>{}), Dlg::ParseFieldList("", 36));
    EXPECT_EQ((std::vector<int>{35, 0, 5}), Dlg::ParseFieldList("35x 5", 36)) << "leading digits, none read as 0";
}

TEST(ToolTipFieldLists, EachViewKindListsItsFieldsInIdOrder)
{
    const size_t counts[] = {36, 36, 42, 37, 22, 22};
    for (int list = 0; list < Dlg::ListCount; ++list)
        EXPECT_EQ(counts[list], Dlg::FieldLabels(static_cast<Dlg::List>(list)).size()) << list;
    const auto byEngineer = Dlg::FieldLabels(Dlg::ActivitiesByEngineer);
    EXPECT_EQ("Assignment Line", byEngineer[2].Str());
    EXPECT_EQ("Object Location", byEngineer[32].Str());
    EXPECT_EQ("Downloaded Time", byEngineer[38].Str());
    EXPECT_EQ("Accepted Time", byEngineer[39].Str());
    EXPECT_EQ("Jobsheet Completion Time", byEngineer[40].Str());
    EXPECT_EQ("Rejection Time", byEngineer[41].Str());
    const auto byObject = Dlg::FieldLabels(Dlg::ActivitiesByObject);
    EXPECT_EQ("Description", byObject[2].Str());
    EXPECT_EQ("Object Location", byObject[31].Str());
    EXPECT_EQ("Zip Code", byObject[36].Str());
    EXPECT_EQ("Interrupt Code", Dlg::FieldLabels(Dlg::OrdersByEngineer)[35].Str());
    EXPECT_EQ("Appointment", Dlg::FieldLabels(Dlg::PlannedByObject)[21].Str());
}

// The dialog on a document logged in to a database of each engine, settings code DEMO.
class ToolTipFieldsDialog : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_db = std::make_unique<DocumentDatabase>(GetParam());
        ASSERT_TRUE(m_db->IsOpen());
        CUserSettings demo;
        demo.seco = "DEMO";
        demo.dsca = "Demo";
        demo.tobe = "0020";
        demo.tobc = "99";
        ASSERT_TRUE(Doc().m_dataAccess.Insert(demo));
        Doc().m_settings = m_db->Stored("DEMO");
        Doc().m_settingsList.AddSettings(Doc().m_settings);
    }
    void TearDown() override
    {
        m_db.reset();
        CMessageBoxService::Install(nullptr);
    }

    CPlandoraDoc &Doc() { return m_db->Doc(); }
    int Run(const std::function<void(Dlg &)> &whileOpen)
    {
        Dlg dialog;
        dialog.m_pDoc = &Doc();
        return RunModal<Dlg>(dialog, whileOpen);
    }
    static QListWidget *List(Dlg &d, int id) { return qobject_cast<QListWidget *>(d.GetDlgItemWidget(id)); }
    // Ticks or clears an item as the planner does.
    static void Tick(Dlg &d, int id, int item, bool on = true)
    {
        List(d, id)->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static bool Checked(Dlg &d, int id, int item) { return List(d, id)->item(item)->checkState() == Qt::Checked; }
    static CString Ids(int first, int last)
    {
        CString text;
        for (int id = first; id <= last; ++id)
            text.AppendFormat("%02d", id);
        return text;
    }

    std::unique_ptr<DocumentDatabase> m_db;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_P(ToolTipFieldsDialog, OpensWithTheChecksOfTheSettings)
{
    Run([](Dlg &d) {
        QListWidget *orders = List(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER);
        ASSERT_EQ(36, orders->count());
        for (int i = 0; i < orders->count(); ++i)
            EXPECT_EQ(i == 0 || i == 20, Checked(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, i)) << i;
        for (int i = 0; i < 36; ++i)
            EXPECT_FALSE(Checked(d, IDC_TOOLTIP_ORDERS_BY_CONFIGURATION, i)) << "99 checks nothing";
        EXPECT_TRUE(Checked(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, 0)) << "the default list 00";
        EXPECT_EQ("Object Location", List(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER)->item(32)->text().toStdString());
        EXPECT_EQ("Activities By Engineer/Order", d.GetDlgItemText(1295).Str());
        EXPECT_EQ("Planned Activities By Objects", d.GetDlgItemText(1298).Str());
    });
}

TEST_P(ToolTipFieldsDialog, OkStoresTheChecksInTheDatabaseAndTheDocument)
{
    const int result = Run([](Dlg &d) {
        Tick(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, 20, false);
        for (int item : {20, 0, 9})
            Tick(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, item);
        Tick(d, IDC_TOOLTIP_ORDERS_BY_CONFIGURATION, 35);
        Tick(d, IDC_TOOLTIP_PLANNED_BY_OBJECT, 0, false);
        Tick(d, IDC_TOOLTIP_ACTIVITIES_BY_OBJECT, 36);
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(0, m_boxes->Count());
    for (const CUserSettings &s : {Doc().m_settings, m_db->Stored("DEMO")}) {
        EXPECT_EQ("000920", s.tobe.Str());
        EXPECT_EQ("35", s.tobc.Str());
        EXPECT_EQ("00", s.tabe.Str());
        EXPECT_EQ("0036", s.tabo.Str());
        EXPECT_EQ("00", s.tpbc.Str());
        EXPECT_EQ("", s.tpbo.Str());
    }
    CUserSettings listed;
    listed.seco = "DEMO";
    ASSERT_EQ(1, Doc().m_settingsList.FindSettings(listed));
    EXPECT_EQ("000920", listed.tobe.Str());
    EXPECT_EQ(1, Doc().m_settingsList.GetCount());
}

TEST_P(ToolTipFieldsDialog, CancelChangesNothing)
{
    const int result = Run([](Dlg &d) {
        Tick(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, 5);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("0020", Doc().m_settings.tobe.Str());
    EXPECT_EQ("0020", m_db->Stored("DEMO").tobe.Str());
}

// The stored activities-by-engineer list holds 74 characters: 37 ticks go in whole, the
// 38th is taken back with a message, and nothing longer is ever written.
TEST_P(ToolTipFieldsDialog, ThirtySevenActivityFieldsSaveWholeAndTheThirtyEighthIsRefused)
{
    const int result = Run([this](Dlg &d) {
        for (int item = 1; item < 37; ++item)
            Tick(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, item);
        EXPECT_EQ(0, m_boxes->Count());
        Tick(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, 40);
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("At most 37 fields can be shown for Activities By Engineer/Order.", m_boxes->Last().request.text.Str());
        EXPECT_EQ(unsigned(MB_ICONWARNING), m_boxes->Last().request.Icon());
        EXPECT_FALSE(Checked(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, 40));
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    const CUserSettings stored = m_db->Stored("DEMO");
    EXPECT_EQ(Ids(0, 36).Str(), stored.tabe.Str());
    EXPECT_EQ(74, stored.tabe.GetLength());
    EXPECT_EQ(37u, Dlg::ParseFieldList(stored.tabe, 42).size());
    EXPECT_EQ(Ids(0, 36).Str(), Doc().m_settings.tabe.Str());
}

TEST_P(ToolTipFieldsDialog, AListTooLongForItsColumnIsNotWrittenUntilShortened)
{
    Doc().m_settings.tabe = Ids(0, 41);
    const int result = Run([this](Dlg &d) {
        EXPECT_TRUE(Checked(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, 41)) << "read as far as it goes";
        Press(d, IDOK);
        EXPECT_TRUE(d.IsWindow());
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("00", m_db->Stored("DEMO").tabe.Str()) << "nothing written";
        for (int item = 37; item < 42; ++item)
            Tick(d, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, item, false);
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(Ids(0, 36).Str(), m_db->Stored("DEMO").tabe.Str());
}

// A write the database refuses, and a code whose rows have gone: the planner is told, the
// dialog stays open with the checks, and the document keeps its lists.
TEST_P(ToolTipFieldsDialog, AFailedWriteIsReportedAndChangesNothing)
{
    struct Case
    {
        const char *name;
        std::string sql;
    } cases[] = {
        {"refused write", "ALTER TABLE tslmt002 RENAME TO tslmt002_gone"},
        {"vanished code", "DELETE FROM tslmt001 WHERE seco = 'DEMO'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_db->Exec(c.sql);
        bool stayedOpen = false;
        const int result = Run([&](Dlg &d) {
            Tick(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, 7);
            Press(d, IDOK);
            stayedOpen = d.IsWindow() && Checked(d, IDC_TOOLTIP_ORDERS_BY_ENGINEER, 7);
        });
        EXPECT_EQ(IDABORT, result);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("User Settings were not saved.", m_boxes->Last().request.text.Str());
        EXPECT_EQ(unsigned(MB_ICONWARNING), m_boxes->Last().request.Icon());
        EXPECT_EQ("0020", Doc().m_settings.tobe.Str());
        CUserSettings listed;
        listed.seco = "DEMO";
        ASSERT_EQ(1, Doc().m_settingsList.FindSettings(listed));
        EXPECT_EQ("0020", listed.tobe.Str());
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ToolTipFieldsDialog, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
