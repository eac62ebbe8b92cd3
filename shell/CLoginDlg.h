#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"

// The database login of a main instance's start-up: platform, user name, password, data
// source, database (schema under Oracle) and server name (global database name under
// Oracle). The caller fills the texts, runs the dialog and takes them back after OK.
// OK is refused while the database or the server name is empty.
class CLoginDlg : public CDialog
{
public:
    explicit CLoginDlg(CWnd *parent = nullptr);

    CString m_platform; // "0" Oracle, "1" Microsoft SQL Server
    CStatic m_serverLabel;
    CStatic m_databaseLabel;
    CComboBox m_platformCombo;
    CString m_database;
    CString m_dataSource;
    CString m_userName;
    CString m_password;
    CString m_serverName;

    // The labels of the database and server fields for a platform text.
    static CString DatabaseLabelFor(const CString &platform);
    static CString ServerLabelFor(const CString &platform);

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnSelchangePlatform();

private:
    void SetLabels();
    void FocusFirstEmptyField();
};
