#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "shell/CLoginDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the dialog modally; whileOpen acts on it once it shows, then the dialog is
// cancelled unless whileOpen ended it.
int RunOpen(CLoginDlg &dialog, const std::function<void(CLoginDlg &)> &whileOpen)
{
    // Tied to this call: a dialog that ends before its loop runs leaves nothing behind.
    QObject call;
    QTimer::singleShot(0, &call, [&dialog, &call, whileOpen] {
        whileOpen(dialog);
        // Tied to this call as well: the window may outlive the dialog object.
        if (dialog.IsWindow())
            QTimer::singleShot(0, &call, [&dialog] { dialog.EndDialog(IDCANCEL); });
    });
    return dialog.DoModal();
}

QString Text(CLoginDlg &dialog, int id)
{
    QWidget *control = dialog.GetDlgItemWidget(id);
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    return {};
}

void Type(CLoginDlg &dialog, int id, const char *text)
{
    qobject_cast<QLineEdit *>(dialog.GetDlgItemWidget(id))->setText(QString::fromUtf8(text));
}

void PressOk(CLoginDlg &dialog)
{
    qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDOK))->click();
}

class LoginDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(LoginDialog, WithoutPlatformItOffersSqlServerAndKeepsTheTemplateLabels)
{
    CLoginDlg dialog;
    QString database, server, platformItem;
    bool masked = false;
    RunOpen(dialog, [&](CLoginDlg &d) {
        database = Text(d, IDC_LOGIN_DATABASE_LABEL);
        server = Text(d, IDC_LOGIN_SERVER_LABEL);
        platformItem = qobject_cast<QComboBox *>(d.GetDlgItemWidget(IDC_LOGIN_PLATFORM))->currentText();
        masked = qobject_cast<QLineEdit *>(d.GetDlgItemWidget(IDC_LOGIN_PASSWORD))->echoMode() == QLineEdit::Password;
    });
    EXPECT_EQ(dialog.m_platform, CString("1"));
    EXPECT_EQ(platformItem, QStringLiteral("Microsoft SQL Server"));
    EXPECT_EQ(database, QStringLiteral("Database"));
    EXPECT_EQ(server, QStringLiteral("Database Server Name "));
    EXPECT_TRUE(masked);
}

TEST_F(LoginDialog, ChoosingAPlatformRelabelsTheFields)
{
    CLoginDlg dialog;
    dialog.m_platform = "1";
    QStringList seen;
    RunOpen(dialog, [&](CLoginDlg &d) {
        auto *combo = qobject_cast<QComboBox *>(d.GetDlgItemWidget(IDC_LOGIN_PLATFORM));
        // As the planner chooses: the selection, then the choice reported.
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        seen << Text(d, IDC_LOGIN_DATABASE_LABEL) << Text(d, IDC_LOGIN_SERVER_LABEL);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        seen << Text(d, IDC_LOGIN_DATABASE_LABEL) << Text(d, IDC_LOGIN_SERVER_LABEL);
    });
    EXPECT_EQ(seen, (QStringList{"Schema", "Global Database Name (SID)", "Database", "Database Server Name"}));
    EXPECT_EQ(dialog.m_platform, CString("1"));
}

TEST_F(LoginDialog, TypingAtOnceFillsTheFirstEmptyOfUserNameAndPassword)
{
    struct Case
    {
        const char *platform;
        const char *userName;
        const char *userAfter;
        const char *passwordAfter;
    };
    const Case cases[] = {{"", "", "secret", ""}, {"1", "", "secret", ""}, {"0", "planner", "planner", "secret"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("platform '") + c.platform + "', user '" + c.userName + "'");
        CLoginDlg dialog;
        dialog.m_platform = c.platform;
        dialog.m_userName = c.userName;
        QString user, password;
        RunOpen(dialog, [&](CLoginDlg &d) {
            QWidget *focus = d.GetWidget()->focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClicks(focus, QStringLiteral("secret"));
            user = Text(d, IDC_LOGIN_USER);
            password = Text(d, IDC_LOGIN_PASSWORD);
        });
        EXPECT_EQ(user, QString::fromLatin1(c.userAfter));
        EXPECT_EQ(password, QString::fromLatin1(c.passwordAfter));
    }
}

struct OkCase
{
    const char *name;
    const char *platform;
    const char *server;
    const char *database;
    int messageId; // 0: no message
    bool accepted;
};

class LoginDialogOk : public LoginDialog, public ::testing::WithParamInterface<OkCase>
{
};

TEST_P(LoginDialogOk, RefusesWhileARequiredFieldIsEmpty)
{
    const OkCase &c = GetParam();
    CLoginDlg dialog;
    dialog.m_platform = c.platform;
    const int result = RunOpen(dialog, [&](CLoginDlg &d) {
        Type(d, IDC_LOGIN_USER, " user ");
        Type(d, IDC_LOGIN_PASSWORD, " pw ");
        Type(d, IDC_LOGIN_SERVER, c.server);
        Type(d, IDC_LOGIN_DATABASE, c.database);
        PressOk(d);
    });
    EXPECT_EQ(result == IDOK, c.accepted);
    if (c.messageId == 0) {
        EXPECT_EQ(m_boxes->Count(), 0);
    } else {
        ASSERT_EQ(m_boxes->Count(), 1);
        EXPECT_EQ(m_boxes->Last().request.text, AfxLoadString(c.messageId));
    }
    if (c.accepted) {
        EXPECT_EQ(dialog.m_userName, CString(" user ")); // only server and database are trimmed
        EXPECT_EQ(dialog.m_password, CString(" pw "));
        EXPECT_EQ(dialog.m_serverName, CString(c.server).Trim());
        EXPECT_EQ(dialog.m_database, CString(c.database).Trim());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginDialogOk,
    ::testing::Values(OkCase{"BothEmpty", "1", "", "", IDS_INCOMPLETE_ENTRIES, false},
                      OkCase{"BlanksCountAsEmpty", "0", "   ", " ", IDS_INCOMPLETE_ENTRIES, false},
                      OkCase{"OracleNoServer", "0", "", "s", IDS_GLOBAL_NAME_EMPTY, false},
                      OkCase{"SqlServerNoServer", "1", "", "d", IDS_SERVER_NAME_EMPTY, false},
                      OkCase{"OtherPlatformNoServer", "7", "", "d", 0, false},
                      OkCase{"OracleNoSchema", "0", "sid", "", IDS_SCHEMA_EMPTY, false},
                      OkCase{"SqlServerNoDatabase", "1", "srv", "", IDS_DATABASE_EMPTY, false},
                      OkCase{"OtherPlatformNoDatabase", "7", "srv", "", 0, false},
                      OkCase{"BothFilledAndTrimmed", "1", " srv ", " db ", 0, true}),
    [](const ::testing::TestParamInfo<OkCase> &info) { return std::string(info.param.name); });

} // namespace
