// View or Modify User Settings and Colors in the main frame on the small demo company, on
// each engine: the sheet runs under the busy count; only a stored record re-checks the
// selection bar and offers to refresh the data, and Colors asks nothing.
#include "db/demo/CDemoDataGenerator.h"
#include "dialogs/CSheetMain.h"
#include "doc/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class FrameSettingsEditor : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        const COleDateTime today = COleDateTime::GetCurrentTime();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
            .Generate(*m_database->Connect());
        CDataAccess &access = m_doc.m_dataAccess;
        const std::string connection = m_database->ConnectionString();
        ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                              ConnectionValue(connection, "pwd").c_str(), m_database->Dsn().c_str(),
                                              "", "1"));
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        ASSERT_EQ(1, access.LoadSettingCodeDetails("DEMO", &m_doc.m_settings));
        m_doc.m_settings.seco = "DEMO";
        m_doc.m_settings.scse = "";
        ASSERT_TRUE(access.Update(m_doc.m_settings));
        m_doc.m_settingsList.AddSettings(m_doc.m_settings);
        m_doc.ReloadMasterData();
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->GetSelectionBar().SetDocument(&m_doc);
        m_frame->GetSelectionBar().ShowForOrdersByEngineer();
    }
    void TearDown() override
    {
        m_frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    // Runs a frame command; whileOpen acts on the sheet it opens.
    void Run(int command, const std::function<void(CSheetMain &)> &whileOpen)
    {
        QObject call;
        bool opened = false;
        QTimer::singleShot(0, &call, [&] {
            auto *sheet = dynamic_cast<CSheetMain *>(CWnd::FromWidget(QApplication::activeModalWidget()));
            ASSERT_NE(sheet, nullptr);
            opened = true;
            m_busyInSheet = m_frame->m_busy.Get();
            whileOpen(*sheet);
        });
        EXPECT_TRUE(m_frame->OnCmdMsg(command, CN_COMMAND));
        EXPECT_TRUE(opened);
        EXPECT_EQ(0, m_frame->m_busy.Get());
    }
    static void Press(CWnd &window, int id) { qobject_cast<QAbstractButton *>(window.GetDlgItemWidget(id))->click(); }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
    int m_busyInSheet = -1;
};

TEST_P(FrameSettingsEditor, UserSettingsRechecksTheBarAndAsksOnlyAfterASave)
{
    CCheckComboBox &centres = m_frame->GetSelectionBar().GetCenterCombo();
    ASSERT_GT(centres.GetCount(), 0);
    ASSERT_EQ(0, centres.GetCheck(0));

    Run(ID_USER_SETTINGS, [](CSheetMain &sheet) {
        EXPECT_EQ(6, sheet.GetPageCount());
        Press(sheet, IDCANCEL);
    });
    EXPECT_EQ(1, m_busyInSheet);
    EXPECT_EQ(0, m_boxes->Count()) << "Cancel asks nothing";

    m_boxes->PlanAnswer(IDNO);
    Run(ID_USER_SETTINGS, [](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSelection));
        auto *list = qobject_cast<QListWidget *>(sheet.m_pageSelection.GetDlgItemWidget(IDC_PAGE_SELECTION_CENTRES));
        list->item(0)->setCheckState(Qt::Checked);
        Press(sheet, IDOK);
    });
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Do you want to refresh the data?", m_boxes->Last().request.text.Str());
    EXPECT_EQ(unsigned(MB_ICONINFORMATION), m_boxes->Last().request.Icon());
    EXPECT_EQ(unsigned(MB_YESNO), m_boxes->Last().request.Buttons());
    EXPECT_FALSE(m_doc.m_settings.scse.IsEmpty());
    EXPECT_EQ(1, centres.GetCheck(0)) << "the bar shows the stored centres";
}

TEST_P(FrameSettingsEditor, ColorsShowsTheThreeColourPagesAndAsksNothing)
{
    m_frame->UpdateCommandUI();
    for (int id : {ID_USER_SETTINGS, ID_COLORS}) {
        ASSERT_NE(m_frame->FindCommandAction(id), nullptr) << id;
        EXPECT_TRUE(m_frame->FindCommandAction(id)->isEnabled()) << id;
    }
    Run(ID_COLORS, [](CSheetMain &sheet) {
        EXPECT_EQ(3, sheet.GetPageCount());
        Press(sheet, IDOK);
    });
    EXPECT_EQ(1, m_busyInSheet);
    EXPECT_EQ(0, m_boxes->Count());
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameSettingsEditor, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
