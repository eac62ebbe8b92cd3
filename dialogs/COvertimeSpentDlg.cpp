#include "dialogs/COvertimeSpentDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QWidget>

namespace {

constexpr int kEngineerWidth = 250;
constexpr int kHoursWidth = 100;

CString Hours(double value)
{
    return FloatToString(static_cast<float>(value));
}

} // namespace

COvertimeSpentDlg::COvertimeSpentDlg(CWnd *parent) : CDialog(IDD_OVERTIME_SPENT, parent)
{
}

std::vector<CString> COvertimeSpentDlg::RowTexts(const COvertimeLine &line)
{
    return {"[" + line.engineerCode + "] - " + line.engineerName, Hours(line.spentNormal), Hours(line.spentOvertime),
            Hours(line.totalOvertime)};
}

// The columns are at least as wide as their titles need, which at the board's font is more
// than the widths the list was laid out for: the dialog grows so that every column shows
// whole, the Close button keeping its place at the right.
void COvertimeSpentDlg::ShowColumnsWhole()
{
    QWidget *window = GetWidget();
    QWidget *list = m_list.GetWidget();
    const int extra = m_list.GetColumnsExtent() - (list ? list->width() : 0);
    if (!window || !list || extra <= 0)
        return;
    window->setFixedWidth(window->width() + extra);
    list->resize(list->width() + extra, list->height());
    if (QWidget *close = GetDlgItemWidget(IDCANCEL))
        close->move(close->x() + extra, close->y());
}

void COvertimeSpentDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OVERTIME_SPENT_LIST, m_list);
}

bool COvertimeSpentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString unit;
    if (m_pDoc)
        m_pDoc->m_erpSession.GetLaborRateTimeUnit(&unit);
    // The texts are joined as they are: "Spent Normal(h)", "Spent Overtime (h)".
    m_list.InsertColumn(0, AfxLoadString(IDS_OVERTIME_ENGINEER), LVCFMT_LEFT, kEngineerWidth);
    m_list.InsertColumn(1, AfxLoadString(IDS_OVERTIME_SPENT_NORMAL) + "(" + unit + ")", LVCFMT_LEFT, kHoursWidth);
    m_list.InsertColumn(2, AfxLoadString(IDS_OVERTIME_SPENT_OVERTIME) + "(" + unit + ")", LVCFMT_LEFT, kHoursWidth);
    m_list.InsertColumn(3, AfxLoadString(IDS_OVERTIME_TOTAL) + "(" + AfxLoadString(IDS_OVERTIME_HOURS) + ")",
                        LVCFMT_LEFT, kHoursWidth);
    ShowColumnsWhole();
    for (POSITION pos = m_lines.GetHeadPosition(); pos;) {
        const std::vector<CString> cells = RowTexts(m_lines.GetNext(pos));
        const int row = m_list.InsertItem(m_list.GetItemCount(), cells[0]);
        for (int column = 1; column < static_cast<int>(cells.size()); ++column)
            m_list.SetItemText(row, column, cells[column]);
    }
    return true;
}
