#include "shell/CLatestDataRun.h"

#include "board/CChangeSequence.h"
#include "document/CChangedDataFilter.h"
#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "board/IQueueList.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::string ActivityKey(const CString &orderNumber, int activityLine)
{
    return orderNumber.Str() + '\x01' + std::to_string(activityLine);
}

std::string LineKey(const CServiceActivity &activity)
{
    return ActivityKey(activity.orno, activity.acln) + '\x01' + std::to_string(activity.asln);
}

// The listed items in the order of their first key: order numbers, or order number and
// activity line.
std::vector<std::string> ListedItems(const CChangeKeyList &keys, bool activities,
                                     std::unordered_set<std::string> &listed)
{
    std::vector<std::string> items;
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CChangeKey &key = keys.GetNext(pos);
        const std::string item = activities ? ActivityKey(key.orno, key.acln) : key.orno.Str();
        if (listed.insert(item).second)
            items.push_back(item);
    }
    return items;
}

// The activity as the object view's loader reads it: no assignment line at all.
CServiceActivity WithoutLine(CServiceActivity activity)
{
    activity.asln = 0;
    activity.emno.Empty();
    for (COleDateTime *date : {&activity.dltm, &activity.actm, &activity.rjtm, &activity.pstm, &activity.pftm,
                               &activity.astm, &activity.aftm, &activity.jctm, &activity.ltct})
        *date = COleDateTime();
    return activity;
}

} // namespace

CLatestDataRun::CLatestDataRun(CPlandoraDoc &doc, CGanttChart &chart, IQueueList *queue, ViewMode viewMode,
                               const CString &viewOrder)
    : m_doc(doc), m_chart(chart), m_queue(queue), m_viewMode(viewMode), m_viewOrder(viewOrder)
{
}

bool CLatestDataRun::IsQueueMode() const
{
    return m_queue && HasQueue(m_viewMode);
}

int CLatestDataRun::RemoveListedRows(IQueueList &queue, const CChangeKeyList &keys, bool activities,
                                     const RowRemoved &removed)
{
    std::unordered_set<std::string> listed;
    ListedItems(keys, activities, listed);
    int count = 0;
    for (int row = 0; row < queue.GetItemCount();) {
        const CString orderNumber = queue.GetItemText(row, IQueueList::kOrderNumberColumn);
        const int activityLine = activities ? StringToInt(queue.GetItemText(row, IQueueList::kActivityLineColumn)) : 0;
        if (!listed.count(activities ? ActivityKey(orderNumber, activityLine) : orderNumber.Str())) {
            ++row;
            continue;
        }
        // The next row moves into this index and is examined next.
        queue.DeleteRow(row);
        ++count;
        if (removed)
            removed(orderNumber, activityLine);
    }
    return count;
}

CLatestDataRun::Outcome CLatestDataRun::RunOrders(const COleDateTime &since, const CString &engineers)
{
    CDataAccess &access = m_doc.m_dataAccess;
    CChangeKeyList &keys = m_doc.m_changedOrderKeys;
    keys.RemoveAll();
    if (!access.GetOrderAuditList(&keys, since))
        return NotRead;
    if (keys.IsEmpty())
        return NothingChanged;

    std::unordered_set<std::string> listed;
    const std::vector<std::string> items = ListedItems(keys, false, listed);
    CServiceOrderList read;
    if (!access.GetLatestOrders(&read, keys, m_doc.m_settings, since, engineers))
        return NotRead;
    std::unordered_map<std::string, CServiceOrder> current;
    for (POSITION pos = read.GetHeadPosition(); pos;) {
        const CServiceOrder &order = read.GetNext(pos);
        if (listed.count(order.orno.Str()))
            current.emplace(order.orno.Str(), order);
    }
    // The reader leaves out what its selection does not take (an engineer without a row
    // of this board, for one); the order as it stands now decides instead. An order that
    // is not found any more stays off the board.
    std::unordered_set<std::string> reReadOnly;
    for (const std::string &number : items) {
        if (current.count(number))
            continue;
        CServiceOrder order;
        order.orno = CString(number.c_str());
        if (access.GetOrder(order)) {
            current.emplace(number, order);
            reReadOnly.insert(number);
        }
    }

    // The queue's selected items stay selected wherever their rows come back.
    std::unique_ptr<IQueueList::Guard> selection;
    if (IsQueueMode())
        selection = m_queue->KeepSelection();
    // The chart and the document's lists change through the board's one update routine; the
    // queue's rows are placed here, with the look-up that keeps the placement quick.
    CChangeSequence sequence(m_chart, m_doc, nullptr);
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    CChangeContext context;
    context.viewMode = m_viewMode;
    context.isChanged = [&listed](const CString &orno, int) { return listed.count(orno.Str()) != 0; };
    sequence.Show(entry, ChangeShown::ChangedItemsLeft, context);
    if (IsQueueMode())
        RemoveListedRows(*m_queue, keys, false);

    const CChangedDataFilter filter(m_doc.m_settings, m_viewMode, m_viewOrder, m_doc.m_settings.cfse);
    m_doc.m_changedOrders.RemoveAll();
    std::unique_ptr<IQueueList::Placements> lookup;
    if (IsQueueMode())
        lookup = m_queue->BeginPlacements();
    for (const std::string &number : items) {
        const auto found = current.find(number);
        if (found == current.end())
            continue;
        CServiceOrder &order = found->second;
        bool placed = false;
        if (IsQueueMode() && filter.IsQueueOrder(order)) {
            // A re-read alone lacks the descriptions that the queue's columns show.
            if (reReadOnly.count(number))
                access.LoadAssignedOrder(order);
            context.order = order;
            sequence.Show(entry, ChangeShown::ChangedItemQueued, context);
            lookup->Appended(m_doc.m_queueOrders.GetTail());
            const int row = m_queue->PlaceOrderRow(order);
            if (row >= 0)
                m_queue->RedrawRow(row);
            placed = true;
        }
        if (filter.IsChartOrder(order)) {
            context.changedOrders.AddOrder(order);
            placed = true;
        }
        if (placed)
            m_doc.m_changedOrders.AddOrder(order);
    }
    sequence.Show(entry, ChangeShown::ChangedItemsCharted, context);
    return Placed;
}

CLatestDataRun::Outcome CLatestDataRun::RunActivities(const COleDateTime &since, const CString &engineers)
{
    CDataAccess &access = m_doc.m_dataAccess;
    CChangeKeyList &keys = m_doc.m_changedActivityKeys;
    keys.RemoveAll();
    if (!access.GetActivityAuditList(&keys, since))
        return NotRead;
    if (keys.IsEmpty())
        return NothingChanged;

    std::unordered_set<std::string> listed;
    const std::vector<std::string> items = ListedItems(keys, true, listed);
    CServiceActivityList read;
    if (!access.GetLatestActivities(&read, keys, m_doc.m_settings, since, engineers))
        return NotRead;
    // Every line of each listed activity, once; an activity without line comes as one
    // record with line 0.
    std::unordered_map<std::string, std::vector<CServiceActivity>> lines;
    std::unordered_set<std::string> seenLines;
    for (POSITION pos = read.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = read.GetNext(pos);
        const std::string item = ActivityKey(activity.orno, activity.acln);
        if (!listed.count(item) || !seenLines.insert(LineKey(activity)).second)
            continue;
        lines[item].push_back(activity);
    }
    // What the placement reads of each order (centre, area, interruption), once per order;
    // in batches where the data layer has them, order by order for what they leave open.
    std::vector<CString> orderNumbers;
    for (const auto &[item, records] : lines)
        orderNumbers.push_back(records.front().orno);
    BatchedKeyAnswers::Answers<CServiceOrder> batched;
    access.GetOrders(orderNumbers, &batched);
    std::unordered_map<std::string, CChangedDataFilter::OrderFacts> orders;
    for (const CString &number : orderNumbers) {
        if (orders.count(number.Str()))
            continue;
        CServiceOrder order;
        order.orno = number;
        CChangedDataFilter::OrderFacts facts;
        bool found = false;
        const auto answer = batched.find(number.Str());
        if (answer == batched.end()) {
            found = access.GetOrder(order) != 0;
        } else if (answer->second) {
            order = *answer->second;
            found = true;
        }
        if (found) {
            facts.found = true;
            facts.cwoc = order.cwoc;
            facts.csar = order.csar;
            facts.ityn = order.ityn;
        }
        orders.emplace(number.Str(), facts);
    }

    std::unique_ptr<IQueueList::Guard> selection;
    if (IsQueueMode())
        selection = m_queue->KeepSelection();
    CChangeSequence sequence(m_chart, m_doc, nullptr);
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    CChangeContext context;
    context.viewMode = m_viewMode;
    context.isChanged = [&listed](const CString &orno, int acln) {
        return listed.count(ActivityKey(orno, acln)) != 0;
    };
    sequence.Show(entry, ChangeShown::ChangedItemsLeft, context);
    if (IsQueueMode())
        RemoveListedRows(*m_queue, keys, true);

    const CChangedDataFilter filter(m_doc.m_settings, m_viewMode, m_viewOrder, m_doc.m_settings.cfse);
    // The activities that go to the queue, as the queue shows them: the activity itself,
    // without a line. The reader lacks the descriptions and the preferred engineer that the
    // queue's columns show: they are read as the queue's load reads them, all at once.
    std::unordered_map<std::string, CServiceActivity> queued;
    if (IsQueueMode()) {
        std::vector<CServiceActivity *> toRead;
        for (const std::string &item : items) {
            const auto found = lines.find(item);
            if (found == lines.end())
                continue;
            const std::vector<CServiceActivity> &records = found->second;
            bool hasLines = false;
            for (const CServiceActivity &record : records)
                hasLines = hasLines || record.asln > 0;
            CServiceActivity activity = records.front();
            activity.ClearAssignmentLine();
            if (filter.IsQueueActivity(activity, orders[records.front().orno.Str()], hasLines))
                toRead.push_back(&queued.emplace(item, activity).first->second);
        }
        access.LoadActivities(toRead);
    }

    m_doc.m_changedActivities.RemoveAll();
    const bool objectView = m_viewMode == ViewMode::ActivitiesByObject;
    std::unique_ptr<IQueueList::Placements> lookup;
    if (IsQueueMode())
        lookup = m_queue->BeginPlacements();
    for (const std::string &item : items) {
        const auto found = lines.find(item);
        if (found == lines.end())
            continue;
        const std::vector<CServiceActivity> &records = found->second;
        const CChangedDataFilter::OrderFacts &facts = orders[records.front().orno.Str()];
        if (const auto queuedActivity = queued.find(item); queuedActivity != queued.end()) {
            CServiceActivity activity = queuedActivity->second;
            activity.ClearAssignmentLine();
            // Nor the time its line was last contacted, which the queue's load never reads.
            activity.ltct.SetStatus(COleDateTime::null);
            context.activity = activity;
            sequence.Show(entry, ChangeShown::ChangedItemQueued, context);
            lookup->Appended(m_doc.m_queueActivities.GetTail());
            const int row = m_queue->PlaceActivityRow(activity);
            if (row >= 0)
                m_queue->RedrawRow(row);
            m_doc.m_changedActivities.AddActivity(activity);
        }
        if (objectView) {
            const CServiceActivity objectActivity = WithoutLine(records.front());
            if (filter.IsChartActivity(objectActivity, facts)) {
                context.changedActivities.AddActivity(objectActivity);
                m_doc.m_changedActivities.AddActivity(objectActivity);
            }
            continue;
        }
        for (const CServiceActivity &record : records) {
            if (!filter.IsChartActivity(record, facts))
                continue;
            context.changedActivities.AddActivity(record);
            m_doc.m_changedActivities.AddActivity(record);
        }
    }
    sequence.Show(entry, ChangeShown::ChangedItemsCharted, context);
    return Placed;
}
