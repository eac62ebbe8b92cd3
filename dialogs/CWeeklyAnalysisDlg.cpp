#include "dialogs/CWeeklyAnalysisDlg.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CClipboard.h"
#include "res/Resource.h"

CWeeklyAnalysisDlg::CWeeklyAnalysisDlg(CWnd *parent) : CDialog(IDD_WEEKLY_ANALYSIS, parent)
{
    MapCommand(IDC_WEEKLY_COPY, &CWeeklyAnalysisDlg::OnCopy);
    MapCommand(ID_EDIT_COPY, &CWeeklyAnalysisDlg::OnCopy);
    MapCommand(IDC_COPY_TOTALS_ONLY, &CWeeklyAnalysisDlg::OnCopyTotalsOnly);
    MapCommand(IDC_WEEKLY_CLOSE, [this] { EndDialog(IDOK); });
}

bool CWeeklyAnalysisDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_accelerators.Load(IDR_ACCEL_COPY, *this);
    m_copyTotalsOnly = 0;
    m_table = CCapacityTable::Weekly(m_weekNumbers, m_weeklyLines, m_orderWork, m_orderTravel, m_planWork,
                                     m_planTravel);
    if (QWidget *list = GetDlgItemWidget(IDC_WEEKLY_LIST)) {
        m_list.Attach(list);
        m_table->FillList(m_list);
    }
    return true;
}

void CWeeklyAnalysisDlg::OnCopyTotalsOnly()
{
    if (auto *check = dynamic_cast<CButton *>(GetDlgItem(IDC_COPY_TOTALS_ONLY)))
        m_copyTotalsOnly = check->GetCheck() == 1 ? 1 : 0;
}

void CWeeklyAnalysisDlg::OnCopy()
{
    CClipboard::Empty();
    if (!m_table || !m_table->HasValueColumns())
        return;
    CClipboard::SetText(m_table->CopyText(m_copyTotalsOnly != 0));
}
