// The one update of the screen after a done change: from what the change did to its item,
// the document's list, the chart's bar and the queue's row together.

#include "board/CChangeSequence.h"

#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "model/ValueConversions.h"

#include <algorithm>

namespace {

bool IsSameLine(const CServiceActivity &a, const CServiceActivity &b)
{
    return a.orno == b.orno && a.acln == b.acln && a.asln == b.asln;
}

int LineOf(const CServiceOrder &) { return 0; }
int LineOf(const CServiceActivity &activity) { return activity.acln; }

// A bar drawn on a given row stands at the activity's planned times; this copy makes them
// the assignment line's own, where the line has both.
CServiceActivity AtLineTimes(CServiceActivity activity)
{
    if (activity.pstm.IsValid() && activity.pftm.IsValid()) {
        activity.activityPstm = activity.pstm;
        activity.activityPftm = activity.pftm;
    }
    return activity;
}

} // namespace

void CChangeSequence::Show(const CChangeEntry &entry, ChangeShown change, CChangeContext &context)
{
    switch (change) {
    case ChangeShown::StoredAnew:
        ShowStoredAnew(entry, context);
        return;
    case ChangeShown::BarTakesRecord: {
        const int bar = FindItemBar(entry, context);
        if (bar >= 0)
            ReplaceBar(entry.kind, bar, context);
        return;
    }
    case ChangeShown::ListTakesRecord:
        ReplaceInChartList(entry, false, context);
        return;
    case ChangeShown::ListTakesRecordByKey:
        ReplaceInChartList(entry, true, context);
        return;
    case ChangeShown::BarAdded:
        ReplaceOrAddInChartList(entry.kind, context, false, ListMatch::Exact);
        PlaceOnRow(entry, context);
        return;
    case ChangeShown::CopyBarAdded:
        ReplaceOrAddInChartList(entry.kind, context, false, ListMatch::Exact);
        PlaceOnRow(entry, context, BarTimes::Line);
        return;
    case ChangeShown::LeftQueue:
        TakeOffQueue(entry.kind, context);
        return;
    case ChangeShown::MovedToQueue:
        MoveToQueue(entry, context);
        return;
    case ChangeShown::LeftChart:
        TakeOffChart(entry, context);
        return;
    case ChangeShown::QueueRowPlacedAgain:
        ReplaceInQueue(entry.kind, true, context);
        return;
    case ChangeShown::QueueRowOnlyPlacedAgain:
        ShowQueueRow(entry.kind, true, context);
        return;
    case ChangeShown::BarAddedUnlessCharted:
        AddToChart(entry, false, context);
        return;
    case ChangeShown::BarAddedEvenIfCharted:
        AddToChart(entry, true, context);
        return;
    case ChangeShown::BarAddedOverSetAside:
        ReplaceOrAddInChartList(entry.kind, context, true, ListMatch::ByKey);
        PlaceOnRow(entry, context);
        return;
    case ChangeShown::TwinTakesRecord:
        ReplaceTwinBar(context);
        return;
    case ChangeShown::AllBarsMovedToQueue: {
        std::vector<int> bars{FindItemBar(entry, context)};
        m_chart.FindBarByOrder(context.order);
        bars.insert(bars.end(), m_chart.m_twinBars.begin(), m_chart.m_twinBars.end());
        RemoveBars(bars);
        context.bar = -1;
        MoveToQueue(entry, context);
        return;
    }
    case ChangeShown::EngineerLeftOrder:
        TakeEngineerOffOrder(entry, context);
        return;
    case ChangeShown::BarFollowsEngineer:
        FollowEngineer(context);
        return;
    case ChangeShown::LineBarsReleased:
        ShowReleasedLine(context.activity, FindItemBar(entry, context));
        return;
    case ChangeShown::OrderBarsReleased:
        ShowReleasedOrder(FindItemBar(entry, context), context.oldRow, context.activity, context.to);
        return;
    case ChangeShown::OrderBarsShowListed:
        ShowOrderBarsAsListed(FindItemBar(entry, context), context.activity.orno, true);
        return;
    case ChangeShown::BarRedrawnOnRow:
        RedrawOnRow(entry, context);
        return;
    case ChangeShown::StoredLinesShown:
        m_chart.ShowStoredLines(!context.activity.orno.IsEmpty() ? context.activity.orno : context.order.orno);
        return;
    case ChangeShown::QueueItemCharted:
        ChartQueueItem(entry.kind, context);
        return;
    case ChangeShown::ChangedItemsLeft:
        RemoveChangedItems(entry.kind, context);
        return;
    case ChangeShown::ChangedItemQueued:
        if (entry.kind == ChangeItemKind::Order)
            m_doc.m_queueOrders.AddOrder(context.order);
        else if (entry.kind == ChangeItemKind::Activity)
            m_doc.m_queueActivities.AddActivity(context.activity);
        return;
    case ChangeShown::ChangedItemsCharted:
        if (entry.kind == ChangeItemKind::Order)
            m_chart.AddChangedOrderBars(context.changedOrders, context.viewMode);
        else if (entry.kind == ChangeItemKind::Activity)
            m_chart.AddChangedActivityBars(context.changedActivities, context.viewMode);
        return;
    }
}

void CChangeSequence::ShowStoredAnew(const CChangeEntry &entry, CChangeContext &context)
{
    if (!CameFromBar(context)) {
        ReplaceInQueue(entry.kind, false, context);
        return;
    }
    const int bar = FindItemBar(entry, context);
    if (entry.barsKeepPlace) {
        if (bar >= 0 && entry.kind == ChangeItemKind::Order)
            m_chart.UpdateOrderBarStyle(bar, context.order);
        return;
    }
    ReplaceInChartList(entry, false, context);
    if (bar >= 0)
        ReplaceBar(entry.kind, bar, context);
    // The order's read-backs may have written any line of it. A change run shows the lines
    // as stored once everything is written, at its end; a change shown on its own shows them
    // now.
    if (!m_keys && entry.kind == ChangeItemKind::Activity)
        m_chart.ShowStoredLines(context.activity.orno);
}

void CChangeSequence::RemoveChangedItems(ChangeItemKind kind, const CChangeContext &context)
{
    m_chart.RemoveChangedBars(context.viewMode);
    auto removeFrom = [&context](auto &list) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const POSITION current = pos;
            const auto &element = list.GetNext(pos);
            if (context.isChanged(element.orno, LineOf(element)))
                list.RemoveAt(current);
        }
    };
    if (kind == ChangeItemKind::Order) {
        removeFrom(m_doc.m_chartOrders);
        removeFrom(m_doc.m_queueOrders);
    } else if (kind == ChangeItemKind::Activity) {
        removeFrom(m_doc.m_chartActivities);
        removeFrom(m_doc.m_queueActivities);
    }
}

void CChangeSequence::RedrawOnRow(const CChangeEntry &entry, CChangeContext &context)
{
    const int bar = FindItemBar(entry, context);
    if (bar < 0 || context.newRow < 0 || entry.kind == ChangeItemKind::Planned)
        return;
    m_chart.SetAutoRedraw(false);
    if (entry.kind == ChangeItemKind::Order) {
        m_chart.AddOrderBarToRow(context.newRow, context.order);
    } else {
        m_doc.m_chartActivities.AddActivity(context.activity);
        m_chart.AddActivityBarToRow(context.newRow, context.activity);
    }
    // Adding never renumbers the bars before it, so the found bar is still the one.
    m_chart.RemoveBars({bar});
    m_chart.SetAutoRedraw(true);
}

void CChangeSequence::ChartQueueItem(ChangeItemKind kind, const CChangeContext &context)
{
    if (kind == ChangeItemKind::Planned)
        return;
    const bool order = kind == ChangeItemKind::Order;
    if (order)
        m_doc.m_queueOrders.RemoveOrder(context.order);
    else
        m_doc.m_queueActivities.RemoveActivity(context.activity);
    RemoveQueueRow(order ? context.order.orno : context.activity.orno, order ? 0 : context.activity.acln);
    if (context.newRow < 0)
        return;
    m_chart.SetAutoRedraw(false);
    if (order) {
        m_doc.m_chartOrders.AddOrder(context.order);
        m_chart.AddOrderBarToRow(context.newRow, context.order);
    } else {
        m_doc.m_chartActivities.AddActivity(context.activity);
        m_chart.AddActivityBarToRow(context.newRow, context.activity);
    }
    m_chart.SetAutoRedraw(true);
}

// The element set aside before the change takes the changed record, when the list holds it.
void CChangeSequence::ReplaceInChartList(const CChangeEntry &entry, bool activityByKey, CChangeContext &context)
{
    switch (entry.kind) {
    case ChangeItemKind::Order: {
        CServiceOrder probe = context.setAsideOrder;
        if (m_doc.m_chartOrders.FindOrder(probe))
            m_doc.m_chartOrders.UpdateOrder(context.setAsideOrder, context.order);
        return;
    }
    case ChangeItemKind::Activity: {
        CServiceActivity probe = context.setAsideActivity;
        const bool found = activityByKey ? m_doc.m_chartActivities.FindActivity(probe) != 0
            : m_doc.m_chartActivities.FindActivityExact(probe) != 0;
        if (found)
            m_doc.m_chartActivities.ReplaceActivity(probe, context.activity);
        return;
    }
    case ChangeItemKind::Planned: {
        CSpcPlan probe = context.setAsidePlan;
        if (m_doc.m_plannedActivities.FindPlan(probe))
            m_doc.m_plannedActivities.ReplacePlan(context.setAsidePlan, context.plan);
        return;
    }
    }
}

bool CChangeSequence::ReplaceOrAddInChartList(ChangeItemKind kind, const CChangeContext &context, bool bySetAside,
                                              ListMatch match)
{
    switch (kind) {
    case ChangeItemKind::Order: {
        CServiceOrder probe = bySetAside ? context.setAsideOrder : context.order;
        const bool found = m_doc.m_chartOrders.FindOrder(probe) != 0;
        if (found)
            m_doc.m_chartOrders.UpdateOrder(probe, context.order);
        else
            m_doc.m_chartOrders.AddOrder(context.order);
        return found;
    }
    case ChangeItemKind::Activity: {
        CServiceActivity probe = bySetAside ? context.setAsideActivity : context.activity;
        const bool found = match == ListMatch::Exact ? m_doc.m_chartActivities.FindActivityExact(probe) != 0
                                                     : m_doc.m_chartActivities.FindActivity(probe) != 0;
        if (found)
            m_doc.m_chartActivities.ReplaceActivity(probe, context.activity);
        else
            m_doc.m_chartActivities.AddActivity(context.activity);
        return found;
    }
    case ChangeItemKind::Planned: {
        CSpcPlanList &plans = m_doc.m_plannedActivities;
        if (!bySetAside) {
            CSpcPlan probe = context.plan;
            const bool found = plans.FindPlan(probe) != 0;
            if (found)
                plans.ReplacePlan(probe, context.plan);
            else
                plans.AddPlan(context.plan);
            return found;
        }
        // A paste names the keys it was made with; the element may hold them with trailing
        // blanks, or only as the set-aside record has them.
        CSpcPlan probe = context.pastedPlan;
        if (plans.ReplacePlan(context.pastedPlan, context.plan) || plans.ReplacePlan(context.setAsidePlan, context.plan)
            || plans.FindPlan(probe))
            return true;
        plans.AddPlan(context.plan);
        return false;
    }
    }
    return false;
}

void CChangeSequence::ReplaceTwinBar(const CChangeContext &context)
{
    if (m_chart.FindBarByOrderLine(context.activity) <= 0)
        return;
    // The other bar takes the rebuilt dates and style but stays its own engineer's
    // assignment line: with the pasted line's number it would hide from the read of the
    // stored lines and keep a line number nothing stores.
    const int twin = m_chart.GetTwinBar(0);
    CServiceActivity own;
    m_chart.GetActivityFromBar(twin, own);
    CServiceActivity shown = context.activity;
    shown.asln = own.asln;
    m_chart.UpdateActivityBar(twin, shown);
}

void CChangeSequence::ReplaceBar(ChangeItemKind kind, int bar, const CChangeContext &context)
{
    switch (kind) {
    case ChangeItemKind::Order:
        m_chart.UpdateOrderBar(bar, context.order);
        break;
    case ChangeItemKind::Activity:
        m_chart.UpdateActivityBar(bar, context.activity);
        break;
    case ChangeItemKind::Planned:
        m_chart.UpdatePlannedBar(bar, context.plan);
        break;
    }
}

// The item's bar on the target row takes the record, or a new bar is drawn there.
void CChangeSequence::PlaceOnRow(const CChangeEntry &entry, CChangeContext &context, BarTimes times)
{
    FindItemBar(entry, context);
    const int row = context.newRow;
    if (row < 0)
        return;
    m_chart.SetAutoRedraw(false);
    int bar = -1;
    switch (entry.kind) {
    case ChangeItemKind::Order:
        bar = m_chart.FindBarOnRow(row, context.order);
        break;
    case ChangeItemKind::Activity:
        bar = m_chart.FindActivityBarOnRow(row, context.activity);
        break;
    case ChangeItemKind::Planned:
        bar = m_chart.FindPlannedBarOnRow(row, context.plan);
        break;
    }
    if (bar >= 0) {
        ReplaceBar(entry.kind, bar, context);
    } else {
        switch (entry.kind) {
        case ChangeItemKind::Order:
            m_chart.AddOrderBarToRow(row, context.order);
            break;
        case ChangeItemKind::Activity:
            m_chart.AddActivityBarToRow(row, times == BarTimes::Line ? AtLineTimes(context.activity) : context.activity);
            break;
        case ChangeItemKind::Planned:
            m_chart.m_currentRow = row;
            m_chart.AddPlannedBar(context.plan);
            break;
        }
    }
    m_chart.SetAutoRedraw(true);
}

void CChangeSequence::TakeOffQueue(ChangeItemKind kind, const CChangeContext &context)
{
    if (kind == ChangeItemKind::Order) {
        CServiceOrder probe = context.order;
        if (m_doc.m_queueOrders.FindOrder(probe))
            m_doc.m_queueOrders.RemoveOrder(context.order);
        RemoveQueueRow(context.order.orno, 0);
        return;
    }
    if (kind != ChangeItemKind::Activity)
        return;
    // Found by order and line, whatever assignment line an element has.
    CServiceActivity probe = context.activity;
    probe.asln = 0;
    if (m_doc.m_queueActivities.FindActivity(probe))
        m_doc.m_queueActivities.RemoveActivity(context.activity);
    RemoveQueueRow(context.activity.orno, context.activity.acln);
}

void CChangeSequence::RemoveQueueRow(const CString &orno, int acln)
{
    const int row = m_queue ? m_queue->FindRow(-1, orno, acln) : -1;
    if (row >= 0)
        m_queue->DeleteRow(row);
}

// A row where the queue's sort puts the record, or the last row of a queue in no column's
// sort, unless a row shows the item already.
void CChangeSequence::PlaceQueueRow(const CServiceOrder *order, const CServiceActivity *activity)
{
    if (!m_queue)
        return;
    int row = -1;
    if (order) {
        row = m_queue->PlaceOrderRow(*order);
    } else if (m_queue->FindRow(-1, activity->orno, activity->acln) < 0) {
        row = m_queue->PlaceActivityRow(*activity);
    }
    if (row >= 0)
        m_queue->RedrawRow(row);
}

// The row of a listed item shows its new record, its colour included: it is placed again at its
// index (where the queue's sort puts it, in a sorted queue), and the rows selected stay so. A
// listed item without a row (one the applied filter kept out) gets one if the filter now lets
// it in.
void CChangeSequence::ShowListedQueueRow(const CServiceOrder *order, const CServiceActivity *activity)
{
    if (!m_queue)
        return;
    const int row = order ? m_queue->FindRow(-1, order->orno) : m_queue->FindRow(-1, activity->orno, activity->acln);
    if (row < 0) {
        PlaceQueueRow(order, activity);
        return;
    }
    const std::unique_ptr<IQueueList::Guard> selection = m_queue->KeepSelection();
    m_queue->DeleteRow(row);
    const int placed = order ? m_queue->PlaceOrderRow(*order, row) : m_queue->PlaceActivityRow(*activity, row);
    if (placed >= 0)
        m_queue->RedrawRow(placed);
}

void CChangeSequence::TakeOffChart(const CChangeEntry &entry, CChangeContext &context)
{
    const int bar = FindItemBar(entry, context);
    if (entry.kind == ChangeItemKind::Order) {
        m_doc.m_chartOrders.RemoveOrder(context.order);
    } else if (entry.kind == ChangeItemKind::Activity) {
        // The element of this very assignment line; another engineer's line stays.
        const POSITION pos = m_doc.m_chartActivities.FindPositionIf(
            [&](const CServiceActivity &element) { return IsSameLine(element, context.activity); });
        if (pos)
            m_doc.m_chartActivities.RemoveAt(pos);
    }
    if (bar >= 0) {
        m_chart.SetAutoRedraw(false);
        m_chart.RemoveBars({bar});
        m_chart.SetAutoRedraw(true);
    }
}

void CChangeSequence::MoveToQueue(const CChangeEntry &entry, CChangeContext &context)
{
    TakeOffChart(entry, context);
    if (entry.kind == ChangeItemKind::Order)
        QueueOrder(context.order);
    else if (entry.kind == ChangeItemKind::Activity)
        QueueActivity(context.activity);
}

// The queue shows the order as its load gives it (descriptions, names, addresses, project),
// which the changed record lacks; and as stored, whether or not the board's own write went
// in. An order the queue lists already (a load lists an interrupted order there as well)
// takes the stored record too: its list element and its row would otherwise go on showing
// what it was before the change.
void CChangeSequence::QueueOrder(const CServiceOrder &order)
{
    CServiceOrder queued = order;
    const bool read = m_doc.m_dataAccess.ReadQueueOrder(queued) != 0;
    CServiceOrder listed;
    listed.orno = order.orno;
    if (!m_doc.m_queueOrders.FindOrder(listed)) {
        m_doc.m_queueOrders.AddOrder(queued);
        PlaceQueueRow(&queued, nullptr);
        return;
    }
    if (!read)
        return;
    m_doc.m_queueOrders.UpdateOrder(listed, queued);
    ShowListedQueueRow(&queued, nullptr);
}

// The activity joins the queue list and gets a queue row, as stored, without an assignment
// line; one the queue lists already takes the stored record in its element and its row.
void CChangeSequence::QueueActivity(const CServiceActivity &activity)
{
    CServiceActivity queued = activity;
    queued.asln = 0;
    const bool read = m_doc.m_dataAccess.LoadActivity(&queued) != 0;
    CServiceActivity listed;
    listed.orno = activity.orno;
    listed.acln = activity.acln;
    if (!m_doc.m_queueActivities.FindActivity(listed)) {
        m_doc.m_queueActivities.AddActivity(queued);
        PlaceQueueRow(nullptr, &queued);
        return;
    }
    if (!read)
        return;
    // The element found, by its own assignment line.
    m_doc.m_queueActivities.ReplaceActivity(listed, queued);
    ShowListedQueueRow(nullptr, &queued);
}

void CChangeSequence::ReplaceInQueue(ChangeItemKind kind, bool placeAgain, const CChangeContext &context)
{
    if (kind == ChangeItemKind::Planned)
        return;
    const bool order = kind == ChangeItemKind::Order;
    if (order)
        m_doc.m_queueOrders.UpdateOrder(context.order, context.order);
    else
        m_doc.m_queueActivities.ReplaceActivity(context.setAsideActivity, context.activity);
    ShowQueueRow(kind, placeAgain, context);
}

void CChangeSequence::ShowQueueRow(ChangeItemKind kind, bool placeAgain, const CChangeContext &context)
{
    if (!m_queue || kind == ChangeItemKind::Planned)
        return;
    const bool order = kind == ChangeItemKind::Order;
    const int row = order ? m_queue->FindRow(m_queue->GetFirstSelectedRow(), context.order.orno)
                          : m_queue->FindRow(m_queue->GetFirstSelectedRow(), context.activity.orno, context.activity.acln);
    if (row < 0)
        return;
    // An order's row shows the changed record where it is; an activity's row, and any row
    // whose record has new times, is placed again.
    if (order && !placeAgain) {
        m_queue->UpdateOrderRow(row, context.order);
        m_queue->RedrawRow(row);
        return;
    }
    // In a queue sorted by a column the row goes where the sort puts it, otherwise back to
    // its own index.
    m_queue->DeleteRow(row);
    const int placed =
        order ? m_queue->PlaceOrderRow(context.order, row) : m_queue->PlaceActivityRow(context.activity, row);
    m_queue->RedrawRow(placed);
    m_queue->SelectRow(placed);
}

void CChangeSequence::AddToChart(const CChangeEntry &entry, bool evenIfCharted, CChangeContext &context)
{
    if (entry.kind == ChangeItemKind::Planned)
        return;
    FindItemBar(entry, context);
    // An activity is charted when the chart list holds the very assignment line the ERP gave
    // it: a new line for a further engineer is an element and a bar of its own beside the
    // activity's other lines.
    const bool charted = ReplaceOrAddInChartList(entry.kind, context, false, ListMatch::Exact);
    const int row = context.newRow;
    if (row < 0)
        return;
    if (charted && !evenIfCharted) {
        if (entry.kind == ChangeItemKind::Order)
            ShowChartedOrderOnRow(context);
        return;
    }
    m_chart.SetAutoRedraw(false);
    if (entry.kind == ChangeItemKind::Order)
        m_chart.AddOrderBarToRow(row, context.order);
    else
        m_chart.AddActivityBarToRow(row, context.activity);
    m_chart.SetAutoRedraw(true);
}

// An order the chart shows already, rescheduled from the queue once more: its bar takes the
// changed record on the target row, coming over from its former engineer's row.
void CChangeSequence::ShowChartedOrderOnRow(const CChangeContext &context)
{
    const int row = context.newRow;
    int bar = m_chart.FindBarOnRow(row, context.order);
    if (bar >= 0) {
        ReplaceBar(ChangeItemKind::Order, bar, context);
        return;
    }
    const int fromRow = context.from.emno.IsEmpty() ? -1 : m_chart.FindRow(context.from.emno);
    bar = fromRow >= 0 ? m_chart.FindBarOnRow(fromRow, context.order) : -1;
    if (bar < 0)
        return;
    RemoveBars({bar});
    m_chart.SetAutoRedraw(false);
    m_chart.AddOrderBarToRow(row, context.order);
    m_chart.SetAutoRedraw(true);
}

// Through the chart's one removal door, which takes the bars off from the highest index down
// and lowers every index the view keeps.
void CChangeSequence::RemoveBars(std::vector<int> bars)
{
    bars.erase(std::remove(bars.begin(), bars.end(), -1), bars.end());
    std::sort(bars.begin(), bars.end());
    bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
    if (bars.empty())
        return;
    m_chart.SetAutoRedraw(false);
    m_chart.RemoveBars(bars);
    m_chart.SetAutoRedraw(true);
}

CChangeSequence::EngineerLines CChangeSequence::FindEngineerLines(const CChangeEntry &entry, CChangeContext &context)
{
    EngineerLines found;
    const CServiceActivity &activity = context.activity;
    const int bar = FindItemBar(entry, context);
    const int row = bar >= 0                     ? m_chart.GetBlockRow(bar)
                    : context.from.emno.IsEmpty() ? -1
                                                  : m_chart.FindRow(context.from.emno);
    if (row >= 0) {
        CServiceOrder order;
        order.orno = activity.orno;
        m_chart.FindBarByOrder(order);
        for (int each : m_chart.m_twinBars) {
            if (m_chart.GetBlockRow(each) == row)
                found.bars.push_back(each);
        }
    }
    for (int each : found.bars) {
        CServiceActivity line;
        line.orno = m_chart.GetBlockUser1(each);
        line.acln = StringToInt(m_chart.GetBlockUser2(each));
        line.asln = StringToInt(m_chart.GetBlockUser4(each));
        found.lines.push_back(line);
    }
    if (std::none_of(found.lines.begin(), found.lines.end(),
                     [&](const CServiceActivity &line) { return IsSameLine(line, activity); }))
        found.lines.push_back(activity);
    return found;
}

void CChangeSequence::TakeEngineerOffOrder(const CChangeEntry &entry, CChangeContext &context)
{
    const EngineerLines found = FindEngineerLines(entry, context);
    CServiceActivityList &charted = m_doc.m_chartActivities;
    for (const CServiceActivity &line : found.lines) {
        // The element of this very assignment line; another engineer's line stays.
        const POSITION pos =
            charted.FindPositionIf([&](const CServiceActivity &element) { return IsSameLine(element, line); });
        if (pos)
            charted.RemoveAt(pos);
    }
    RemoveBars(found.bars);
    for (const CServiceActivity &line : found.lines) {
        CServiceActivity probe = line;
        probe.asln = 0;
        if (m_chart.FindBarByOrderLine(probe) > 0)
            continue;
        CServiceActivity queued = probe;
        CString preferred;
        if (m_doc.m_dataAccess.GetPreferredEngineerForActivity(queued, &preferred))
            queued.preferredEngineer = preferred;
        QueueActivity(queued);
    }
}

void CChangeSequence::FollowEngineer(const CChangeContext &context)
{
    const int bar = context.bar;
    const CServiceOrder &order = context.order;
    const CString &previousEngineer = context.from.emno;
    // An engineer without a row on the chart leaves every bar where it is.
    const int newRow = m_chart.FindRow(order.emno);
    if (bar < 0 || newRow < 0)
        return;
    CServiceEmployee rowEngineer;
    m_chart.GetEngineerFromRow(m_chart.GetBlockRow(bar), rowEngineer);
    if (IsEqualText(rowEngineer.emno, previousEngineer.GetString())) {
        if (m_chart.GetBlockRow(bar) != newRow)
            m_chart.SetBlockRow(bar, newRow);
        return;
    }
    // The bar is a further one and stays; the bar on the previous engineer's own row
    // follows the order to its new engineer.
    if (IsEqualText(order.emno, previousEngineer.GetString()))
        return;
    const int oldRow = m_chart.FindRow(previousEngineer);
    if (oldRow < 0)
        return;
    const int ownBar = m_chart.FindBarOnRow(oldRow, order);
    if (ownBar >= 0 && ownBar != bar)
        m_chart.SetBlockRow(ownBar, newRow);
}

void CChangeSequence::ShowReleasedLine(const CServiceActivity &released, int bar)
{
    if (bar < 0)
        return;
    m_chart.FindActivityTwins(bar, released);
    std::vector<int> bars{bar};
    bars.insert(bars.end(), m_chart.m_twinBars.begin(), m_chart.m_twinBars.end());
    for (int each : bars) {
        m_chart.StopFlashing(each);
        m_chart.UpdateActivityBar(each, released);
    }
}

void CChangeSequence::ShowReleasedOrder(int bar, int row, const CServiceActivity &activity,
                                        const CServiceEmployee &engineer)
{
    if (bar < 0)
        return;
    CServiceActivityList lines;
    m_doc.LoadEngineerAssignments(engineer, &lines);
    CServiceActivityList released;
    lines.CollectOrderActivities(activity, released);
    int found = 0;
    for (POSITION pos = released.GetHeadPosition(); pos;) {
        CServiceActivity line = released.GetNext(pos);
        const int lineBar = m_chart.FindActivityBarOnRow(row, line);
        if (lineBar < 0)
            continue;
        ++found;
        m_doc.m_chartActivities.FindActivity(line);
        m_chart.UpdateActivityBar(lineBar, line);
        m_chart.StopFlashing(lineBar);
    }
    if (found == 0)
        return;
    ShowOrderBarsAsListed(bar, activity.orno, false);
}

void CChangeSequence::ShowOrderBarsAsListed(int bar, const CString &orderNumber, bool withBar)
{
    if (bar < 0)
        return;
    CServiceOrder order;
    order.orno = orderNumber;
    m_chart.FindOrderTwins(bar, order);
    std::vector<int> bars = m_chart.m_twinBars;
    if (withBar)
        bars.push_back(bar);
    // Each bar from its own record in the chart's list; a bar without one stays as it is.
    for (int each : bars) {
        if (each < 0)
            continue;
        CServiceActivity record;
        record.orno = m_chart.GetBlockUser1(each);
        record.acln = StringToInt(m_chart.GetBlockUser2(each));
        record.asln = StringToInt(m_chart.GetBlockUser4(each));
        if (!m_doc.m_chartActivities.FindActivity(record))
            continue;
        m_chart.UpdateActivityBar(each, record);
        m_chart.StopFlashing(each);
    }
}
