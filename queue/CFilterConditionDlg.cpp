#include "queue/CFilterConditionDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/CFilterConditionCopyList.h"
#include "model/CFilterList.h"
#include "model/ViewMode.h"
#include "platform/grid/GridControl.h"
#include "platform/grid/GridDesign.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "queue/filters/FilterAttributes.h"
#include "queue/filters/FilterComparison.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <QComboBox>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kHeaderIds[] = {IDS_FILTER_HEADER_ATTRIBUTE, IDS_FILTER_HEADER_CONDITION, IDS_FILTER_HEADER_VALUE};

constexpr long kRowHeightTwips = 330;
constexpr long kColumnWidthsTwips[] = {350, 2050, 1500, 2710};
constexpr long kGridWidthTwips = 7000;
constexpr long kGridHeightTwips = 3500;
constexpr short kAlignLeft = 1; // left, centred vertically
constexpr int kPickerOffset = 3;
constexpr int kDropDownCells = 5;

int FilterViewOfMode(ViewMode viewMode)
{
    return ShowsActivities(viewMode) ? kFilterViewActivities : kFilterViewOrders;
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

} // namespace

CFilterConditionDlg::CFilterConditionDlg(CWnd *parent, CPlandoraDoc *document, ViewMode viewMode)
    : CDialog(IDD_FILTER_CONDITION, parent), m_document(document), m_viewMode(viewMode)
{
    m_filter.cflt = -1;
    m_filter.fltr = NewFilterName();
    m_filterView = FilterViewOfMode(viewMode);
    MapCommand(IDC_FILTER_REMOVE, &CFilterConditionDlg::OnRemove);
    MapCommand(IDC_FILTER_APPLY, &CFilterConditionDlg::OnApply);
}

CString CFilterConditionDlg::NewFilterName()
{
    return AfxLoadString(IDS_NEW_FILTER_NAME);
}

void CFilterConditionDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_FILTER_GRID, m_grid);
    DDX_Control(pDX, IDC_FILTER_ATTRIBUTE, m_attributeList);
    DDX_Control(pDX, IDC_FILTER_CONDITION, m_conditionList);
    DDX_Control(pDX, IDC_FILTER_VALUE, m_valueEdit);
    DDX_Control(pDX, IDC_FILTER_DATE, m_datePicker);
    DDX_Control(pDX, IDC_FILTER_TIME, m_timePicker);
}

void CFilterConditionDlg::OnDestroy()
{
    m_grid.SetEventSink(nullptr);
    for (CWnd *control : std::initializer_list<CWnd *>{&m_nameEdit, &m_grid, &m_attributeList, &m_conditionList,
                                                        &m_valueEdit, &m_datePicker, &m_timePicker})
        control->Detach();
    CDialog::OnDestroy();
}

bool CFilterConditionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_apply = 0;
    m_savedKey = 0;
    m_insertedKey = 0;
    m_filterView = FilterViewOfMode(m_viewMode);
    SetWindowText(AfxLoadString(IDS_FILTER_CONDITION_CAPTION));
    LayoutGrid();
    // Year first with digits only: short enough for half a value cell and read alike everywhere.
    m_datePicker.SetFormat("yyyy-MM-dd");
    m_timePicker.SetFormat("HH:mm:ss");
    m_datePicker.ShowWindow(SW_HIDE);
    m_timePicker.ShowWindow(SW_HIDE);
    FillAttributeList();
    m_nameEdit.SetWindowText(m_filter.fltr);
    m_nameEdit.SetLimitText(MaxNameLength);
    m_valueEdit.SetLimitText(kMaxConditionValueLength);
    m_loading = true;
    m_grid.SetRows(GridRows);
    for (int row = 1; row < GridRows; ++row)
        m_grid.SetRowHeight(row, kRowHeightTwips);
    if (m_mode == ModeEdit)
        LoadFilterRows();
    m_loading = false;
    m_grid.SetEventSink(this);
    MoveToCell(1, 1);
    m_nameEdit.SetFocus();
    return false;
}

void CFilterConditionDlg::LayoutGrid()
{
    QWidget *grid = m_grid.GetWidget();
    if (!grid)
        return;
    m_gridLeft = grid->x();
    m_gridTop = grid->y();
    m_width3500 = TwipsToPixels(3500);
    m_height700 = TwipsToPixels(700);
    m_grid.SetRowHeightMin(kRowHeightTwips);
    for (int col = 0; col < 4; ++col)
        m_grid.SetColWidth(col, kColumnWidthsTwips[col]);
    m_grid.SetColAlignment(3, kAlignLeft);
    if (GridModel *model = m_grid.GetControl() ? m_grid.GetControl()->Model() : nullptr) {
        for (int col = 1; col <= 3; ++col)
            model->SetText(0, col, ToQString(AfxLoadString(kHeaderIds[col - 1])));
    }
    m_grid.MoveWindow(m_gridLeft, m_gridTop, TwipsToPixels(kGridWidthTwips), TwipsToPixels(kGridHeightTwips));
}

void CFilterConditionDlg::FillAttributeList()
{
    m_attributeList.ResetContent();
    const bool activities = m_filterView == kFilterViewActivities;
    const int count = activities ? kActivityAttributeCount : kOrderAttributeCount;
    for (int index = 0; index < count; ++index) {
        CString caption;
        int type = 0;
        if (activities)
            GetActivityAttributeCaption(index, caption, type);
        else
            GetOrderAttributeCaption(index, caption, type);
        m_attributeList.AddString(caption);
    }
}

void CFilterConditionDlg::FillConditionList(int type)
{
    m_conditionList.ResetContent();
    for (int oper = 0; oper < GetConditionCount(type); ++oper)
        m_conditionList.AddString(GetConditionName(type, oper));
}

void CFilterConditionDlg::LoadFilterRows()
{
    m_conditions.RemoveAll();
    if (!m_document)
        return;
    m_document->m_dataAccess.LoadFilterConditions(m_filter, &m_conditions);
    int row = 1;
    for (POSITION pos = m_conditions.GetHeadPosition(); pos && row < GridRows; ++row) {
        const CFilterCondition &condition = m_conditions.GetNext(pos);
        CConditionRow texts;
        int type = -1;
        if (m_filterView == kFilterViewActivities)
            GetActivityAttributeCaption(condition.cfld, texts.attribute, type);
        else
            GetOrderAttributeCaption(condition.cfld, texts.attribute, type);
        texts.condition = GetConditionName(type, condition.oper);
        texts.value = condition.valu;
        SetGridRow(row, texts);
    }
    m_valueEdit.ShowWindow(SW_HIDE);
}

// --- Grid cells -----------------------------------------------------------------------------

CString CFilterConditionDlg::CellText(int row, int col) const
{
    return m_grid.GetTextMatrix(row, col);
}

void CFilterConditionDlg::SetGridRow(int row, const CConditionRow &texts)
{
    GridModel *model = m_grid.GetControl() ? m_grid.GetControl()->Model() : nullptr;
    if (!model)
        return;
    model->SetText(row, 1, ToQString(texts.attribute));
    model->SetText(row, 2, ToQString(texts.condition));
    model->SetText(row, 3, ToQString(texts.value));
}

std::vector<CConditionRow> CFilterConditionDlg::GetGridRows() const
{
    std::vector<CConditionRow> rows;
    for (int row = 1; row < m_grid.GetRows(); ++row)
        rows.push_back({CellText(row, 1), CellText(row, 2), CellText(row, 3)});
    return rows;
}

QRect CFilterConditionDlg::GetCellRect(int row, int col) const
{
    long leftTwips = 0;
    for (int before = 0; before < col; ++before)
        leftTwips += m_grid.GetColWidth(before);
    return QRect(m_gridLeft + TwipsToPixels(leftTwips), m_gridTop + TwipsToPixels(m_grid.GetRowPos(row)),
                 TwipsToPixels(m_grid.GetColWidth(col)), TwipsToPixels(m_grid.GetRowHeight(row)));
}

int CFilterConditionDlg::RowAttributeType(int row) const
{
    const CString caption = CellText(row, 1);
    if (caption.IsEmpty())
        return -1;
    const int count = m_filterView == kFilterViewActivities ? kActivityAttributeCount : kOrderAttributeCount;
    for (int index = 0; index < count; ++index) {
        CString text;
        int type = -1;
        if (m_filterView == kFilterViewActivities)
            GetActivityAttributeCaption(index, text, type);
        else
            GetOrderAttributeCaption(index, text, type);
        if (text == caption)
            return type;
    }
    return -1;
}

// Makes the cell current with its editor shown, also when it was current already.
void CFilterConditionDlg::MoveToCell(int row, int col)
{
    m_grid.SetRow(row);
    m_grid.SetCol(col);
    OnEnterCell();
}

// --- Editors over the current cell ---------------------------------------------------------

void CFilterConditionDlg::PlaceOver(CWnd &editor, const QRect &cell, int dropDownRows)
{
    editor.MoveWindow(cell.x(), cell.y(), cell.width(), cell.height());
    if (auto *combo = qobject_cast<QComboBox *>(editor.GetWidget()))
        combo->setMaxVisibleItems(dropDownRows);
    editor.ShowWindow(SW_SHOW);
}

void CFilterConditionDlg::HideEditors(bool pickersToo)
{
    m_attributeList.ShowWindow(SW_HIDE);
    m_conditionList.ShowWindow(SW_HIDE);
    m_valueEdit.ShowWindow(SW_HIDE);
    if (pickersToo) {
        m_datePicker.ShowWindow(SW_HIDE);
        m_timePicker.ShowWindow(SW_HIDE);
    }
}

void CFilterConditionDlg::OnEnterCell()
{
    if (m_loading)
        return;
    const int row = m_grid.GetRow();
    const int col = m_grid.GetCol();
    HideEditors(true);
    if (row < 1)
        return;
    if (col == 1)
        ShowAttributeEditor(row);
    else if (col == 2)
        ShowConditionEditor(row);
    else if (col == 3)
        ShowValueEditor(row);
}

// Leaving a cell takes the focus from its editor: the typed value goes into the cell.
void CFilterConditionDlg::OnLeaveCell()
{
    if (m_loading)
        return;
    CommitOpenEditor();
    HideEditors(false);
}

void CFilterConditionDlg::OnScroll()
{
    HideEditors(true);
}

void CFilterConditionDlg::ShowAttributeEditor(int row)
{
    const bool above = row > 1 && !CellText(row - 1, 1).IsEmpty() && !CellText(row - 1, 2).IsEmpty();
    if (row != 1 && !above)
        return;
    m_attributeList.SetCurSel(m_attributeList.FindStringExact(-1, CellText(row, 1)));
    PlaceOver(m_attributeList, GetCellRect(row, 1), kDropDownCells);
}

void CFilterConditionDlg::ShowConditionEditor(int row)
{
    if (row != 1 && CellText(row, 1).IsEmpty())
        return;
    m_valueType = RowAttributeType(row);
    FillConditionList(m_valueType);
    const CString text = CellText(row, 2);
    int at = m_conditionList.FindStringExact(-1, text);
    if (at < 0 && !text.IsEmpty())
        at = m_conditionList.AddString(text);
    m_conditionList.SetCurSel(at);
    PlaceOver(m_conditionList, GetCellRect(row, 2), kDropDownCells);
}

void CFilterConditionDlg::ShowValueEditor(int row)
{
    if (row != 1 && (CellText(row, 1).IsEmpty() || CellText(row, 2).IsEmpty()))
        return;
    m_valueType = RowAttributeType(row);
    const QRect cell = GetCellRect(row, 3);
    const CString text = CellText(row, 3);
    COleDateTime shown;
    // A date the pickers cannot show (written by hand or in a form no longer read) stays
    // as it is in the edit, where the planner sees it; OK refuses it until it is mended.
    // Only an empty cell starts from now.
    const bool pickers = m_valueType == FilterTypeDate && (text.IsEmpty() || ParseFilterDate(text, shown));
    if (!pickers) {
        m_valueEdit.SetLimitText(kMaxConditionValueLength);
        m_valueEdit.SetWindowText(text);
        PlaceOver(m_valueEdit, cell);
        return;
    }
    if (text.IsEmpty()) {
        shown = COleDateTime::GetCurrentTime();
        m_grid.SetText(FormatFilterDate(shown));
    }
    m_datePicker.SetTime(shown);
    m_timePicker.SetTime(shown);
    // Each picker takes half the cell, but never less than its whole text needs at the
    // dialog's font: a cut date would be read as another one.
    const int dateWidth = std::max(cell.width() / 2, m_datePicker.GetWidget()->sizeHint().width());
    const int timeWidth = std::max(cell.width() - dateWidth, m_timePicker.GetWidget()->sizeHint().width());
    m_datePicker.MoveWindow(cell.x() + kPickerOffset, cell.y() + kPickerOffset, dateWidth, cell.height());
    m_timePicker.MoveWindow(cell.x() + dateWidth + kPickerOffset, cell.y() + kPickerOffset, timeWidth,
                            cell.height());
    m_datePicker.ShowWindow(SW_SHOW);
    m_timePicker.ShowWindow(SW_SHOW);
}

CString CFilterConditionDlg::PickedDateText() const
{
    COleDateTime date;
    COleDateTime time;
    if (!m_datePicker.GetTime(date) || !m_timePicker.GetTime(time))
        return CString();
    return FormatFilterDate(
        COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond()));
}

bool CFilterConditionDlg::OnNotify(int id, int code)
{
    if (id == IDC_FILTER_ATTRIBUTE && (code == CBN_KILLFOCUS || code == CBN_SELCHANGE)) {
        OnAttributeKillFocus();
        return true;
    }
    if (id == IDC_FILTER_CONDITION && (code == CBN_KILLFOCUS || code == CBN_SELCHANGE)) {
        OnConditionChanged();
        return true;
    }
    if (id == IDC_FILTER_VALUE && code == EN_KILLFOCUS) {
        OnValueKillFocus();
        return true;
    }
    if ((id == IDC_FILTER_DATE || id == IDC_FILTER_TIME) && code == DTN_DATETIMECHANGE) {
        OnPickerChanged();
        return true;
    }
    return CDialog::OnNotify(id, code);
}

void CFilterConditionDlg::OnAttributeKillFocus()
{
    if (!m_attributeList.IsWindowVisible() || m_grid.GetCol() != 1)
        return;
    const int at = m_attributeList.GetCurSel();
    m_grid.SetText(at < 0 ? CString() : m_attributeList.GetLBText(at));
}

void CFilterConditionDlg::OnConditionChanged()
{
    if (!m_conditionList.IsWindowVisible() || m_grid.GetCol() != 2)
        return;
    const int at = m_conditionList.GetCurSel();
    m_grid.SetText(at < 0 ? CString() : m_conditionList.GetLBText(at));
}

void CFilterConditionDlg::OnValueKillFocus()
{
    if (!m_valueEdit.IsWindowVisible() || m_grid.GetCol() != 3)
        return;
    m_grid.SetText(m_valueEdit.GetWindowText());
    m_valueEdit.ShowWindow(SW_HIDE);
}

void CFilterConditionDlg::OnPickerChanged()
{
    if (!m_datePicker.IsWindowVisible() || m_grid.GetCol() != 3)
        return;
    m_grid.SetText(PickedDateText());
}

// The lists write their choice as it is made; only typed value text can still be waiting.
void CFilterConditionDlg::CommitOpenEditor()
{
    if (m_valueEdit.IsWindowVisible())
        OnValueKillFocus();
}

// --- Buttons -----------------------------------------------------------------------------------

void CFilterConditionDlg::OnRemove()
{
    CommitOpenEditor();
    const int row = m_grid.GetRowSel();
    if (row < 1 || row >= m_grid.GetRows())
        return;
    HideEditors(true);
    m_loading = true;
    m_grid.RemoveItem(row);
    m_grid.SetRows(m_grid.GetRows() + 1);
    m_grid.SetRowHeight(m_grid.GetRows() - 1, kRowHeightTwips);
    m_loading = false;
    if (row > 1) {
        m_grid.SetRow(row - 1);
        m_grid.SetRowSel(row - 1);
    }
}

void CFilterConditionDlg::OnApply()
{
    m_apply = 1;
    OnOK();
}

void CFilterConditionDlg::OnOK()
{
    CommitOpenEditor();
    m_conditions.RemoveAll();
    unsigned int messageId = 0;
    bool valueFocus = false;
    const int bad = ReadConditionRows(GetGridRows(), m_filterView, m_conditions, messageId, valueFocus);
    if (bad > 0) {
        ShowMessage(ConditionRowMessage(messageId), MessageKindWarning, MB_OK);
        MoveToCell(bad, 3);
        if (valueFocus && m_valueEdit.IsWindowVisible())
            m_valueEdit.SetFocus();
        return;
    }
    // Without a condition nothing is stored, not even the name: a filter never exists
    // without its conditions because of this dialog.
    if (m_conditions.IsEmpty()) {
        MoveToCell(1, 1);
        ShowMessageId(IDS_FILTER_NO_CONDITION, MessageKindWarning, MB_OK);
        return;
    }
    if (!StoreName(m_nameEdit.GetWindowText()))
        return;
    if (!StoreConditions())
        return;
    m_savedKey = m_filter.cflt;
    EndDialog(IDOK);
}

bool CFilterConditionDlg::StoreName(const CString &name)
{
    if (!m_document)
        return false;
    CDataAccess &access = m_document->m_dataAccess;
    const CString code = m_document->m_settings.seco;
    const bool inserted = m_mode == ModeNew && m_insertedKey == 0;
    if (inserted) {
        m_filter.fltr = name;
        const int result = access.InsertUpdateFilter(code, m_filterView, &m_filter, 1);
        if (result == -1)
            ShowMessageId(IDS_FILTER_NAME_EXISTS, MessageKindWarning, MB_OK);
        if (result != 0)
            return false;
        m_insertedKey = m_filter.cflt;
        return true;
    }
    if (name == m_filter.fltr)
        return true;
    // A rename: no other filter of the code and view may carry the name; the filter's own
    // stored name never counts against it. A name that cannot be looked up is not stored
    // and the dialog stays open, as after any failed database call (the database log holds
    // the failure); it is no name already taken.
    switch (CheckNameAgainstOthers(name)) {
    case NameCheck::Free:
        break;
    case NameCheck::Taken:
        ShowMessageId(IDS_FILTER_NAME_EXISTS, MessageKindWarning, MB_OK);
        return false;
    case NameCheck::NotRead:
        return false;
    }
    CFilter renamed = m_filter;
    renamed.fltr = name;
    if (access.InsertUpdateFilter(code, m_filterView, &renamed, 0) != 0)
        return false;
    m_filter = renamed;
    access.LoadFilters(m_document->m_settings, &m_document->m_filters, m_filterView);
    return true;
}

CFilterConditionDlg::NameCheck CFilterConditionDlg::CheckNameAgainstOthers(const CString &name)
{
    CFilterList stored;
    if (!m_document->m_dataAccess.LoadFilters(m_document->m_settings, &stored, m_filterView))
        return NameCheck::NotRead;
    const CString wanted = Trimmed(name);
    for (POSITION pos = stored.GetHeadPosition(); pos;) {
        const CFilter &other = stored.GetNext(pos);
        if (other.cflt != m_filter.cflt && Trimmed(other.fltr) == wanted)
            return NameCheck::Taken;
    }
    return NameCheck::Free;
}

bool CFilterConditionDlg::StoreConditions()
{
    if (m_document->m_dataAccess.UpdateFilterConditions(m_filter, CFilterConditionCopyList(m_conditions)))
        return true;
    // The storage replaces the conditions all or nothing: the old ones are still there.
    ShowMessageId(IDS_FILTER_CONDITIONS_NOT_SAVED, MessageKindWarning, MB_OK);
    return false;
}

void CFilterConditionDlg::OnCancel()
{
    // A filter this dialog inserted but never completed with its conditions goes again,
    // so no filter without conditions stays behind.
    if (m_document && m_insertedKey > 0 && m_savedKey == 0) {
        CFilter inserted;
        inserted.cflt = m_insertedKey;
        m_document->m_dataAccess.DeleteFilterAndConditions(inserted);
    }
    CDialog::OnCancel();
}
