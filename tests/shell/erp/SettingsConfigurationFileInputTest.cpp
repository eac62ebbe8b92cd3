// The ERP configuration file on the General page of User Settings > Modify, by the mouse
// and the keyboard on the real frame, with the ERP client's configuration object served by
// the stand-in in its own process: "..." with a path filled in opens the file in the
// client's own dialog and, when the planner confirms it there, saves what was changed to
// that file; with no path it asks for a file, which then stands in the path. OK stores the
// path with the settings code.

#include "FrameInputFixture.h"

#include "dialogs/CSheetMain.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

std::string FileText(const std::filesystem::path &file)
{
    std::ifstream input(file);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

class SettingsConfigurationFile : public FrameInput
{
protected:
    void TearDown() override
    {
        CFileDialog::SetAnswerer(nullptr);
        FrameInput::TearDown();
    }

    // User Settings > Modify from the General menu; whileOpen acts on the sheet once it
    // shows, as the active window. Returns when the sheet has closed.
    void ModifyUserSettings(const std::function<void(CSheetMain &)> &whileOpen)
    {
        bool opened = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *sheet = modal ? dynamic_cast<CSheetMain *>(CWnd::FromWidget(modal)) : nullptr;
            if (!sheet)
                return;
            watch.stop();
            opened = true;
            QApplication::setActiveWindow(modal);
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            whileOpen(*sheet);
        });
        watch.start();
        EXPECT_EQ(Input().FrameMenu(ID_USER_SETTINGS), FrameInputDriver::Pick::Chosen);
        watch.stop();
        EXPECT_TRUE(opened) << "the settings sheet did not open";
    }

    static QLineEdit *PathEdit(CSheetMain &sheet)
    {
        return qobject_cast<QLineEdit *>(sheet.m_pageSetting.GetDlgItemWidget(IDC_GENERAL_VX_PATH));
    }
    // The path typed into the page's edit over what it held.
    static void TypePath(CSheetMain &sheet, const std::string &path)
    {
        QLineEdit *edit = PathEdit(sheet);
        ASSERT_TRUE(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromStdString(path));
    }
    // A click on a button of the page or the sheet (the focus goes to it first).
    static void Click(CWnd &window, int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(window.GetDlgItemWidget(id));
        ASSERT_TRUE(button) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::string StoredPath() { return Trimmed(Value("SELECT vxpa FROM tslmt003 WHERE seco = 'DEMO'").c_str()); }

    // A configuration file of the ERP client, written by hand: a comment, blanks around the
    // values.
    std::filesystem::path WriteConfiguration(const std::string &name)
    {
        const std::filesystem::path file = m_dir->Path() / name;
        std::ofstream(file) << "# by hand\nhost = erp-old\nprogid = Vorn.Application\n";
        return file;
    }
};

} // namespace

TEST_P(SettingsConfigurationFile, BrowseWithAPathSavesWhatThePlannerChangedInTheClientsDialog)
{
    const std::filesystem::path file = WriteConfiguration("site.vxc");
    ErpStandInFixture::Script("Configuration.Edit", "edit", "host=erp-new");
    ModifyUserSettings([&](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSetting));
        // Blanks around a typed path are no part of it.
        TypePath(sheet, "  " + file.string() + " ");
        Click(sheet.m_pageSetting, IDC_GENERAL_VX_BROWSE);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(ScriptsLeft(), 0) << "the client's dialog was not shown";
    EXPECT_EQ(FileText(file), "# ERP configuration\nhost=erp-new\nprogid=Vorn.Application\n");
    EXPECT_EQ(StoredPath(), file.string());
    EXPECT_EQ(Trimmed(m_doc.m_settings.vxpa), file.string());
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_P(SettingsConfigurationFile, BrowseWithAPathLeavesTheFileWhenThePlannerCancelsTheClientsDialog)
{
    const std::filesystem::path file = WriteConfiguration("site.vxc");
    const std::string before = FileText(file);
    ErpStandInFixture::Script("Configuration.Edit", "return", "0");
    ModifyUserSettings([&](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSetting));
        TypePath(sheet, file.string());
        Click(sheet.m_pageSetting, IDC_GENERAL_VX_BROWSE);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(ScriptsLeft(), 0) << "the client's dialog was not shown";
    EXPECT_EQ(FileText(file), before);
    EXPECT_EQ(StoredPath(), file.string());
}

TEST_P(SettingsConfigurationFile, BrowseWithoutAPathChoosesAFileThatTheNextBrowseEdits)
{
    const std::filesystem::path file = WriteConfiguration("chosen.vxc");
    std::vector<CFileDialog::Request> asked;
    CFileDialog::SetAnswerer([&](const CFileDialog::Request &request, CString &path) {
        asked.push_back(request);
        path = file.string().c_str();
        return true;
    });
    ErpStandInFixture::Script("Configuration.Edit", "edit", "host=erp-chosen");
    ModifyUserSettings([&](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSetting));
        TypePath(sheet, "");
        Click(sheet.m_pageSetting, IDC_GENERAL_VX_BROWSE);
        EXPECT_EQ(PathEdit(sheet)->text().toStdString(), file.string());
        Click(sheet.m_pageSetting, IDC_GENERAL_VX_BROWSE);
        Click(sheet, IDOK);
    });
    ASSERT_EQ(asked.size(), 1u) << "only the empty path asks for a file";
    EXPECT_TRUE(asked[0].open);
    EXPECT_EQ(asked[0].filter.Str(), std::string("Zef Vorn Configuration Files(*.vxc)|*.vxc|"));
    EXPECT_EQ(FileText(file), "# ERP configuration\nhost=erp-chosen\nprogid=Vorn.Application\n");
    EXPECT_EQ(StoredPath(), file.string());
}

INSTANTIATE_TEST_SUITE_P(Engines, SettingsConfigurationFile, ::testing::ValuesIn(TestEngines()), TestEngineName());
