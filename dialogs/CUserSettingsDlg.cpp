#include "dialogs/CUserSettingsDlg.h"

#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kGrowth = 20;

} // namespace

CUserSettingsDlg::CUserSettingsDlg(CWnd *parent) : CDialog(IDD_USER_SETTINGS, parent)
{
    MapCommand(IDC_SETTINGS_NEW, &CUserSettingsDlg::OnNew);
    MapCommand(IDC_SETTINGS_DELETE, &CUserSettingsDlg::OnDelete);
}

bool CUserSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_newCode = 0;
    m_group.Attach(GetDlgItemWidget(IDC_SETTINGS_GROUP));
    m_newButton.Attach(GetDlgItemWidget(IDC_SETTINGS_NEW));
    m_deleteButton.Attach(GetDlgItemWidget(IDC_SETTINGS_DELETE));
    m_okButton.Attach(GetDlgItemWidget(IDOK));
    m_cancelButton.Attach(GetDlgItemWidget(IDCANCEL));
    m_codeLabel.Attach(GetDlgItemWidget(IDC_SETTINGS_CODE_LABEL));
    m_descriptionLabel.Attach(GetDlgItemWidget(IDC_SETTINGS_DESCRIPTION_LABEL));
    m_newCodeEdit.Attach(GetDlgItemWidget(IDC_SETTINGS_NEW_CODE));
    m_descriptionEdit.Attach(GetDlgItemWidget(IDC_SETTINGS_DESCRIPTION));
    m_codeList.Attach(GetDlgItemWidget(IDC_SETTINGS_CODES));

    m_codeLabel.SetWindowText(AfxLoadString(IDS_SETTINGS_ID_LABEL));
    m_newButton.SetWindowText(AfxLoadString(IDS_SETTINGS_NEW));
    m_deleteButton.SetWindowText(AfxLoadString(IDS_SETTINGS_DELETE));
    m_okButton.SetWindowText(AfxLoadString(IDS_SETTINGS_OK));
    m_descriptionLabel.SetWindowText(AfxLoadString(IDS_SETTINGS_DESCRIPTION));
    m_cancelButton.SetWindowText(
        AfxLoadString(m_mode == MaintenanceMode ? IDS_SETTINGS_CLOSE : IDS_SETTINGS_CANCEL));

    if (m_pDoc)
        m_pDoc->ReloadSettingCodes();
    FillCodeList();
    ApplySelectionLayout();
    m_newCodeEdit.SetLimitText(MaxCodeLength);
    m_descriptionEdit.SetLimitText(MaxDescriptionLength);
    if (m_pDoc)
        m_codeList.SelectString(-1, m_pDoc->m_settings.seco);
    return true;
}

void CUserSettingsDlg::FillCodeList()
{
    m_codeList.ResetContent();
    if (!m_pDoc)
        return;
    CString code;
    for (int more = m_pDoc->m_settingCodes.GetFirst(code); more; more = m_pDoc->m_settingCodes.GetNext(code))
        AddCodeSorted(code);
}

void CUserSettingsDlg::AddCodeSorted(const CString &code)
{
    int index = 0;
    for (; index < m_codeList.GetCount(); ++index) {
        if (m_codeList.GetLBText(index).CompareNoCase(code.GetString()) > 0)
            break;
    }
    m_codeList.InsertString(index, code);
}

void CUserSettingsDlg::ApplySelectionLayout()
{
    m_newCodeEdit.ShowWindow(SW_HIDE);
    m_descriptionLabel.ShowWindow(SW_HIDE);
    m_descriptionEdit.ShowWindow(SW_HIDE);
    m_codeList.ShowWindow(SW_SHOW);
    m_newButton.ShowWindow(SW_SHOW);
    const bool maintenance = m_mode == MaintenanceMode;
    m_okButton.ShowWindow(maintenance ? SW_HIDE : SW_SHOW);
    m_deleteButton.ShowWindow(maintenance ? SW_SHOW : SW_HIDE);
    m_cancelButton.ShowWindow(SW_SHOW);

    PlaceButtons({&m_okButton, &m_newButton, &m_deleteButton, &m_cancelButton});
}

// The shown buttons in one row below the group box, flush with its right edge as dialog
// buttons sit, and the dialog ending below them with the group box's margin.
void CUserSettingsDlg::PlaceButtons(std::initializer_list<CButton *> buttons)
{
    const QRect group = m_group.GetWidget()->geometry();
    const int gap = 6;
    const int top = group.bottom() + 1 + gap;
    int right = group.right() + 1;
    int height = 0;
    for (auto button = std::rbegin(buttons); button != std::rend(buttons); ++button) {
        QWidget *widget = (*button)->GetWidget();
        if (widget->isHidden())
            continue;
        right -= widget->width();
        widget->move(right, top);
        right -= gap;
        height = std::max(height, widget->height());
    }
    GetWidget()->setFixedHeight(top + height + group.left());
}

void CUserSettingsDlg::GrowGroupBox(int pixels)
{
    QWidget *group = m_group.GetWidget();
    group->resize(group->width(), group->height() + pixels);
    QWidget *window = GetWidget();
    window->resize(window->width(), window->height() + pixels);
}

void CUserSettingsDlg::OnNew()
{
    m_codeList.ShowWindow(SW_HIDE);
    m_newButton.ShowWindow(SW_HIDE);
    m_deleteButton.ShowWindow(SW_HIDE);
    if (!m_grown) {
        GrowGroupBox(kGrowth);
        m_grown = true;
    }
    m_okButton.ShowWindow(SW_SHOW);
    m_cancelButton.ShowWindow(SW_SHOW);
    PlaceButtons({&m_okButton, &m_cancelButton});
    m_newCodeEdit.ShowWindow(SW_SHOW);
    m_descriptionLabel.ShowWindow(SW_SHOW);
    m_descriptionEdit.ShowWindow(SW_SHOW);
    m_newCodeEdit.SetWindowText(CString());
    m_descriptionEdit.SetWindowText(CString());
    m_newCodeEdit.SetFocus();
    m_newCode = 1;
}

void CUserSettingsDlg::ShowMessage(int stringId, CWnd &focus)
{
    AfxMessageBox(stringId);
    focus.SetFocus();
}

void CUserSettingsDlg::OnOK()
{
    if (m_newCode) {
        const CString code = m_newCodeEdit.GetWindowText();
        if (code.IsEmpty()) {
            ShowMessage(IDS_SETTINGS_EMPTY, m_newCodeEdit);
            return;
        }
        if (m_codeList.FindStringExact(-1, code) != CB_ERR) {
            ShowMessage(IDS_SETTINGS_EXISTS, m_newCodeEdit);
            return;
        }
        CUserSettings settings;
        settings.seco = code;
        settings.seco.TrimRight();
        settings.dsca = m_descriptionEdit.GetWindowText();
        if (m_pDoc && m_pDoc->m_dataAccess.Insert(settings)) {
            AddCodeSorted(code);
            m_pDoc->m_settingCodes.AddTail(settings.seco);
        }
        if (m_grown) {
            GrowGroupBox(-kGrowth);
            m_grown = false;
        }
        ApplySelectionLayout();
        m_newCode = 0;
        return;
    }
    const CString code = m_codeList.GetCurSel() >= 0 ? m_codeList.GetLBText(m_codeList.GetCurSel()) : CString();
    if (code.IsEmpty()) {
        ShowMessage(IDS_SETTINGS_EMPTY, m_codeList);
        return;
    }
    if (m_codeList.FindStringExact(-1, code) == CB_ERR) {
        ShowMessage(IDS_SETTINGS_NOT_FOUND, m_codeList);
        return;
    }
    if (m_pDoc) {
        m_pDoc->m_settings.seco = code;
        m_pDoc->m_dataAccess.LoadSettingCodeDetails(code, &m_pDoc->m_settings);
    }
    EndDialog(IDOK);
}

void CUserSettingsDlg::OnCancel()
{
    if (m_grown) {
        GrowGroupBox(-kGrowth);
        m_grown = false;
    }
    ApplySelectionLayout();
    if (m_newCode) {
        m_newCode = 0;
        m_codeList.SetFocus();
        return;
    }
    // At start-up the caller ends the program on this answer.
    EndDialog(IDCANCEL);
}

void CUserSettingsDlg::OnDelete()
{
    const CString code = m_codeList.GetCurSel() >= 0 ? m_codeList.GetLBText(m_codeList.GetCurSel()) : CString();
    if (code.IsEmpty()) {
        ShowMessage(IDS_SETTINGS_EMPTY, m_codeList);
        return;
    }
    if (!m_pDoc)
        return;
    if (code == m_pDoc->m_settings.seco) {
        ShowMessage(IDS_SETTINGS_IN_USE, m_codeList);
        return;
    }
    CUserSettings settings;
    settings.seco = code;
    m_pDoc->m_dataAccess.DeleteSettingRows(settings);
    m_pDoc->ReloadSettingCodes();
    FillCodeList();
}
