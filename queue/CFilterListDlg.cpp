#include "queue/CFilterListDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/CFilterList.h"
#include "platform/grid/GridDesign.h"
#include "platform/ui/CResources.h"
#include "queue/filters/FilterRemoval.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <algorithm>

namespace {

constexpr short kAlignLeft = 1;
constexpr int kPixelsPerInch = 96;

} // namespace

CFilterListDlg::CFilterListDlg(CWnd *parent, CPlandoraDoc *document, int filterView)
    : CDialog(IDD_FILTER_LIST, parent), m_document(document), m_filterView(filterView)
{
}

void CFilterListDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_LIST_GRID, m_grid);
}

int CFilterListDlg::ModeTextId() const
{
    switch (m_mode) {
    case ModeEdit: return IDS_FILTER_EDIT;
    case ModeRemove: return IDS_FILTER_REMOVE;
    default: return IDS_FILTER_APPLY;
    }
}

void CFilterListDlg::OnDestroy()
{
    m_grid.Detach();
    CDialog::OnDestroy();
}

bool CFilterListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_chosen = -1;
    m_deleted = 0;
    LayoutGrid();
    const CString label = AfxLoadString(ModeTextId());
    SetDlgItemText(IDOK, label);
    SetWindowText(label);
    const int active = m_document ? m_document->m_activeFilter : -1;
    FillGrid(active < 0 ? 0 : active);
    return true;
}

void CFilterListDlg::LayoutGrid()
{
    const QRect client = GetClientRect();
    const int width = client.width();
    const int height = client.height();
    m_grid.MoveWindow(width / 10, height / 10, width * 8 / 10, height * 7 / 10);
    m_grid.SetColWidth(0, static_cast<long>(width) * 1152 / kPixelsPerInch);
    m_grid.SetColAlignment(0, kAlignLeft);
}

// One row per filter of the document's list, at least one (empty when the list is).
void CFilterListDlg::FillGrid(int currentRow)
{
    const CFilterList *filters = m_document ? &m_document->m_filters : nullptr;
    const int count = filters ? static_cast<int>(filters->GetCount()) : 0;
    m_grid.SetRows(std::max(count, 1));
    int row = 0;
    if (filters) {
        for (POSITION pos = filters->GetHeadPosition(); pos; ++row) {
            m_grid.SetRow(row);
            m_grid.SetText(filters->GetNext(pos).fltr);
        }
    }
    if (count == 0) {
        m_grid.SetRow(0);
        m_grid.SetText(CString());
    }
    const int current = std::clamp(currentRow, 0, std::max(count, 1) - 1);
    m_grid.SetRow(current);
    m_grid.SetRowSel(current);
}

void CFilterListDlg::OnOK()
{
    m_chosen = m_grid.GetRowSel();
    if (m_chosen >= m_grid.GetRows())
        m_chosen = -1;
    if (m_mode == ModeRemove) {
        DeleteChosen();
        return;
    }
    // A row without a filter behind it (the empty row of an empty list) chooses nothing.
    if (!m_document || m_chosen >= static_cast<int>(m_document->m_filters.GetCount()))
        m_chosen = -1;
    EndDialog(IDOK);
}

void CFilterListDlg::OnCancel()
{
    if (m_mode != ModeRemove)
        m_chosen = -1;
    CDialog::OnCancel();
}

void CFilterListDlg::DeleteChosen()
{
    if (!m_document)
        return;
    const int rows = static_cast<int>(m_grid.GetRows());
    const bool onlyRowEmpty = rows == 1 && m_grid.GetTextMatrix(0, 0).IsEmpty();
    const CFilterRemoval decision = DecideFilterRemoval(rows, onlyRowEmpty, m_chosen, m_document->m_activeFilter);
    if (decision.messageId) {
        ShowMessageId(static_cast<int>(decision.messageId), MessageKindWarning, MB_OK);
        return;
    }
    if (!decision.remove)
        return;
    CFilter filter;
    if (!m_document->m_filters.GetAt(m_chosen, filter))
        return;
    // The active index moves only when the filter is really gone.
    if (m_document->m_dataAccess.DeleteFilterAndConditions(filter)) {
        m_document->m_activeFilter = decision.activeIndex;
        m_deleted = 1;
    }
    // The grid follows the reloaded list, so rows and positions stay aligned for the next
    // deletion.
    CUserSettings settings = m_document->m_settings;
    m_document->m_dataAccess.LoadFilters(settings, &m_document->m_filters, m_filterView);
    FillGrid(m_chosen > 0 ? m_chosen - 1 : 0);
}
