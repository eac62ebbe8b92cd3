#include "dialogs/CPageOrder.h"

#include "dialogs/SortedComboBox.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

namespace {

constexpr long kSymbolColTwips = 3000;
constexpr long kRowTwips = 350;

constexpr int kShowBoxIds[CPageOrder::StatusRows] = {0, IDC_ORDER_SHOW_FREE, IDC_ORDER_SHOW_PLANNED,
                                                     IDC_ORDER_SHOW_RELEASED, IDC_ORDER_SHOW_CANCELED,
                                                     IDC_ORDER_SHOW_COMPLETED, IDC_ORDER_SHOW_COSTED,
                                                     IDC_ORDER_SHOW_CLOSED};
// "Status", "View", "Color"; then the names of the seven statuses.
constexpr int kStatusNames[CPageOrder::StatusRows] = {0, 59276, 59277, 59278, 59279, 59280, 59281, 59282};
constexpr int kSymbolListIds[CPageOrder::SymbolCount] = {IDC_ORDER_SYMBOL_BLOCK, IDC_ORDER_SYMBOL_EMERGENCY,
                                                         IDC_ORDER_SYMBOL_APPOINTMENT, IDC_ORDER_SYMBOL_BOTH};
constexpr int kSymbolNames[CPageOrder::SymbolCount] = {59283, 59284, 59285, 59412};

bool IsStatusRow(long row)
{
    return row >= CPageOrder::Free && row < CPageOrder::StatusRows;
}

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

const std::array<const char *, 36> &CPageOrder::OrderSortFields()
{
    static const std::array<const char *, 36> kFields = {
        "Service Order", "Configuration", "Configuration Description", "Preferred Engineer", "Location", "Address",
        "House Number", "City", "Zip Code", "Project", "Order Date", "Status", "Service Center", "Service Area",
        "Service Engineer", "Blocked", "Interrupted", "Interrupt Code", "Emergency", "Order Duration",
        "Travel Duration", "Planned Start Time", "Planned Finish Time", "Earliest Start Time", "Latest Finish Time",
        "Overtime", "Appointment", "Reschedule with DSRP", "Dispatch Time", "Travel Start Time",
        "Execution Start Time", "Execution Finish Time", "Service Contract", "Service Order Quotation", "Ship-to BP",
        "Sold-to BP Name"};
    return kFields;
}

const std::array<const char *, 37> &CPageOrder::ActivitySortFields()
{
    static const std::array<const char *, 37> kFields = {
        "Service Order", "Activity", "Description", "Status", "Reference Activity", "Service Type", "Activity Group",
        "Configuration", "Configuration Description", "Object", "Object Description", "Object Number",
        "Preferred Engineer", "Call", "Response Time", "Problem Priority", "Customer Priority", "Object Priority",
        "Problem", "Solution", "Skill 1", "Skill 2", "Skill 3", "Activity Duration", "Appointment",
        "Planned Start Time", "Planned Finish Time", "Earliest Start Time", "Latest Finish Time",
        "Execution Start Time", "Execution Finish Time", "Object Location", "Sold-to BP Name", "Address",
        "House Number", "City", "Zip Code"};
    return kFields;
}

const std::array<const char *, 6> &CPageOrder::OrderLabels()
{
    static const std::array<const char *, 6> kLabels = {"Customer Name", "Location", "Zip Code", "City",
                                                        "Configuration Description", "Order Engineer"};
    return kLabels;
}

const std::array<const char *, 10> &CPageOrder::ActivityLabels()
{
    static const std::array<const char *, 10> kLabels = {
        "Customer Name",      "Activity Description", "Object Location", "Configuration Description",
        "Object Description", "Order Engineer",       "Address",         "House Number",
        "City",               "Zip Code"};
    return kLabels;
}

CPageOrder::CPageOrder() : CPropertyPage(IDD_PAGE_ORDER)
{
    for (int row = Free; row < StatusRows; ++row)
        MapCommand(kShowBoxIds[row], [this, row] { OnShowClicked(static_cast<StatusRow>(row)); });
    MapCommand(IDC_ORDER_COLOR, &CPageOrder::OnColour);
    for (int symbol = 0; symbol < SymbolCount; ++symbol) {
        MapNotify(kSymbolListIds[symbol], CBN_SELCHANGE, [this, symbol] {
            m_symbols[symbol] = m_symbolLists[symbol].GetCurSel();
            SetModified();
        });
    }
    const std::pair<int, std::pair<CComboBox *, int *>> lists[] = {
        {IDC_ORDER_SORT_ORDERS, {&m_orderSortList, &m_orderSort}},
        {IDC_ORDER_SORT_ACTIVITIES, {&m_activitySortList, &m_activitySort}},
        {IDC_ORDER_LABEL_ORDERS, {&m_orderLabelList, &m_orderLabel}},
        {IDC_ORDER_LABEL_ACTIVITIES, {&m_activityLabelList, &m_activityLabel}},
    };
    for (const auto &[id, target] : lists) {
        MapNotify(id, CBN_SELCHANGE, [this, list = target.first, member = target.second] {
            *member = list->GetCurSel();
            SetModified();
        });
    }
    m_statusEvents.rowColChange = [this] { OnCellChange(); };
    m_statusEvents.leaveCell = [this] { OnLeaveCell(); };
}

void CPageOrder::SetData(int vfro, int vplo, int vrlo, int vcao, int vcmo, int vcoo, int vclo, int cfro, int cplo,
                         int crlo, int ccao, int ccmo, int ccoo, int cclo, int sybl, int syem, int syap, int syaa,
                         int dsuo, int dsua, int obdc, int abdc)
{
    m_shown = {0, vfro, vplo, vrlo, vcao, vcmo, vcoo, vclo};
    m_colours = {0, cfro, cplo, crlo, ccao, ccmo, ccoo, cclo};
    m_symbols = {sybl, syem, syap, syaa};
    m_orderSort = dsuo;
    m_activitySort = dsua;
    m_orderLabel = obdc;
    m_activityLabel = abdc;
    m_pendingData = 1;
}

void CPageOrder::GetData(unsigned char *vfro, unsigned char *vplo, unsigned char *vrlo, unsigned char *vcao,
                         unsigned char *vcmo, unsigned char *vcoo, unsigned char *vclo, int *cfro, int *cplo,
                         int *crlo, int *ccao, int *ccmo, int *ccoo, int *cclo, int *sybl, int *syem, int *syap,
                         int *syaa, CString *dsuo, CString *dsua, CString *obdc, CString *abdc) const
{
    unsigned char *flags[] = {nullptr, vfro, vplo, vrlo, vcao, vcmo, vcoo, vclo};
    int *colours[] = {nullptr, cfro, cplo, crlo, ccao, ccmo, ccoo, cclo};
    for (int row = Free; row < StatusRows; ++row) {
        *flags[row] = static_cast<unsigned char>(m_shown[row]);
        *colours[row] = m_colours[row];
    }
    *sybl = m_symbols[BlockSymbol];
    *syem = m_symbols[EmergencySymbol];
    *syap = m_symbols[AppointmentSymbol];
    *syaa = m_symbols[BothSymbol];
    *dsuo = Decimal(m_orderSort);
    *dsua = Decimal(m_activitySort);
    *obdc = Decimal(m_orderLabel);
    *abdc = Decimal(m_activityLabel);
}

bool CPageOrder::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    FillLists();
    LayoutSymbolGrid();
    LayoutStatusGrid();
    ShowData();
    m_pendingData = 0;
    return true;
}

bool CPageOrder::OnSetActive()
{
    if (m_pendingData == 1) {
        ShowData();
        m_pendingData = 0;
    }
    return CPropertyPage::OnSetActive();
}

void CPageOrder::FillLists()
{
    m_orderSortList.Attach(GetDlgItemWidget(IDC_ORDER_SORT_ORDERS));
    m_activitySortList.Attach(GetDlgItemWidget(IDC_ORDER_SORT_ACTIVITIES));
    m_orderLabelList.Attach(GetDlgItemWidget(IDC_ORDER_LABEL_ORDERS));
    m_activityLabelList.Attach(GetDlgItemWidget(IDC_ORDER_LABEL_ACTIVITIES));
    for (const char *field : ActivitySortFields())
        m_activitySortList.AddString(field);
    for (const char *field : OrderSortFields())
        m_orderSortList.AddString(field);
    // The label lists are sorted: the stored value is the position in alphabetical order.
    for (const char *label : ActivityLabels())
        SortedComboBox::AddString(m_activityLabelList, label);
    for (const char *label : OrderLabels())
        SortedComboBox::AddString(m_orderLabelList, label);
}

void CPageOrder::LayoutSymbolGrid()
{
    m_symbolGrid.Attach(GetDlgItemWidget(IDC_ORDER_SYMBOL_GRID));
    m_symbolCells = GridCells::Lay(m_symbolGrid, 2, SymbolCount, kSymbolColTwips, kRowTwips);
    for (int symbol = 0; symbol < SymbolCount; ++symbol) {
        CIconComboBox &list = m_symbolLists[symbol];
        list.SubclassDlgItem(kSymbolListIds[symbol], this);
        list.MoveWindow(m_symbolCells.left + m_symbolCells.colWidth, m_symbolCells.top + symbol * m_symbolCells.rowHeight,
                        m_symbolCells.colWidth, m_symbolCells.rowHeight);
        for (int icon = IDI_SYMBOL_FIRST; icon <= IDI_SYMBOL_LAST; ++icon)
            list.AddIcon(icon);
    }
    m_symbolLists[BlockSymbol].SetCurSel(0);
    for (int symbol = 0; symbol < SymbolCount; ++symbol)
        SetCellText(m_symbolGrid, symbol, 0, AfxLoadString(kSymbolNames[symbol]));
}

void CPageOrder::LayoutStatusGrid()
{
    m_statusGrid.Attach(GetDlgItemWidget(IDC_ORDER_STATUS_GRID));
    m_statusCells = LayStatusGrid(*this, m_statusGrid, m_showBoxes, kShowBoxIds, kStatusNames, m_statusEvents);
}

void CPageOrder::ShowData()
{
    if (!IsWindow())
        return;
    for (int row = Free; row < StatusRows; ++row) {
        m_showBoxes[row].SetCheck(m_shown[row] ? 1 : 0);
        PaintCell(m_statusGrid, &m_statusEvents, row, 2, m_colours[row]);
    }
    // An index beyond a list's end selects nothing.
    for (int symbol = 0; symbol < SymbolCount; ++symbol)
        m_symbolLists[symbol].SetCurSel(m_symbols[symbol]);
    m_orderSortList.SetCurSel(m_orderSort);
    m_activitySortList.SetCurSel(m_activitySort);
    m_orderLabelList.SetCurSel(m_orderLabel);
    m_activityLabelList.SetCurSel(m_activityLabel);
}

void CPageOrder::OnShowClicked(StatusRow row)
{
    m_shown[row] = m_showBoxes[row].GetCheck() ? 1 : 0;
    SetModified();
}

void CPageOrder::OnCellChange()
{
    const long row = m_statusGrid.GetRow();
    if (m_statusGrid.GetCol() != 2 || !IsStatusRow(row))
        return;
    m_colourRow = static_cast<int>(row);
    if (CWnd *button = GetDlgItem(IDC_ORDER_COLOR)) {
        button->MoveWindow(m_statusCells.RightPart(m_colourRow, 2, 3, 4));
        button->ShowWindow(SW_SHOW);
    }
    m_colourButtonState = 2;
}

void CPageOrder::OnLeaveCell()
{
    if (!m_colourButtonState)
        return;
    if (CWnd *button = GetDlgItem(IDC_ORDER_COLOR))
        button->ShowWindow(SW_HIDE);
    m_colourButtonState = 0;
}

// The page counts as modified once the colour dialog was opened, confirmed or not.
void CPageOrder::OnColour()
{
    const long row = m_statusGrid.GetRow();
    if (!IsStatusRow(row))
        return;
    CColorDialog dialog(static_cast<COLORREF>(m_colours[row]), GetWidget());
    if (dialog.DoModal() == IDOK) {
        const int colour = StoredColour(dialog.GetColor());
        m_statusGrid.SetCellBackColor(colour);
        m_colours[row] = colour;
    }
    SetModified();
}
