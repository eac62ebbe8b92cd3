// The queue's saved-filter commands (new, edit, remove, undo, the cascading filters and
// More), the application of a filter to the rows, Refresh, and the showing of a row that
// Find found.

#include "queue/CListCtrlView.h"

#include "document/CPlandoraDoc.h"
#include "model/CFilterConditionList.h"
#include "model/CFilterList.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CListCtrlWidget.h"
#include "platform/ui/QtText.h"
#include "queue/CFilterConditionDlg.h"
#include "queue/CFilterListDlg.h"
#include "queue/CQueueRecordIndex.h"
#include "queue/IQueueFrame.h"
#include "queue/filters/FilterMatching.h"
#include "res/Resource.h"

#include <QAbstractItemView>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Saved filter i (from 0) is command ID_FIRST_CASCADING_FILTER + i; the menu shows the first
// fifteen. The ids up to the one before More also reach their filter, so that re-applying a
// filter chosen through More by its command id works as far as the ids go.
int CListCtrlView::MapFilterCommands()
{
    MapCommand(ID_REFRESH_QUEUE, &CListCtrlView::OnRefresh);
    MapCommand(ID_NEW_FILTER, &CListCtrlView::OnNewFilter);
    MapCommand(ID_EDIT_FILTER, &CListCtrlView::OnEditFilter);
    MapCommand(ID_REMOVE_FILTER, &CListCtrlView::OnRemoveFilter);
    MapCommand(ID_UNDO_FILTER, &CListCtrlView::OnUndoFilter);
    MapCommand(ID_MORE_FILTERS, &CListCtrlView::OnMoreFilters);
    MapCommandRange(ID_FIRST_CASCADING_FILTER, ID_LAST_CASCADING_FILTER, &CListCtrlView::OnCascadingFilter);
    return 1;
}

int CListCtrlView::FilterViewOfMode(ViewMode viewMode)
{
    switch (viewMode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration: return 1;
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByObject:
    case ViewMode::ActivitiesByOrder: return 2;
    default: return 0;
    }
}

int CListCtrlView::GetFilterView() const
{
    return FilterViewOfMode(CurrentViewMode());
}

void CListCtrlView::ReloadFilters()
{
    if (CPlandoraDoc *doc = GetPlandoraDoc())
        doc->m_dataAccess.LoadFilters(doc->m_settings, &doc->m_filters, GetFilterView());
}

// --- Commands ---------------------------------------------------------------------------------

void CListCtrlView::OnRefresh()
{
    m_queueOnlyRefresh = 1;
    if (IQueueFrame *frame = GetQueueFrame())
        frame->RunFrameCommand(ID_RELOAD_ALL_DATA);
}

void CListCtrlView::OnNewFilter()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    // The frame's timers wait while the dialogs run and the rows change.
    CBusyGuard busy(GetBusyCount());
    CFilterConditionDlg dialog(this, doc, CurrentViewMode());
    dialog.m_mode = CFilterConditionDlg::ModeNew;
    dialog.m_filter.cflt = -1;
    dialog.m_filter.fltr = CFilterConditionDlg::NewFilterName();
    dialog.DoModal();
    ReloadFilters();
    // Only the filter the dialog saved is applied: after Cancel or a refused row nothing is.
    if (dialog.m_apply && dialog.GetSavedKey() > 0)
        ApplyFilterByKey(dialog.GetSavedKey());
}

void CListCtrlView::OnEditFilter()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    CBusyGuard busy(GetBusyCount());
    CFilterListDlg list(this, doc, GetFilterView());
    list.m_mode = CFilterListDlg::ModeEdit;
    list.DoModal();
    CFilter filter;
    if (list.m_chosen < 0 || !doc->m_filters.GetAt(list.m_chosen, filter))
        return;
    CFilterConditionDlg dialog(this, doc, CurrentViewMode());
    dialog.m_mode = CFilterConditionDlg::ModeEdit;
    dialog.m_filter = filter;
    dialog.DoModal();
    ReloadFilters();
    if (dialog.m_apply && dialog.GetSavedKey() > 0)
        ApplyFilterByKey(dialog.GetSavedKey());
}

void CListCtrlView::OnRemoveFilter()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    CBusyGuard busy(GetBusyCount());
    CFilterListDlg list(this, doc, GetFilterView());
    list.m_mode = CFilterListDlg::ModeRemove;
    list.DoModal();
    if (list.m_chosen >= 0 || list.m_deleted)
        ReloadFilters();
}

void CListCtrlView::OnUndoFilter()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    CBusyGuard busy(GetBusyCount());
    doc->m_activeFilter = -1;
    // Every row again, in the document's order: the rows set aside by the filter come
    // back as they are; when some record has no row the list is built anew.
    const bool orders = GetFilterView() == 1;
    bool shown = false;
    if (orders) {
        std::vector<const CServiceOrder *> records;
        records.reserve(doc->m_queueOrders.GetCount());
        for (POSITION pos = doc->m_queueOrders.GetHeadPosition(); pos;)
            records.push_back(&doc->m_queueOrders.GetNext(pos));
        shown = ShowRowsOf(records);
    } else {
        std::vector<const CServiceActivity *> records;
        records.reserve(doc->m_queueActivities.GetCount());
        for (POSITION pos = doc->m_queueActivities.GetHeadPosition(); pos;)
            records.push_back(&doc->m_queueActivities.GetNext(pos));
        shown = ShowRowsOf(records);
    }
    if (shown) {
        ResortBySettings();
        m_queueOnlyRefresh = 0;
        ShowActiveFilter();
        return;
    }
    m_list.DeleteAllItems();
    if (orders)
        FillOrders();
    else
        FillActivities();
}

void CListCtrlView::OnMoreFilters()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    CBusyGuard busy(GetBusyCount());
    CFilterListDlg list(this, doc, GetFilterView());
    list.m_mode = CFilterListDlg::ModeApply;
    list.DoModal();
    if (list.m_chosen >= 0)
        OnCascadingFilter(ID_FIRST_CASCADING_FILTER + list.m_chosen);
}

void CListCtrlView::OnCascadingFilter(int id)
{
    ApplyFilterAt(id - ID_FIRST_CASCADING_FILTER);
}

// --- Applying a filter ------------------------------------------------------------------------

void CListCtrlView::ApplyFilterAt(int index)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || index < 0 || index >= static_cast<int>(doc->m_filters.GetCount()))
        return;
    const int view = GetFilterView();
    if (view == 0)
        return;
    doc->m_activeFilter = index;
    if (view == 1)
        ApplyOrderFilter(index);
    else
        ApplyActivityFilter(index);
    ShowActiveFilter();
}

void CListCtrlView::ShowActiveFilter()
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    CFilter filter;
    const bool active = doc && doc->m_activeFilter >= 0 && doc->m_filters.GetAt(doc->m_activeFilter, filter);
    CString name = active ? filter.fltr : CString();
    m_filterBanner.Show(name.Trim());
    if (m_initialised && IsWindow())
        LayOut(GetWidget()->width(), GetWidget()->height());
}

void CListCtrlView::ApplyFilterByKey(int key)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    int index = 0;
    for (POSITION pos = doc->m_filters.GetHeadPosition(); pos; ++index) {
        if (doc->m_filters.GetNext(pos).cflt == key) {
            ApplyFilterAt(index);
            return;
        }
    }
}

void CListCtrlView::ApplyOrderFilter(int index)
{
    ApplyRecordFilter(index, &CPlandoraDoc::m_queueOrders, &CListCtrlView::InsertOrderRowCells);
}

void CListCtrlView::ApplyActivityFilter(int index)
{
    ApplyRecordFilter(index, &CPlandoraDoc::m_queueActivities, &CListCtrlView::InsertActivityRowCells);
}

template<typename List, typename Record>
void CListCtrlView::ApplyRecordFilter(int index, List CPlandoraDoc::*records,
                                      int (CListCtrlView::*insertRow)(int, const Record &))
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CFilter filter;
    if (!doc || !doc->m_filters.GetAt(index, filter))
        return;
    CBusyGuard busy(GetBusyCount());
    CFilterConditionList conditions;
    doc->m_dataAccess.LoadFilterConditions(filter, &conditions);
    CPreparedFilter prepared(conditions);
    std::vector<const Record *> passing;
    const List &queue = doc->*records;
    for (POSITION pos = queue.GetHeadPosition(); pos;) {
        const Record &record = queue.GetNext(pos);
        if (prepared.Matches(record))
            passing.push_back(&record);
    }
    if (!ShowRowsOf(passing)) {
        m_list.DeleteAllItems();
        const CQueueRecordIndex lookup(doc->m_queueOrders, doc->m_queueActivities);
        m_lookup = &lookup;
        {
            CListCtrlAppendBatch batch(m_list);
            bool inserted = false;
            int row = 0;
            for (const Record *record : passing)
                inserted = (this->*insertRow)(row++, *record) >= 0 || inserted;
            if (inserted)
                SetInsertedRowWidths(std::is_same_v<Record, CServiceActivity>);
        }
        m_lookup = nullptr;
    }
    ResortBySettings();
    m_queueOnlyRefresh = 0;
}

namespace {

int ActivityLineOf(const CServiceOrder &)
{
    return 0;
}

int ActivityLineOf(const CServiceActivity &activity)
{
    return activity.acln;
}

std::size_t RecordCount(const CPlandoraDoc &doc, const CServiceOrder *)
{
    return static_cast<std::size_t>(doc.m_queueOrders.GetCount());
}

std::size_t RecordCount(const CPlandoraDoc &doc, const CServiceActivity *)
{
    return static_cast<std::size_t>(doc.m_queueActivities.GetCount());
}

std::string RowKeyOf(const CServiceOrder &order)
{
    return CListCtrlModel::JoinKeyUtf8({order.orno.GetString()});
}

std::string RowKeyOf(const CServiceActivity &activity)
{
    const CString line = IntToString(activity.acln);
    return CListCtrlModel::JoinKeyUtf8({activity.orno.GetString(), line.GetString()});
}

} // namespace

bool CListCtrlView::ShowRowsOf(const std::vector<const CServiceOrder *> &shown)
{
    return ShowRecordRows(shown);
}

bool CListCtrlView::ShowRowsOf(const std::vector<const CServiceActivity *> &shown)
{
    return ShowRecordRows(shown);
}

template<typename Record>
bool CListCtrlView::ShowRecordRows(const std::vector<const Record *> &shown)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    const CListCtrlModel *model = m_list.GetModel();
    if (!doc || !model)
        return false;
    std::vector<std::string> keys;
    keys.reserve(shown.size());
    for (const Record *record : shown)
        keys.push_back(RowKeyOf(*record));
    CListCtrlAppendBatch batch(m_list);
    if (!m_list.ShowItemsByKey(keys))
        return false;
    // Every record of the list shown (Undo Filter): ShowItemsByKey took each key once, so
    // each record is the one a look-up of its key finds and gives its colour directly. A
    // part of the list is looked up as an insert does, since a record left out may share
    // the key of one shown.
    const bool everyRecord = shown.size() == RecordCount(*doc, static_cast<const Record *>(nullptr));
    // Only the priority basis gives each row a label of its own.
    const bool labelPerRow = doc->m_settings.crla == 1;
    const QString commonLabel = labelPerRow ? QString() : ToQString(ColorLabel());
    const QString noText = ToQString(CString());
    const CQueueRecordIndex lookup(doc->m_queueOrders, doc->m_queueActivities);
    m_lookup = &lookup;
    // What an insert gives a row: its colour swatch and label as of now, column 1 without
    // the flash image, and the texts of its record (set again only when they changed).
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Record &record = *shown[i];
        const int row = static_cast<int>(i);
        if (model->GetRowData(row) != static_cast<std::uintptr_t>(RowFingerprint(record)))
            SetRecordCells(row, record);
        const int image = everyRecord ? NextColorImage(GetRecordColor(&record))
                                      : MakeColorImage(record.orno, ActivityLineOf(record));
        SetRowStartCells(row, image, labelPerRow ? ToQString(ColorLabel()) : commonLabel, noText);
    }
    m_lookup = nullptr;
    return true;
}

// --- Find --------------------------------------------------------------------------------------

void CListCtrlView::ShowFoundRow(int row)
{
    const int count = m_list.GetItemCount();
    if (row < 0 || row >= count)
        return;
    if (row > 0) {
        if (CListCtrlWidget *table = m_list.GetListWidget())
            table->scrollTo(table->model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
    }
    m_list.RedrawItems(row, count - 1);
    m_list.UpdateWindow();
    m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}
