#include "dialogs/CUserSettingsDlg.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The settings-code dialog on a database with the codes ALPHA, beta and DEMO.
class UserSettingsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_database = TestDatabase::Create("sqlite");
        ASSERT_TRUE(m_database);
        CDataAccess &access = m_doc.m_dataAccess;
        ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), "", "", m_database->Dsn().c_str(), "", "1"));
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        for (const char *code : {"DEMO", "beta", "ALPHA"}) {
            CUserSettings settings;
            settings.seco = code;
            settings.dsca = code;
            ASSERT_TRUE(access.Insert(settings));
        }
        CUserSettings demo;
        demo.seco = "DEMO";
        demo.vidt = 2;
        demo.dsca = "Demo codes";
        ASSERT_TRUE(access.Update(demo));
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    // Runs the dialog; whileOpen acts on it once it shows; a dialog still open afterwards is
    // ended with IDABORT (so a test sees that it stayed open).
    int Run(int mode, const std::function<void(CUserSettingsDlg &)> &whileOpen)
    {
        CUserSettingsDlg dialog;
        dialog.m_pDoc = &m_doc;
        dialog.m_mode = mode;
        // Tied to this call: a dialog that ends before its loop runs leaves nothing behind.
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            whileOpen(dialog);
            // Tied to this call as well: the window may outlive the dialog object.
            if (dialog.IsWindow())
                QTimer::singleShot(0, &call, [&] { dialog.EndDialog(IDABORT); });
        });
        return dialog.DoModal();
    }

    static QComboBox *Codes(CUserSettingsDlg &d) { return qobject_cast<QComboBox *>(d.GetDlgItemWidget(IDC_SETTINGS_CODES)); }
    static QLineEdit *Edit(CUserSettingsDlg &d, int id) { return qobject_cast<QLineEdit *>(d.GetDlgItemWidget(id)); }
    static void Press(CUserSettingsDlg &d, int id) { qobject_cast<QAbstractButton *>(d.GetDlgItemWidget(id))->click(); }
    static bool Shown(CUserSettingsDlg &d, int id) { return !d.GetDlgItemWidget(id)->isHidden(); }
    static QString Caption(CUserSettingsDlg &d, int id)
    {
        return qobject_cast<QAbstractButton *>(d.GetDlgItemWidget(id))->text();
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<TestDatabase> m_database;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(UserSettingsDialog, AtStartUpTheCodeInUseIsPreselectedAndOkLoadsIt)
{
    m_doc.m_settings.seco = "demo";
    QStringList items;
    QString selected, cancelCaption;
    bool deleteShown = true, okShown = false;
    const int result = Run(CUserSettingsDlg::StartupMode, [&](CUserSettingsDlg &d) {
        for (int i = 0; i < Codes(d)->count(); ++i)
            items << Codes(d)->itemText(i).trimmed();
        selected = Codes(d)->currentText().trimmed();
        cancelCaption = Caption(d, IDCANCEL);
        deleteShown = Shown(d, IDC_SETTINGS_DELETE);
        okShown = Shown(d, IDOK);
        Press(d, IDOK);
    });
    EXPECT_EQ(items, (QStringList{"ALPHA", "beta", "DEMO"}));
    EXPECT_EQ(selected, QStringLiteral("DEMO"));
    EXPECT_EQ(cancelCaption, QStringLiteral("Cancel"));
    EXPECT_FALSE(deleteShown);
    EXPECT_TRUE(okShown);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_doc.m_settings.seco.Trim(), CString("DEMO"));
    EXPECT_EQ(m_doc.m_settings.vidt, ToStored(ViewMode::ActivitiesByEngineer));
}

TEST_F(UserSettingsDialog, CancelAtStartUpEndsTheDialogWithCancel)
{
    EXPECT_EQ(Run(CUserSettingsDlg::StartupMode, [&](CUserSettingsDlg &d) { Press(d, IDCANCEL); }), IDCANCEL);
}

TEST_F(UserSettingsDialog, ANewCodeIsStoredTrimmedAndCancelWhileTypingGoesBackToTheChoice)
{
    bool stayedAfterCancel = false, codesShownAgain = false;
    int countAfterInsert = 0;
    const int result = Run(CUserSettingsDlg::StartupMode, [&](CUserSettingsDlg &d) {
        Press(d, IDC_SETTINGS_NEW);
        EXPECT_TRUE(d.IsEnteringNewCode());
        EXPECT_TRUE(Shown(d, IDC_SETTINGS_NEW_CODE));
        EXPECT_FALSE(Shown(d, IDC_SETTINGS_CODES));
        EXPECT_EQ(Edit(d, IDC_SETTINGS_NEW_CODE)->maxLength(), 10);
        EXPECT_EQ(Edit(d, IDC_SETTINGS_DESCRIPTION)->maxLength(), 30);
        Press(d, IDCANCEL);
        stayedAfterCancel = d.IsWindow() && !d.IsEnteringNewCode();
        codesShownAgain = Shown(d, IDC_SETTINGS_CODES);

        Press(d, IDC_SETTINGS_NEW);
        Edit(d, IDC_SETTINGS_NEW_CODE)->setText("NEW  ");
        Edit(d, IDC_SETTINGS_DESCRIPTION)->setText("A new code");
        Press(d, IDOK);
        countAfterInsert = Codes(d)->count();
    });
    EXPECT_EQ(result, IDABORT); // the dialog stays open after storing a code
    EXPECT_TRUE(stayedAfterCancel);
    EXPECT_TRUE(codesShownAgain);
    EXPECT_EQ(countAfterInsert, 4);
    CUserSettings stored;
    ASSERT_EQ(1, m_doc.m_dataAccess.LoadSettingCodeDetails("NEW", &stored));
    EXPECT_EQ(stored.seco.Trim(), CString("NEW"));
    EXPECT_EQ(stored.dsca.Trim(), CString("A new code"));
    EXPECT_EQ(m_boxes->Count(), 0);
}

// The shown buttons sit in one row under the group box, the last flush with its right
// edge, and the dialog ends just below them: no empty band, in either state or mode.
TEST_F(UserSettingsDialog, ButtonsLineUpUnderTheGroupBoxAtItsRightEdgeAndTheDialogEndsBelowThem)
{
    auto expectLaidOut = [](CUserSettingsDlg &d, std::vector<int> shown) {
        const QRect group = d.GetDlgItemWidget(IDC_SETTINGS_GROUP)->geometry();
        int right = group.right();
        for (auto id = shown.rbegin(); id != shown.rend(); ++id) {
            QWidget *button = d.GetDlgItemWidget(*id);
            SCOPED_TRACE(*id);
            ASSERT_FALSE(button->isHidden());
            EXPECT_EQ(button->geometry().right(), right);
            EXPECT_GT(button->y(), group.bottom());
            EXPECT_LE(button->y() - group.bottom(), 12);
            EXPECT_GE(d.GetWidget()->height() - 1 - button->geometry().bottom(), 4);
            EXPECT_LE(d.GetWidget()->height() - 1 - button->geometry().bottom(), group.left() + 1);
            right = button->x() - 1 - 6;
        }
        EXPECT_GE(right, group.left());
    };
    Run(CUserSettingsDlg::StartupMode, [&](CUserSettingsDlg &d) {
        expectLaidOut(d, {IDOK, IDC_SETTINGS_NEW, IDCANCEL});
        Press(d, IDC_SETTINGS_NEW);
        expectLaidOut(d, {IDOK, IDCANCEL});
        Press(d, IDCANCEL);
        expectLaidOut(d, {IDOK, IDC_SETTINGS_NEW, IDCANCEL});
    });
    Run(CUserSettingsDlg::MaintenanceMode, [&](CUserSettingsDlg &d) {
        expectLaidOut(d, {IDC_SETTINGS_NEW, IDC_SETTINGS_DELETE, IDCANCEL});
    });
}

struct Refusal
{
    const char *name;
    int mode;
    const char *typedCode; // null: Delete the selected code instead of New
    const char *selected;
    int messageId;
};

class UserSettingsRefusal : public UserSettingsDialog, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(UserSettingsRefusal, ShowsItsMessageAndStaysOpen)
{
    const Refusal &c = GetParam();
    m_doc.m_settings.seco = "DEMO";
    const int result = Run(c.mode, [&](CUserSettingsDlg &d) {
        Codes(d)->setCurrentIndex(Codes(d)->findText(c.selected));
        if (c.typedCode) {
            Press(d, IDC_SETTINGS_NEW);
            Edit(d, IDC_SETTINGS_NEW_CODE)->setText(c.typedCode);
            Press(d, IDOK);
        } else {
            Press(d, IDC_SETTINGS_DELETE);
        }
    });
    EXPECT_EQ(result, IDABORT);
    ASSERT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(m_boxes->Last().request.text, AfxLoadString(c.messageId));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserSettingsRefusal,
    ::testing::Values(Refusal{"EmptyNewCode", 0, "", "DEMO", IDS_SETTINGS_EMPTY},
                      Refusal{"ExistingCodeInOtherCase", 0, "Demo", "DEMO", IDS_SETTINGS_EXISTS},
                      Refusal{"DeleteTheCodeInUse", 10, nullptr, "DEMO", IDS_SETTINGS_IN_USE}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

TEST_F(UserSettingsDialog, MaintenanceDeletesAnotherCodeAndCloses)
{
    m_doc.m_settings.seco = "DEMO";
    QStringList after;
    QString closeCaption;
    bool okShown = true;
    const int result = Run(CUserSettingsDlg::MaintenanceMode, [&](CUserSettingsDlg &d) {
        closeCaption = Caption(d, IDCANCEL);
        okShown = Shown(d, IDOK);
        Codes(d)->setCurrentIndex(Codes(d)->findText("beta"));
        Press(d, IDC_SETTINGS_DELETE);
        for (int i = 0; i < Codes(d)->count(); ++i)
            after << Codes(d)->itemText(i).trimmed();
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(closeCaption, QStringLiteral("Close"));
    EXPECT_FALSE(okShown);
    EXPECT_EQ(after, (QStringList{"ALPHA", "DEMO"}));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_doc.m_settings.seco, CString("DEMO"));
}

} // namespace
