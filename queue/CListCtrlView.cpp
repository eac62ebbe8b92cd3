#include "queue/CListCtrlView.h"

#include "document/CPlandoraDoc.h"
#include "model/CTokenizer.h"
#include "model/ValueConversions.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"
#include "queue/CQueueRecordIndex.h"
#include "queue/IQueueFrame.h"
#include "res/Resource.h"

#include <QColor>

#include <cctype>

namespace {

// Title string ids of the colour column by colour basis (crla 0, 1, 2).

// Text colour of the queue's rows.
const QColor kQueueTextColour(0, 0, 255);

} // namespace

int CListCtrlView::s_currentSortColumn = -1;

CListCtrlView::CListCtrlView()
{
    s_currentSortColumn = -1;
}

CListCtrlView::~CListCtrlView() = default;

QWidget *CListCtrlView::CreateWidget(QWidget *parent)
{
    return new QWidget(parent);
}

// --- Frame and document ---------------------------------------------------------------

IQueueFrame *CListCtrlView::GetQueueFrame() const
{
    if (m_frame)
        return m_frame;
    return dynamic_cast<IQueueFrame *>(AfxGetMainWnd());
}

CPlandoraDoc *CListCtrlView::GetPlandoraDoc() const
{
    return dynamic_cast<CPlandoraDoc *>(GetDocument());
}

ViewMode CListCtrlView::CurrentViewMode() const
{
    const IQueueFrame *frame = GetQueueFrame();
    return frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer;
}

// The frame's busy count, one level per handler: a handler that runs inside a frame
// command (a fill after a view-mode command) never releases the command's level.
CListCtrlView::BusyScope::BusyScope(IQueueFrame *frame)
    : m_guard(dynamic_cast<IBusyFrame *>(frame) ? &dynamic_cast<IBusyFrame *>(frame)->GetBusyCount() : nullptr)
{
}

COleDateTime CListCtrlView::Now() const
{
    return m_clock ? m_clock() : COleDateTime::GetCurrentTime();
}

// --- Creation and size ------------------------------------------------------------------

void CListCtrlView::EnsureList()
{
    if (m_list.IsWindow())
        return;
    if (!IsWindow())
        Create(nullptr, 0, QRect(0, 0, 400, 200));
    m_list.Create(this, 0, GetClientRect());
    m_list.SetNotifyHandler([this](const CListNotify &notify) { OnListNotify(notify); });
    m_filterBanner.Create(GetWidget());
    if (const CFrameWnd *frame = GetParentFrame())
        m_list.SetSelectionActive(frame->GetActiveView() == this);
}

void CListCtrlView::OnActivateView(bool activate, CView *activateView, CView *deactiveView)
{
    CView::OnActivateView(activate, activateView, deactiveView);
    m_list.SetSelectionActive(activate);
}

void CListCtrlView::OnInitialUpdate()
{
    EnsureList();
    CView::OnInitialUpdate();
    // Full-row select, grid lines, movable headers and cell images are the report
    // list's own look.
    m_colorImages = CImageList();
    m_colorImages.Create(32, 15);
    for (int bitmap : {IDB_LIST_BLANK, IDB_LIST_CHECK, IDB_LIST_DUE_SOON, IDB_LIST_PAUSE})
        m_colorImages.Add(CImageList::LoadBitmap(bitmap));
    m_colorImageCount = FixedImageCount;
    m_list.SetImageList(&m_colorImages);
    m_list.SetTextColor(kQueueTextColour);
    m_initialised = 1;
    if (IQueueFrame *frame = GetQueueFrame())
        frame->ApplySettingsToFrame();
}

void CListCtrlView::AddExtendedStyle(int)
{
    // The report list always selects full rows, draws grid lines, lets the user move
    // header sections and shows cell images.
}

void CListCtrlView::OnSize(int width, int height)
{
    CView::OnSize(width, height);
    if (m_initialised && m_list.IsWindow())
        LayOut(width, height);
}

void CListCtrlView::LayOut(int width, int height)
{
    const int top = m_filterBanner.Place(width);
    m_list.MoveWindow(0, top, width, std::max(0, height - top));
}

void CListCtrlView::OnListNotify(const CListNotify &notify)
{
    switch (notify.code) {
    case LVN_COLUMNCLICK:
        OnColumnClick(notify.column, notify.button);
        break;
    default: // clicks, selection and drags: the queue's commands
        OnCommandNotify(notify);
        break;
    }
}

// --- Columns ------------------------------------------------------------------------------

CString CListCtrlView::ReadDurationUnit() const
{
    if (m_durationUnitSource)
        return m_durationUnitSource();
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || !doc->m_erpSession.IsConnected())
        return CString();
    CString parameters;
    doc->m_erpSession.GetParameterData(&parameters);
    CTokenizer tokens;
    tokens.SetDelimiters("\x01").SetSource(parameters);
    const auto first = tokens.NextToken();
    return first ? *first : CString();
}

CString CListCtrlView::ColorColumnTitle() const
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    switch (doc ? doc->m_settings.crla : 0) {
    case 0:
        return AfxLoadString(IDS_COLOR_TITLE_STATUS);
    case 1:
        return AfxLoadString(IDS_COLOR_TITLE_PRIORITY);
    case 2:
        return AfxLoadString(IDS_COLOR_TITLE_SERVICE_TYPE);
    default:
        return CString();
    }
}

void CListCtrlView::InsertColumns(const ColumnSpec *columns, int count)
{
    for (int column = 0; column < count; ++column)
        m_list.InsertColumn(column, AfxLoadString(columns[column].titleId), LVCFMT_LEFT, columns[column].width);
}

void CListCtrlView::SetupOrderColumns()
{
    static const ColumnSpec kColumns[OrderColumnCount] = {
            {0, 80},      {59292, 40},  {59145, 120}, {59146, 90},  {59502, 240}, {59497, 120}, {59150, 210},
            {59147, 200}, {59149, 80},  {59148, 180}, {59151, 80},  {59152, 100}, {59153, 130}, {59154, 80},
            {59155, 80},  {59156, 80},  {59157, 80},  {59158, 80},  {59160, 80},  {59431, 80},  {59159, 80},
            {59161, 100}, {59162, 100}, {59163, 130}, {59164, 130}, {59165, 130}, {59166, 130}, {59167, 80},
            {59168, 80},  {59169, 80},  {59170, 130}, {59171, 130}, {59172, 130}, {59173, 130}, {59174, 100},
            {59175, 100}, {59176, 100}, {59177, 180},
    };
    EnsureList();
    const CString unit = "(" + ReadDurationUnit() + ")";
    ClearList();
    m_activityColumns = false;
    InsertColumns(kColumns, OrderColumnCount);
    m_list.SetColumnTitle(0, ColorColumnTitle());
    m_list.SetColumnTitle(21, AfxLoadString(IDS_COLUMN_ORDER_DURATION) + unit);
    m_list.SetColumnTitle(22, AfxLoadString(IDS_COLUMN_TRAVEL_DURATION) + unit);
    FitDateColumns({12, 23, 24, 25, 26, 30, 31, 32, 33});
    m_list.SetKeyColumns({2});
    ApplyOrderColumnOrder();
}

void CListCtrlView::SetupActivityColumns()
{
    static const ColumnSpec kColumns[ActivityColumnCount] = {
            {0, 80},      {59292, 40},  {59178, 120}, {59179, 60},  {59181, 180}, {59180, 80},  {59182, 100},
            {59183, 80},  {59184, 80},  {59185, 90},  {59502, 240}, {59186, 240}, {59503, 240}, {59187, 80},
            {59498, 120}, {59188, 80},  {59189, 80},  {59190, 80},  {59191, 80},  {59192, 80},  {59193, 80},
            {59194, 80},  {59195, 60},  {59196, 60},  {59197, 60},  {59198, 100}, {59199, 80},  {59200, 130},
            {59201, 130}, {59202, 130}, {59203, 130}, {59204, 130}, {59205, 130}, {0, 210},     {59177, 180},
            {59147, 200}, {59149, 80},  {59148, 180}, {59151, 80},
    };
    EnsureList();
    const CString unit = "(" + ReadDurationUnit() + ")";
    ClearList();
    m_activityColumns = true;
    InsertColumns(kColumns, ActivityColumnCount);
    m_list.SetColumnTitle(0, ColorColumnTitle());
    m_list.SetColumnTitle(25, AfxLoadString(IDS_COLUMN_ACTIVITY_DURATION) + unit);
    m_list.SetColumnTitle(33, AfxLoadString(IDS_COLUMN_OBJECT) + " " + AfxLoadString(IDS_COLUMN_LOCATION));
    FitDateColumns({27, 28, 29, 30, 31, 32});
    m_list.SetKeyColumns({2, 3});
    ApplyActivityColumnOrder();
}

// Date cells show whole: their columns are at least as wide as a late date and time in
// the user's locale needs.
void CListCtrlView::FitDateColumns(std::initializer_list<int> columns)
{
    const int needed = m_list.CellWidth(OleDateTimeToDisplayString(COleDateTime(2026, 12, 28, 23, 58, 58)));
    for (int column : columns)
        if (m_list.GetColumnWidth(column) < needed)
            m_list.SetColumnWidth(column, needed);
}

void CListCtrlView::ClearList()
{
    EnsureList();
    m_list.DeleteAllItems();
    for (int count = m_list.GetColumnCount(); count > 0; --count)
        m_list.DeleteColumn(0);
    ResortBySettings();
    ShowActiveFilter();
}

unsigned CListCtrlView::GetSubItemMask(int columnMinusOne) const
{
    constexpr unsigned kText = 0x1;  // LVIF_TEXT
    constexpr unsigned kImage = 0x2; // LVIF_IMAGE
    const int column = columnMinusOne + 1;
    static const int kOrderImageColumns[] = {1, 17, 18, 20, 27, 28, 29};
    static const int kActivityImageColumns[] = {1, 26};
    if (m_activityColumns) {
        for (int imageColumn : kActivityImageColumns)
            if (column == imageColumn)
                return kText | kImage;
        return kText;
    }
    for (int imageColumn : kOrderImageColumns)
        if (column == imageColumn)
            return kText | kImage;
    return kText;
}

void CListCtrlView::RedrawRow(int row)
{
    m_list.RedrawRow(row);
}

// --- Column orders ---------------------------------------------------------------------------

std::vector<int> CListCtrlView::ParseColumnOrder(const CString &text, int count)
{
    std::vector<int> identity(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        identity[static_cast<std::size_t>(i)] = i;
    // A stored order is used only when it names every column once: a short, damaged or
    // foreign text would otherwise hide columns or point past the last one.
    if (text.GetLength() != 2 * count)
        return identity;
    std::vector<int> order;
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const CString piece = text.Mid(2 * i, 2);
        if (!std::isdigit(static_cast<unsigned char>(piece[0])) || !std::isdigit(static_cast<unsigned char>(piece[1])))
            return identity;
        const int column = StringToInt(piece);
        if (column >= count || seen[static_cast<std::size_t>(column)])
            return identity;
        seen[static_cast<std::size_t>(column)] = true;
        order.push_back(column);
    }
    return order;
}

CString CListCtrlView::FormatColumnOrder(const std::vector<int> &order)
{
    CString text;
    for (int column : order) {
        if (column < 10)
            text += "0";
        text += IntToString(column);
    }
    return text;
}

void CListCtrlView::ApplyOrderColumnOrder()
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    const CString stored = doc ? doc->m_settings.orpo : CString();
    m_list.SetColumnOrderArray(ParseColumnOrder(stored, m_list.GetColumnCount()));
}

void CListCtrlView::ApplyActivityColumnOrder()
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    const CString stored = doc ? doc->m_settings.acpo : CString();
    m_list.SetColumnOrderArray(ParseColumnOrder(stored, m_list.GetColumnCount()));
}

CString CListCtrlView::GetOrderColumnOrder() const
{
    return FormatColumnOrder(m_list.GetColumnOrderArray());
}

CString CListCtrlView::GetActivityColumnOrder() const
{
    return FormatColumnOrder(m_list.GetColumnOrderArray());
}

// --- Fills -------------------------------------------------------------------------------------

void CListCtrlView::FillOrders()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (doc) {
        const CQueueRecordIndex index(doc->m_queueOrders, doc->m_queueActivities);
        m_lookup = &index;
        {
            CListCtrlAppendBatch batch(m_list);
            bool inserted = false;
            int count = 0;
            for (POSITION pos = doc->m_queueOrders.GetHeadPosition(); pos;)
                inserted = InsertOrderRowCells(count++, doc->m_queueOrders.GetNext(pos)) >= 0 || inserted;
            if (inserted)
                SetInsertedRowWidths(false);
        }
        m_lookup = nullptr;
    }
    ResortBySettings();
    m_queueOnlyRefresh = 0;
    ShowActiveFilter();
}

void CListCtrlView::FillActivities()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (doc) {
        const CQueueRecordIndex index(doc->m_queueOrders, doc->m_queueActivities);
        m_lookup = &index;
        {
            CListCtrlAppendBatch batch(m_list);
            bool inserted = false;
            int count = 0;
            for (POSITION pos = doc->m_queueActivities.GetHeadPosition(); pos;)
                inserted = InsertActivityRowCells(count++, doc->m_queueActivities.GetNext(pos)) >= 0 || inserted;
            if (inserted)
                SetInsertedRowWidths(true);
        }
        m_lookup = nullptr;
    }
    ResortBySettings();
    m_queueOnlyRefresh = 0;
    ShowActiveFilter();
}
