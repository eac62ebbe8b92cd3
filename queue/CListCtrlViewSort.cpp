// Sorting the queue: by a header click and by the sort field and direction of the settings.
#include "queue/CListCtrlView.h"

#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CSortClass.h"
#include "queue/IQueueFrame.h"
#include "queue/filters/FilterMatching.h"
#include "model/CFilterConditionList.h"
#include "model/CFilterList.h"

#include <algorithm>
#include <iterator>

namespace {

struct CompareTypeTable
{
    int type;
    std::initializer_list<int> columns;
};

const CompareTypeTable kOrderCompareTypes[] = {
        {CompareDecimal, {0, 21, 22}},
        {CompareDateTime, {12, 23, 24, 25, 26, 30, 31, 32, 33}},
        {CompareText, {7, 8, 10, 13, 17, 18, 19, 20, 27, 28, 29, 37}},
        {CompareCode, {2, 3, 4, 5, 9, 11, 14, 15, 16, 34, 35, 36}},
};

const CompareTypeTable kActivityCompareTypes[] = {
        {CompareInteger, {3, 13, 17, 18, 19}},
        {CompareDecimal, {0, 25}},
        {CompareDateTime, {27, 28, 29, 30, 31, 32}},
        {CompareText, {4, 5, 10, 12, 22, 23, 24, 26, 34, 35, 36, 38}},
        {CompareCode, {2, 6, 7, 8, 9, 11, 14, 15, 16, 20, 21, 33, 37}},
};

template<std::size_t N>
int LookUp(const CompareTypeTable (&table)[N], int column)
{
    for (const CompareTypeTable &entry : table)
        if (std::find(entry.columns.begin(), entry.columns.end(), column) != entry.columns.end())
            return entry.type;
    return column; // a column without a type of its own passes its index
}

constexpr int kOrderStatusColumn = 13;
constexpr int kActivityStatusColumn = 5;
constexpr int kServiceTypeColumn = 7;
constexpr int kOrderNumberColumn = 2;
constexpr int kActivityLineColumn = 3;
constexpr int kOrderPlannedStartColumn = 23;
constexpr int kActivityPlannedStartColumn = 27;

} // namespace

int CListCtrlView::GetCompareType(int column) const
{
    const ViewMode mode = CurrentViewMode();
    if (mode == ViewMode::OrdersByEngineer)
        return LookUp(kOrderCompareTypes, column);
    if (ShowsEngineerActivities(mode))
        return LookUp(kActivityCompareTypes, column);
    return column;
}

// Rows that the sort column finds equal go by planned start (the order in which the queue's
// items are read), then by order number and activity line: one order for every way a row
// comes into a sorted queue, fills and single rows alike.
std::vector<CSortClass::Tie> CListCtrlView::SortTies() const
{
    if (m_activityColumns)
        return {{kActivityPlannedStartColumn, true, CompareDateTime},
                {kOrderNumberColumn, true, CompareCode},
                {kActivityLineColumn, true, CompareInteger}};
    return {{kOrderPlannedStartColumn, true, CompareDateTime}, {kOrderNumberColumn, true, CompareCode}};
}

void CListCtrlView::SortRows(int column, bool ascending, int compareType)
{
    if (!m_list.IsWindow() || column < 0 || column >= m_list.GetColumnCount())
        return;
    CSortClass sort(&m_list, column);
    sort.SetTies(SortTies());
    sort.Sort(ascending, static_cast<ListCompareType>(compareType));
    m_sortedColumn = column;
}

int CListCtrlView::PlaceRow(int row)
{
    // Only a sort column places a row; without one the row stays where it was inserted.
    const bool sorted = m_sortedColumn >= 0 && m_sortedColumn < m_list.GetColumnCount();
    if (!m_list.IsWindow() || row < 0 || !sorted)
        return row;
    CSortClass sort(&m_list, m_sortedColumn);
    sort.SetTies(SortTies());
    return sort.Place(row, m_sortAscending != 0, static_cast<ListCompareType>(m_sortCompareType));
}

int CListCtrlView::InsertIndex(int index) const
{
    const int count = m_list.GetItemCount();
    return index >= 0 && index <= count ? index : count;
}

int CListCtrlView::PlaceOrderRow(const CServiceOrder &order, int index)
{
    return PlaceChangedRow(InsertOrderRow(InsertIndex(index), order), &order, nullptr);
}

int CListCtrlView::PlaceActivityRow(const CServiceActivity &activity, int index)
{
    return PlaceChangedRow(InsertActivityRow(InsertIndex(index), activity), nullptr, &activity);
}

void CListCtrlView::OnColumnClick(int column, int button)
{
    IQueueFrame *frame = GetQueueFrame();
    BusyScope busy(frame);
    ResetFlashImages();
    const CPlandoraDoc *doc = GetPlandoraDoc();
    const ViewMode mode = CurrentViewMode();
    if (button == 0 && column >= 0) {
        const int previous = s_currentSortColumn;
        const bool activities = ShowsEngineerActivities(mode);
        const int statusColumn = activities ? kActivityStatusColumn : kOrderStatusColumn;
        int sortColumn = column;
        int compareType = CompareDecimal;
        if (column == 0) {
            // The colour column sorts by what the colours show.
            const int basis = doc ? doc->m_settings.crla : 0;
            if (basis == 0 || basis == 1 || basis == 2)
                m_sortAscending = m_sortAscending ? 0 : 1;
            if (basis == 0 || (basis == 2 && !activities)) {
                sortColumn = statusColumn;
                compareType = CompareStatus;
            } else if (basis == 2) {
                sortColumn = kServiceTypeColumn;
                compareType = CompareCode;
            }
        } else {
            m_sortAscending = column == previous ? (m_sortAscending ? 0 : 1) : 1;
            compareType = column == statusColumn ? CompareStatus : GetCompareType(column);
        }
        m_sortCompareType = compareType;
        SortRows(sortColumn, m_sortAscending != 0, compareType);
        s_currentSortColumn = sortColumn;
    }
    if (doc && doc->m_settings.flyn && frame && frame->IsQueueFlashingActive())
        UpdateFlashingRows(mode);
}

void CListCtrlView::ResortBySettings()
{
    BusyScope busy(GetQueueFrame());
    const CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return;
    const ViewMode mode = CurrentViewMode();
    const int field = StringToInt(mode == ViewMode::OrdersByEngineer ? doc->m_settings.dsuo : doc->m_settings.dsua);
    if (doc->m_settings.dspr == 0) {
        // The rows stand in the order of the document's list: no column is the sort's.
        m_sortedColumn = -1;
        if (m_list.IsWindow())
            m_list.SetSortIndicator(-1, true);
        return;
    }
    m_sortAscending = doc->m_settings.dspr == 1 ? 1 : 0;
    const int column = field + 2;
    // A column chosen by a header click stays the sort column across refills until the
    // settings' field changes; without one (none yet, or a queue made since took it back)
    // the settings' column sorts.
    if (column != m_lastSortColumn || s_currentSortColumn < 0) {
        s_currentSortColumn = column;
        m_lastSortColumn = column;
    }
    m_sortCompareType = GetCompareType(s_currentSortColumn);
    SortRows(s_currentSortColumn, m_sortAscending != 0, m_sortCompareType);
}

bool CListCtrlView::PassesAppliedFilter(const CServiceOrder *order, const CServiceActivity *activity)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CFilter filter;
    if (!doc || doc->m_activeFilter < 0 || !doc->m_filters.GetAt(doc->m_activeFilter, filter))
        return true;
    CFilterConditionList conditions;
    doc->m_dataAccess.LoadFilterConditions(filter, &conditions);
    return order ? MatchesOrderFilter(conditions, *order) : MatchesActivityFilter(conditions, *activity);
}

int CListCtrlView::PlaceChangedRow(int row, const CServiceOrder *order, const CServiceActivity *activity)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return row;
    if (!PassesAppliedFilter(order, activity)) {
        m_list.DeleteItem(row);
        return -1;
    }
    return PlaceRow(row);
}
