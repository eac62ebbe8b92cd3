#include "shell/CLoginDlg.h"

#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QLineEdit>

namespace {

const char kOracle[] = "0";
const char kSqlServer[] = "1";

} // namespace

CLoginDlg::CLoginDlg(CWnd *parent) : CDialog(IDD_LOGIN, parent)
{
    MapNotify(IDC_LOGIN_PLATFORM, CBN_SELCHANGE, &CLoginDlg::OnSelchangePlatform);
}

CString CLoginDlg::DatabaseLabelFor(const CString &platform)
{
    return AfxLoadString(platform == kOracle ? IDS_SCHEMA : IDS_DATABASE);
}

CString CLoginDlg::ServerLabelFor(const CString &platform)
{
    return AfxLoadString(platform == kOracle ? IDS_GLOBAL_DATABASE_NAME : IDS_DATABASE_SERVER_NAME);
}

void CLoginDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOGIN_SERVER_LABEL, m_serverLabel);
    DDX_Control(pDX, IDC_LOGIN_DATABASE_LABEL, m_databaseLabel);
    DDX_Control(pDX, IDC_LOGIN_PLATFORM, m_platformCombo);
    DDX_Text(pDX, IDC_LOGIN_USER, m_userName);
    DDX_Text(pDX, IDC_LOGIN_PASSWORD, m_password);
    DDX_Text(pDX, IDC_LOGIN_DSN, m_dataSource);
    DDX_Text(pDX, IDC_LOGIN_DATABASE, m_database);
    DDX_Text(pDX, IDC_LOGIN_SERVER, m_serverName);
}

bool CLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto *password = qobject_cast<QLineEdit *>(GetDlgItemWidget(IDC_LOGIN_PASSWORD)))
        password->setEchoMode(QLineEdit::Password);
    m_platformCombo.ResetContent();
    m_platformCombo.AddString(AfxLoadString(IDS_PLATFORM_ORACLE));
    m_platformCombo.AddString(AfxLoadString(IDS_PLATFORM_SQL_SERVER));
    if (m_platform.IsEmpty()) {
        // No lmt.ini yet: SQL Server, and the template's labels stay.
        m_platformCombo.SetCurSel(1);
        m_platform = kSqlServer;
    } else {
        m_platformCombo.SetCurSel(atoi(m_platform.GetString()));
        SetLabels();
    }
    FocusFirstEmptyField();
    return false;
}

// The planner starts typing at once: what is typed goes into the user name when it is
// still empty, otherwise into the password (never stored, so empty at every start).
void CLoginDlg::FocusFirstEmptyField()
{
    const int field = m_userName.IsEmpty() ? IDC_LOGIN_USER : IDC_LOGIN_PASSWORD;
    if (QWidget *edit = GetDlgItemWidget(field))
        edit->setFocus(Qt::OtherFocusReason);
}

void CLoginDlg::OnSelchangePlatform()
{
    m_platform.Format("%d", m_platformCombo.GetCurSel());
    SetLabels();
}

void CLoginDlg::SetLabels()
{
    m_databaseLabel.SetWindowText(DatabaseLabelFor(m_platform));
    m_serverLabel.SetWindowText(ServerLabelFor(m_platform));
}

void CLoginDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    m_serverName.Trim();
    m_database.Trim();
    const bool noServer = m_serverName.IsEmpty();
    const bool noDatabase = m_database.IsEmpty();
    if (noServer && noDatabase) {
        AfxMessageBox(IDS_INCOMPLETE_ENTRIES);
        return;
    }
    if (noServer) {
        if (m_platform == kOracle)
            AfxMessageBox(IDS_GLOBAL_NAME_EMPTY);
        else if (m_platform == kSqlServer)
            AfxMessageBox(IDS_SERVER_NAME_EMPTY);
        return;
    }
    if (noDatabase) {
        if (m_platform == kOracle)
            AfxMessageBox(IDS_SCHEMA_EMPTY);
        else if (m_platform == kSqlServer)
            AfxMessageBox(IDS_DATABASE_EMPTY);
        return;
    }
    EndDialog(IDOK);
}
