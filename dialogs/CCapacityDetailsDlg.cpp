#include "dialogs/CCapacityDetailsDlg.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CClipboard.h"
#include "res/Resource.h"

CCapacityDetailsDlg::CCapacityDetailsDlg(CWnd *parent) : CDialog(IDD_CAPACITY_DETAILS, parent)
{
    MapCommand(IDC_CAPACITY_DETAILS_COPY, &CCapacityDetailsDlg::OnCopy);
    MapCommand(ID_EDIT_COPY, &CCapacityDetailsDlg::OnCopy);
    MapCommand(IDC_COPY_TOTALS_ONLY, &CCapacityDetailsDlg::OnCopyTotalsOnly);
}

bool CCapacityDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_accelerators.Load(IDR_ACCEL_COPY, *this);
    m_copyTotalsOnly = 0;
    m_table = CCapacityTable::Details(m_lines);
    if (QWidget *list = GetDlgItemWidget(IDC_CAPACITY_DETAILS_LIST)) {
        m_list.Attach(list);
        m_table->FillList(m_list);
    }
    return true;
}

void CCapacityDetailsDlg::OnCopyTotalsOnly()
{
    if (auto *check = dynamic_cast<CButton *>(GetDlgItem(IDC_COPY_TOTALS_ONLY)))
        m_copyTotalsOnly = check->GetCheck() == 1 ? 1 : 0;
}

void CCapacityDetailsDlg::OnCopy()
{
    CClipboard::Empty();
    if (!m_table || !m_table->HasValueColumns())
        return;
    CClipboard::SetText(m_table->CopyText(m_copyTotalsOnly != 0));
}
