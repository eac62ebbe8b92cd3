#include "dialogs/CPageFlashingBackGround.h"

#include "platform/grid/GridDesign.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"

#include <QFontMetrics>

#include <algorithm>

#include <cstdlib>

namespace {

constexpr long kCellWidthTwips = 3200;
constexpr long kRowHeightTwips = 350;
constexpr int kTwipsPerPixel = 1440 / 96;
constexpr int kCaptionPadding = 12; // the cell's margins around its text

constexpr int kCaptions[CPageFlashingBackGround::RowCount] = {59290, 59291, 59292, 59293, 59294, 59295, 59296,
                                                               59537, 59297, 59298, 59299, 59300, 59301};

struct EditPlace
{
    CPageFlashingBackGround::Row row;
    int id;
};
constexpr EditPlace kEdits[] = {
    {CPageFlashingBackGround::RefreshInterval, IDC_REFRESH_INTERVAL},
    {CPageFlashingBackGround::FlashInterval, IDC_REFRESH_FLASH_INTERVAL},
    {CPageFlashingBackGround::FlashAssigned, IDC_REFRESH_FLASH_ASSIGNED},
    {CPageFlashingBackGround::FlashReleased, IDC_REFRESH_FLASH_RELEASED},
    {CPageFlashingBackGround::FlashCompleted, IDC_REFRESH_FLASH_COMPLETED},
    {CPageFlashingBackGround::FlashInterrupt, IDC_REFRESH_FLASH_INTERRUPT},
};

bool IsColorRow(int row)
{
    return row >= CPageFlashingBackGround::NonAvailabilityColor && row <= CPageFlashingBackGround::ScheduleAreaColor;
}

} // namespace

CPageFlashingBackGround::CPageFlashingBackGround() : CPropertyPage(IDD_PAGE_REFRESH)
{
    for (const EditPlace &edit : kEdits)
        MapNotify(edit.id, EN_CHANGE, [this, edit] { OnEditChange(edit.row, edit.id); });
    MapCommand(IDC_REFRESH_AUTO, [this] { OnCheck(Refresh, IDC_REFRESH_AUTO); });
    MapCommand(IDC_REFRESH_FLASH, [this] { OnCheck(Flash, IDC_REFRESH_FLASH); });
    MapCommand(IDC_REFRESH_COLOR, &CPageFlashingBackGround::OnChangeColor);
}

void CPageFlashingBackGround::SetData(int aurf, int rein, int flyn, int flin, int ftna, int fonr, int fonc, int fint,
                                      int bcna, int bcrs, int bcrv, int bctv, int bcsa)
{
    m_values = {aurf, rein, flyn, flin, ftna, fonr, fonc, fint, bcna, bcrs, bcrv, bctv, bcsa};
    m_pendingData = 1;
}

void CPageFlashingBackGround::GetData(unsigned char *aurf, int *rein, unsigned char *flyn, int *flin, int *ftna,
                                      int *fonr, int *fonc, int *fint, int *bcna, int *bcrs, int *bcrv, int *bctv,
                                      int *bcsa) const
{
    *aurf = static_cast<unsigned char>(m_values[Refresh]);
    *rein = m_values[RefreshInterval];
    *flyn = static_cast<unsigned char>(m_values[Flash]);
    *flin = m_values[FlashInterval];
    *ftna = m_values[FlashAssigned];
    *fonr = m_values[FlashReleased];
    *fonc = m_values[FlashCompleted];
    *fint = m_values[FlashInterrupt];
    *bcna = m_values[NonAvailabilityColor];
    *bcrs = m_values[ResourceHeaderColor];
    *bcrv = m_values[ResourceViewColor];
    *bctv = m_values[TimescaleColor];
    *bcsa = m_values[ScheduleAreaColor];
}

bool CPageFlashingBackGround::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    LayoutGrid();
    ShowData();
    m_pendingData = 0;
    return true;
}

bool CPageFlashingBackGround::OnSetActive()
{
    if (m_pendingData) {
        ShowData();
        m_pendingData = 0;
    }
    return CPropertyPage::OnSetActive();
}

void CPageFlashingBackGround::LayoutGrid()
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i].SubclassDlgItem(kEdits[i].id, this);
    m_grid.Attach(GetDlgItemWidget(IDC_REFRESH_GRID));
    m_grid.SetEventSink(this);
    m_cellWidth = TwipsToPixels(kCellWidthTwips);
    // The caption column is widened where the font needs more room than the cell for the
    // longest caption, so that no caption is cut.
    const QFontMetrics metrics(m_grid.GetWidget()->font());
    int widest = 0;
    for (int caption : kCaptions)
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(AfxLoadString(caption))) + kCaptionPadding);
    m_captionWidth = std::max(m_cellWidth, widest);
    m_rowHeight = TwipsToPixels(kRowHeightTwips);
    const QRect grid = m_grid.GetWidget()->geometry();
    m_gridLeft = grid.left();
    m_gridTop = grid.top();
    m_grid.SetColWidth(0, m_captionWidth * kTwipsPerPixel);
    m_grid.SetColWidth(1, kCellWidthTwips);
    m_grid.SetRowHeightMin(kRowHeightTwips);
    // A pixel more each way holds the frame around the cells.
    m_grid.MoveWindow(m_gridLeft, m_gridTop, m_captionWidth + m_cellWidth + 4, RowCount * m_rowHeight + 4);

    for (size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i].MoveWindow(m_gridLeft + m_captionWidth, m_gridTop + kEdits[i].row * m_rowHeight, m_cellWidth,
                              m_rowHeight);
        m_edits[i].SetLimitText(EditLimit);
    }
    for (const auto &[row, id] : {std::pair{Flash, IDC_REFRESH_FLASH}, std::pair{Refresh, IDC_REFRESH_AUTO}}) {
        CWnd *box = GetDlgItem(id);
        const QSize size = box->GetWidget()->size();
        box->MoveWindow(m_gridLeft + m_captionWidth + m_cellWidth / 2 - size.width() / 2,
                        m_gridTop + (2 * row + 1) * m_rowHeight / 2 - size.height() / 2, size.width(), size.height());
    }
    for (int row = 0; row < RowCount; ++row) {
        m_grid.SetRow(row);
        m_grid.SetCol(0);
        m_grid.SetText(AfxLoadString(kCaptions[row]));
    }
    m_grid.SetRow(0);
    m_grid.SetCol(0);
}

void CPageFlashingBackGround::ShowData()
{
    // Filling the edits reports their changes: the page counts as modified from then on.
    for (size_t i = 0; i < m_edits.size(); ++i) {
        CString text;
        text.Format("%d", m_values[kEdits[i].row]);
        m_edits[i].SetWindowText(text);
    }
    if (auto *flash = dynamic_cast<CButton *>(GetDlgItem(IDC_REFRESH_FLASH)))
        flash->SetCheck(m_values[Flash] ? 1 : 0);
    if (auto *refresh = dynamic_cast<CButton *>(GetDlgItem(IDC_REFRESH_AUTO)))
        refresh->SetCheck(m_values[Refresh] ? 1 : 0);
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    for (int colorRow = NonAvailabilityColor; colorRow <= ScheduleAreaColor; ++colorRow) {
        m_grid.SetRow(colorRow);
        m_grid.SetCol(1);
        m_grid.SetCellBackColor(m_values[colorRow]);
    }
    m_grid.SetRow(row);
    m_grid.SetCol(col);
}

void CPageFlashingBackGround::OnEditChange(Row row, int id)
{
    m_values[row] = std::atoi(GetDlgItemText(id).GetString());
    SetModified();
}

void CPageFlashingBackGround::OnCheck(Row row, int id)
{
    auto *box = dynamic_cast<CButton *>(GetDlgItem(id));
    m_values[row] = box && box->GetCheck() ? 1 : 0;
    SetModified();
}

void CPageFlashingBackGround::OnRowColChange()
{
    const int row = static_cast<int>(m_grid.GetRow());
    if (m_grid.GetCol() != 1 || !IsColorRow(row))
        return;
    m_colorRow = row;
    if (CWnd *button = GetDlgItem(IDC_REFRESH_COLOR)) {
        button->MoveWindow(m_gridLeft + m_captionWidth + m_cellWidth * 3 / 4, m_gridTop + row * m_rowHeight, m_cellWidth / 4,
                           m_rowHeight);
        button->ShowWindow(SW_SHOW);
    }
    m_buttonShown = 1;
}

void CPageFlashingBackGround::OnLeaveCell()
{
    if (!m_buttonShown)
        return;
    if (CWnd *button = GetDlgItem(IDC_REFRESH_COLOR))
        button->ShowWindow(SW_HIDE);
    m_buttonShown = 0;
}

void CPageFlashingBackGround::OnChangeColor()
{
    const int row = static_cast<int>(m_grid.GetRow());
    if (!IsColorRow(row))
        return;
    CColorDialog dialog(static_cast<COLORREF>(m_values[row]), GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    // Pure black is stored as 1, as in every colour of the settings.
    const int color = dialog.GetColor() == 0 ? 1 : static_cast<int>(dialog.GetColor());
    m_grid.SetCellBackColor(color);
    m_values[row] = color;
    SetModified();
}
