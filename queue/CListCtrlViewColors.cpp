// The queue's colour column, the blinking Flash column and the removal of rows by key.
#include "queue/CListCtrlView.h"
#include "model/ViewMode.h"
#include "platform/afx/UiThreadCheck.h"

#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CResources.h"
#include "queue/CQueueRecordIndex.h"
#include "res/Resource.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr int kWhite = 0xFFFFFF;

bool IsColorValue(int value)
{
    return value >= 0 && value <= 0xFFFFFF;
}

COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

int StatusColor(const CUserSettings &settings, int status)
{
    switch (status) {
    case OrderStatusFree:
        return settings.cfro;
    case OrderStatusPlanned:
        return settings.cplo;
    case OrderStatusReleased:
        return settings.crlo;
    case OrderStatusCompleted:
        return settings.ccmo;
    case OrderStatusCosted:
        return settings.ccoo;
    case OrderStatusClosed:
        return settings.cclo;
    case OrderStatusCanceled:
        return settings.ccao;
    default:
        return kWhite;
    }
}

COleDateTimeSpan Minutes(int minutes)
{
    return COleDateTimeSpan(0, 0, minutes, 0);
}

QColor SwatchColour(int colorValue)
{
    return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

} // namespace

CListCtrlView::PlacementLookup::PlacementLookup(CListCtrlView &view) : m_view(view), m_previous(view.m_lookup)
{
    if (const CPlandoraDoc *doc = view.GetPlandoraDoc()) {
        m_index = std::make_unique<CQueueRecordIndex>(doc->m_queueOrders, doc->m_queueActivities);
        view.m_lookup = m_index.get();
    }
}

CListCtrlView::PlacementLookup::~PlacementLookup()
{
    m_view.m_lookup = m_previous;
}

void CListCtrlView::PlacementLookup::Appended(const CServiceOrder &order)
{
    if (m_index)
        m_index->Appended(order);
}

void CListCtrlView::PlacementLookup::Appended(const CServiceActivity &activity)
{
    if (m_index)
        m_index->Appended(activity);
}

const CServiceOrder *CListCtrlView::FindQueueOrder(const CString &orderNumber) const
{
    if (m_lookup)
        return m_lookup->FindOrder(orderNumber);
    const CPlandoraDoc *doc = GetPlandoraDoc();
    return doc ? CQueueRecordIndex::ScanOrder(doc->m_queueOrders, orderNumber) : nullptr;
}

const CServiceActivity *CListCtrlView::FindQueueActivity(const CString &orderNumber, int activityLine) const
{
    if (m_lookup)
        return m_lookup->FindActivity(orderNumber, activityLine);
    const CPlandoraDoc *doc = GetPlandoraDoc();
    return doc ? CQueueRecordIndex::ScanActivity(doc->m_queueActivities, orderNumber, activityLine) : nullptr;
}

// --- Colour ------------------------------------------------------------------------------

int CListCtrlView::GetRowColor(const CString &orderNumber, int activityLine)
{
    if (activityLine < 1)
        return GetRecordColor(FindQueueOrder(orderNumber));
    return GetRecordColor(FindQueueActivity(orderNumber, activityLine));
}

int CListCtrlView::GetRecordColor(const CServiceOrder *order)
{
    if (!order)
        return GetColorOf(0, InvalidDate(), InvalidDate(), InvalidDate(), InvalidDate(), nullptr);
    return GetColorOf(order->osta, order->pstm, order->pftm, order->estm, order->lftm, nullptr);
}

int CListCtrlView::GetRecordColor(const CServiceActivity *activity)
{
    if (!activity)
        return GetColorOf(0, InvalidDate(), InvalidDate(), InvalidDate(), InvalidDate(), nullptr);
    return GetColorOf(activity->asta, activity->activityPstm, activity->activityPftm, activity->estm, activity->lftm,
                      &activity->cstp);
}

int CListCtrlView::GetColorOf(int status, const COleDateTime &plannedStart, const COleDateTime &plannedFinish,
                              const COleDateTime &earliestStart, const COleDateTime &latestFinish,
                              const CString *serviceType)
{
    // No row shows another row's priority value.
    m_priorityValue = -1.0;
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return kWhite;
    const CUserSettings &settings = doc->m_settings;
    if (serviceType && settings.crla == 2) {
        const int color = doc->LookupSettingColor(*serviceType);
        if (IsColorValue(color))
            return color;
    }
    const bool priority = settings.crla == 1
                          && (status == OrderStatusFree || status == OrderStatusPlanned
                              || status == OrderStatusReleased);
    if (priority) {
        int color = -1;
        switch (settings.prsh) {
        case 10:
            color = doc->GetPriorityColor(plannedStart, &m_priorityValue);
            break;
        case 20:
            color = doc->GetPriorityColor(plannedFinish, &m_priorityValue);
            break;
        case 30:
            color = doc->GetPriorityColorBetween(latestFinish, plannedFinish, &m_priorityValue);
            break;
        default:
            color = doc->GetPriorityColorBetween(earliestStart, plannedStart, &m_priorityValue);
            break;
        }
        if (IsColorValue(color))
            return color;
    }
    return StatusColor(settings, status);
}

int CListCtrlView::MakeColorImage(const CString &orderNumber, int activityLine)
{
    return NextColorImage(GetRowColor(orderNumber, activityLine));
}

int CListCtrlView::NextColorImage(int color)
{
    // The swatch is a colour kept with its row and painted from one cached image per
    // colour; the image index counts the swatches made as the image list would.
    m_lastColor = color;
    return m_colorImageCount++;
}

CString CListCtrlView::ColorLabel() const
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || doc->m_settings.crla != 1)
        return AfxLoadString(IDS_BLANK);
    if (m_priorityValue >= 0.0)
        return FloatToString(static_cast<float>(m_priorityValue));
    return AfxLoadString(IDS_NOT_APPLICABLE);
}

void CListCtrlView::RecolorRows(ViewMode viewMode)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || !m_list.IsWindow())
        return;
    if (m_list.GetColumnCount() > 0)
        m_list.SetColumnTitle(0, ColorColumnTitle());
    m_colorImageCount = FixedImageCount;
    const CQueueRecordIndex index(doc->m_queueOrders, doc->m_queueActivities);
    m_lookup = &index;
    const bool activities = ShowsEngineerActivities(viewMode);
    const int count = m_list.GetItemCount();
    for (int row = 0; row < count; ++row) {
        const CString orderNumber = m_list.GetItemText(row, 2);
        const int activityLine = activities ? StringToInt(m_list.GetItemText(row, 3)) : 0;
        const int image = MakeColorImage(orderNumber, activityLine);
        m_list.SetItem(row, 0, ColorLabel(), image);
        m_list.SetItemSwatch(row, SwatchColour(m_lastColor));
    }
    m_lookup = nullptr;
    if (count > 0)
        m_list.RedrawItems(0, count - 1);
}

// --- Flashing ------------------------------------------------------------------------------

void CListCtrlView::UpdateFlashingRows(ViewMode viewMode)
{
    m_flashList.RemoveAll();
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || !m_list.IsWindow())
        return;
    const bool orders = viewMode == ViewMode::OrdersByEngineer;
    if (!orders && !ShowsEngineerActivities(viewMode))
        return;
    const CUserSettings &settings = doc->m_settings;
    const COleDateTime now = Now();
    const COleDateTime assignLimit = now + Minutes(settings.ftna);
    const COleDateTime interruptLimit = now + Minutes(settings.fint);
    // The interruption allowance counts whole hours only.
    const COleDateTimeSpan allowance(0, static_cast<int>(std::floor(doc->m_maxInterruption)), 0, 0);
    const CQueueRecordIndex index(doc->m_queueOrders, doc->m_queueActivities);
    m_lookup = &index;
    // Orders read from the database for this cycle (activity rows whose order is not in
    // the queue orders), by number: interrupted or not.
    std::unordered_map<std::string, bool> readOrders;
    auto isOrderInterrupted = [&](const CString &orderNumber) {
        if (const CServiceOrder *order = FindQueueOrder(orderNumber))
            return order->ityn != 0;
        const auto known = readOrders.find(orderNumber.Str());
        if (known != readOrders.end())
            return known->second;
        CServiceOrder probe;
        probe.orno = orderNumber;
        doc->m_dataAccess.GetOrder(probe); // a failure is logged; the probe is judged as it is
        return readOrders.emplace(orderNumber.Str(), probe.ityn != 0).first->second;
    };
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const CString orderNumber = m_list.GetItemText(row, 2);
        int image = 0;
        if (orders) {
            const CServiceOrder *order = FindQueueOrder(orderNumber);
            if (!order)
                continue;
            if ((order->osta == OrderStatusFree || order->osta == OrderStatusPlanned) && order->pstm.IsValid()) {
                if (order->pstm < assignLimit)
                    image = ImageDueSoon;
            } else if (order->ityn && order->pftm.IsValid()) {
                if (order->pftm + allowance < interruptLimit)
                    image = ImagePause;
            }
        } else {
            const int activityLine = StringToInt(m_list.GetItemText(row, 3));
            const CServiceActivity *activity = FindQueueActivity(orderNumber, activityLine);
            if (!activity)
                continue;
            if ((activity->asta == OrderStatusFree || activity->asta == OrderStatusPlanned)
                && activity->activityPstm.IsValid()) {
                if (activity->activityPstm < assignLimit)
                    image = ImageDueSoon;
            } else if (activity->asta == OrderStatusReleased && activity->activityPftm.IsValid()
                       && isOrderInterrupted(orderNumber)) {
                if (activity->activityPftm + allowance < interruptLimit)
                    image = ImagePause;
            }
        }
        if (image == 0)
            continue;
        m_list.SetItemImage(row, 1, image);
        m_flashList.Insert({row, image});
    }
    m_lookup = nullptr;
}

void CListCtrlView::ToggleFlashImages()
{
    const int count = m_list.GetItemCount();
    const bool off = m_flashPhase == 1;
    CQueueFlashItem item;
    for (int more = m_flashList.GetFirst(item); more; more = m_flashList.GetNext(item)) {
        // Rows removed since the flash list was made are passed over.
        if (item.row < 0 || item.row >= count)
            continue;
        m_list.SetItemImage(item.row, 1, off ? ImageBlank : item.image);
    }
    m_flashPhase = off ? 0 : 1;
}

void CListCtrlView::ResetFlashImages()
{
    const int count = m_list.GetItemCount();
    for (int row = 0; row < count; ++row)
        m_list.SetItemImage(row, 1, ImageBlank);
}

// --- Removal by key -------------------------------------------------------------------------

int CListCtrlView::RemoveOrderRow(CString orderNumber)
{
    AssertUiThread("queue");
    if (CurrentViewMode() != ViewMode::OrdersByEngineer || orderNumber.IsEmpty())
        return 0;
    // Column 2 holds the order number whatever the display order and the language.
    const int row = m_list.FindItemByKey({orderNumber});
    return row >= 0 && m_list.DeleteItem(row) ? 1 : 0;
}

int CListCtrlView::RemoveActivityRow(const CServiceActivity *activity)
{
    if (!activity || !ShowsEngineerActivities(CurrentViewMode()) || activity->orno.IsEmpty())
        return 0;
    const int row = m_list.FindItemByKey({activity->orno, IntToString(activity->acln)});
    return row >= 0 && m_list.DeleteItem(row) ? 1 : 0;
}
