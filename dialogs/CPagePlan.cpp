#include "dialogs/CPagePlan.h"

#include "platform/ui/CColorDialog.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

namespace {

constexpr long kTimesColTwips = 3000;
constexpr long kRowTwips = 350;

constexpr int kShowBoxIds[CPagePlan::StatusRows] = {0, IDC_PLAN_SHOW_FREE, IDC_PLAN_SHOW_RELEASED,
                                                    IDC_PLAN_SHOW_FINAL, IDC_PLAN_SHOW_TRANSFERRED,
                                                    IDC_PLAN_SHOW_COMPLETED};
// "Status", "View", "Color"; then Free, Released, Final, Transferred, Completed.
constexpr int kStatusNames[CPagePlan::StatusRows] = {0, 59276, 59278, 59287, 59288, 59280};
// "Times", "Color"; then the five kinds of assignment time.
constexpr int kTimesHeaders[] = {59588, 59271};
constexpr int kTimesNames[CPagePlan::TimesRows] = {0, 59589, 59590, 59591, 59592, 59593};

bool IsRow(long row, int rows)
{
    return row >= 1 && row < rows;
}

} // namespace

CPagePlan::CPagePlan() : CPropertyPage(IDD_PAGE_PLAN)
{
    for (int row = Free; row < StatusRows; ++row)
        MapCommand(kShowBoxIds[row], [this, row] { OnShowClicked(static_cast<StatusRow>(row)); });
    MapCommand(IDC_PLAN_STATUS_COLOR, &CPagePlan::OnStatusColour);
    MapCommand(IDC_PLAN_TIMES_COLOR, &CPagePlan::OnTimesColour);
    m_statusEvents.rowColChange = [this] { OnStatusCellChange(); };
    m_statusEvents.leaveCell = [this] { OnStatusLeaveCell(); };
    m_timesEvents.rowColChange = [this] { OnTimesCellChange(); };
    m_timesEvents.leaveCell = [this] { OnTimesLeaveCell(); };
}

void CPagePlan::SetData(int vcmp, int vrlp, int vtrp, int vfip, int vfrp, int ccmp, int crlp, int ctrp, int cflp,
                        int cfrp, int crtm, int cjtm, int cctm, int cdtm, int catm)
{
    m_shown[Completed] = vcmp;
    m_shown[Released] = vrlp;
    m_shown[Transferred] = vtrp;
    m_shown[Final] = vfip;
    m_shown[Free] = vfrp;
    m_statusColours[Completed] = ccmp;
    m_statusColours[Released] = crlp;
    m_statusColours[Transferred] = ctrp;
    m_statusColours[Final] = cflp;
    m_statusColours[Free] = cfrp;
    m_timesColours[Rejection] = crtm;
    m_timesColours[JobSheet] = cjtm;
    m_timesColours[Accepted] = cctm;
    m_timesColours[Downloaded] = cdtm;
    m_timesColours[ActualTimes] = catm;
    m_pendingData = 1;
}

void CPagePlan::GetData(unsigned char *vcmp, unsigned char *vrlp, unsigned char *vtrp, unsigned char *vfip,
                        unsigned char *vfrp, int *ccmp, int *crlp, int *ctrp, int *cflp, int *cfrp, int *crtm,
                        int *cjtm, int *cctm, int *cdtm, int *catm) const
{
    *vcmp = static_cast<unsigned char>(m_shown[Completed]);
    *vrlp = static_cast<unsigned char>(m_shown[Released]);
    *vtrp = static_cast<unsigned char>(m_shown[Transferred]);
    *vfip = static_cast<unsigned char>(m_shown[Final]);
    *vfrp = static_cast<unsigned char>(m_shown[Free]);
    *ccmp = m_statusColours[Completed];
    *crlp = m_statusColours[Released];
    *ctrp = m_statusColours[Transferred];
    *cflp = m_statusColours[Final];
    *cfrp = m_statusColours[Free];
    *crtm = m_timesColours[Rejection];
    *cjtm = m_timesColours[JobSheet];
    *cctm = m_timesColours[Accepted];
    *cdtm = m_timesColours[Downloaded];
    *catm = m_timesColours[ActualTimes];
}

bool CPagePlan::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    LayoutTimesGrid();
    LayoutStatusGrid();
    ShowData();
    m_pendingData = 0;
    return true;
}

bool CPagePlan::OnSetActive()
{
    if (m_pendingData == 1) {
        ShowData();
        m_pendingData = 0;
    }
    return CPropertyPage::OnSetActive();
}

void CPagePlan::LayoutTimesGrid()
{
    m_timesGrid.Attach(GetDlgItemWidget(IDC_PLAN_TIMES_GRID));
    m_timesCells = GridCells::Lay(m_timesGrid, 2, TimesRows, kTimesColTwips, kRowTwips);
    for (int col = 0; col < 2; ++col)
        SetCellText(m_timesGrid, 0, col, AfxLoadString(kTimesHeaders[col]));
    for (int row = ActualTimes; row < TimesRows; ++row)
        SetCellText(m_timesGrid, row, 0, AfxLoadString(kTimesNames[row]));
    m_timesGrid.SetRow(1);
    m_timesGrid.SetCol(0);
    m_timesGrid.SetEventSink(&m_timesEvents);
}

void CPagePlan::LayoutStatusGrid()
{
    m_statusGrid.Attach(GetDlgItemWidget(IDC_PLAN_STATUS_GRID));
    m_statusCells = LayStatusGrid(*this, m_statusGrid, m_showBoxes, kShowBoxIds, kStatusNames, m_statusEvents);
}

void CPagePlan::ShowData()
{
    if (!IsWindow())
        return;
    for (int row = Free; row < StatusRows; ++row)
        m_showBoxes[row].SetCheck(m_shown[row] ? 1 : 0);
    for (int row = Free; row < StatusRows; ++row)
        PaintCell(m_statusGrid, &m_statusEvents, row, 2, m_statusColours[row]);
    for (int row = ActualTimes; row < TimesRows; ++row)
        PaintCell(m_timesGrid, &m_timesEvents, row, 1, m_timesColours[row]);
}

void CPagePlan::OnShowClicked(StatusRow row)
{
    m_shown[row] = m_showBoxes[row].GetCheck() ? 1 : 0;
    SetModified();
}

void CPagePlan::OnStatusCellChange()
{
    const long row = m_statusGrid.GetRow();
    if (m_statusGrid.GetCol() != 2 || !IsRow(row, StatusRows))
        return;
    m_statusRow = static_cast<int>(row);
    if (CWnd *button = GetDlgItem(IDC_PLAN_STATUS_COLOR)) {
        button->MoveWindow(m_statusCells.RightPart(m_statusRow, 2, 3, 4));
        button->ShowWindow(SW_SHOW);
    }
    m_statusButtonState = 2;
}

void CPagePlan::OnStatusLeaveCell()
{
    if (!m_statusButtonState)
        return;
    if (CWnd *button = GetDlgItem(IDC_PLAN_STATUS_COLOR))
        button->ShowWindow(SW_HIDE);
    m_statusButtonState = 0;
}

void CPagePlan::OnTimesCellChange()
{
    const long row = m_timesGrid.GetRow();
    if (m_timesGrid.GetCol() != 1 || !IsRow(row, TimesRows))
        return;
    m_timesRow = static_cast<int>(row);
    if (CWnd *button = GetDlgItem(IDC_PLAN_TIMES_COLOR)) {
        button->MoveWindow(m_timesCells.RightPart(m_timesRow, 1, 2, 3));
        button->ShowWindow(SW_SHOW);
    }
    m_timesButtonState = 1;
}

void CPagePlan::OnTimesLeaveCell()
{
    if (!m_timesButtonState)
        return;
    if (CWnd *button = GetDlgItem(IDC_PLAN_TIMES_COLOR))
        button->ShowWindow(SW_HIDE);
    m_timesButtonState = 0;
}

// Cancel leaves the status colours and the Apply button as they were.
void CPagePlan::OnStatusColour()
{
    const long row = m_statusGrid.GetRow();
    if (!IsRow(row, StatusRows))
        return;
    CColorDialog dialog(static_cast<COLORREF>(m_statusColours[row]), GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    const int colour = StoredColour(dialog.GetColor());
    m_statusGrid.SetCellBackColor(colour);
    m_statusColours[row] = colour;
    SetModified();
}

// Unlike the status colours, the times colours enable Apply whether the colour dialog was
// confirmed or cancelled.
void CPagePlan::OnTimesColour()
{
    const long row = m_timesGrid.GetRow();
    if (!IsRow(row, TimesRows))
        return;
    CColorDialog dialog(static_cast<COLORREF>(m_timesColours[row]), GetWidget());
    if (dialog.DoModal() == IDOK) {
        const int colour = StoredColour(dialog.GetColor());
        m_timesGrid.SetCellBackColor(colour);
        m_timesColours[row] = colour;
    }
    SetModified();
}
