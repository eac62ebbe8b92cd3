// The one update of the screen after a done change: from what the change did to its item,
// the document's list, the chart's bar and the queue's row together.

#include "board/CChangeSequence.h"

#include "board/IBoardFrame.h"
#include "doc/CPlandoraDoc.h"
#include "gantt/CGanttChart.h"

void CChangeSequence::Show(const CChangeEntry &entry, ChangeShown change, CChangeContext &context)
{
    switch (change) {
    case ChangeShown::BarReplaced: {
        ReplaceInChartList(entry, ChangeListPolicy::ReplaceExact, context);
        const int bar = FindItemBar(entry, context);
        if (bar >= 0)
            ReplaceBar(entry.kind, bar, context);
        return;
    }
    case ChangeShown::BarAdded:
        KeepInChartList(entry.kind, context);
        PlaceOnRow(entry, context);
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
    case ChangeShown::QueueRowReplaced:
        ReplaceInQueue(entry.kind, context);
        return;
    case ChangeShown::BarAddedUnlessCharted:
        AddToChart(entry, false, context);
        return;
    case ChangeShown::BarAddedEvenIfCharted:
        AddToChart(entry, true, context);
        return;
    }
}

// The element set aside before the change takes the changed record, when the list holds it.
void CChangeSequence::ReplaceInChartList(const CChangeEntry &entry, ChangeListPolicy policy, CChangeContext &context)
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
        const bool found = policy == ChangeListPolicy::ReplaceByKey
            ? m_doc.m_chartActivities.FindActivity(probe) != 0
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

// The chart list's element of the item takes the changed record, or the record is added.
void CChangeSequence::KeepInChartList(ChangeItemKind kind, const CChangeContext &context)
{
    switch (kind) {
    case ChangeItemKind::Order: {
        CServiceOrder probe = context.order;
        if (m_doc.m_chartOrders.FindOrder(probe))
            m_doc.m_chartOrders.UpdateOrder(probe, context.order);
        else
            m_doc.m_chartOrders.AddOrder(context.order);
        return;
    }
    case ChangeItemKind::Activity: {
        CServiceActivity probe = context.activity;
        if (m_doc.m_chartActivities.FindActivityExact(probe))
            m_doc.m_chartActivities.ReplaceActivity(probe, context.activity);
        else
            m_doc.m_chartActivities.AddActivity(context.activity);
        return;
    }
    case ChangeItemKind::Planned: {
        CSpcPlan probe = context.plan;
        if (!m_doc.m_plannedActivities.FindPlan(probe))
            m_doc.m_plannedActivities.AddPlan(context.plan);
        else
            m_doc.m_plannedActivities.ReplacePlan(probe, context.plan);
        return;
    }
    }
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
void CChangeSequence::PlaceOnRow(const CChangeEntry &entry, CChangeContext &context)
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
            m_chart.AddActivityBarToRow(row, context.activity);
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
        if (m_queue)
            m_queue->RemoveOrderRow(context.order.orno);
        return;
    }
    if (kind != ChangeItemKind::Activity)
        return;
    // Found by order and line, whatever assignment line an element has.
    CServiceActivity probe = context.activity;
    probe.asln = 0;
    if (m_doc.m_queueActivities.FindActivity(probe))
        m_doc.m_queueActivities.RemoveActivity(context.activity);
    if (m_queue)
        m_queue->RemoveActivityRow(context.activity);
}

void CChangeSequence::TakeOffChart(const CChangeEntry &entry, CChangeContext &context)
{
    const int bar = FindItemBar(entry, context);
    if (entry.kind == ChangeItemKind::Order) {
        m_doc.m_chartOrders.RemoveOrder(context.order);
    } else if (entry.kind == ChangeItemKind::Activity) {
        // The element of this very assignment line; another engineer's line stays.
        const CServiceActivity &line = context.activity;
        const POSITION pos = m_doc.m_chartActivities.FindPositionIf([&](const CServiceActivity &element) {
            return element.orno == line.orno && element.acln == line.acln && element.asln == line.asln;
        });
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
    // The queue shows the item with the descriptions and addresses a load gives it, which a
    // chart record lacks; and as stored, whether or not the board's own write went in.
    if (entry.kind == ChangeItemKind::Order) {
        CServiceOrder listed;
        listed.orno = context.order.orno;
        if (m_doc.m_queueOrders.FindOrder(listed))
            return;
        CServiceOrder queued = context.order;
        m_doc.m_dataAccess.ReadQueueOrder(queued);
        m_doc.m_queueOrders.AddOrder(queued);
        if (m_queue)
            m_queue->PlaceOrderRow(queued);
        return;
    }
    if (entry.kind != ChangeItemKind::Activity)
        return;
    CServiceActivity listed;
    listed.orno = context.activity.orno;
    listed.acln = context.activity.acln;
    if (m_doc.m_queueActivities.FindActivity(listed))
        return;
    CServiceActivity queued = context.activity;
    queued.asln = 0;
    m_doc.m_dataAccess.LoadActivity(&queued);
    m_doc.m_queueActivities.AddActivity(queued);
    if (m_queue)
        m_queue->PlaceActivityRow(queued);
}

void CChangeSequence::ReplaceInQueue(ChangeItemKind kind, const CChangeContext &context)
{
    switch (kind) {
    case ChangeItemKind::Order:
        m_doc.m_queueOrders.UpdateOrder(context.order, context.order);
        if (m_queue)
            m_queue->ReplaceOrderRow(context.order);
        return;
    case ChangeItemKind::Activity:
        m_doc.m_queueActivities.ReplaceActivity(context.setAsideActivity, context.activity);
        if (m_queue)
            m_queue->ReplaceActivityRow(context.activity);
        return;
    case ChangeItemKind::Planned:
        return;
    }
}

void CChangeSequence::AddToChart(const CChangeEntry &entry, bool evenIfCharted, CChangeContext &context)
{
    if (entry.kind == ChangeItemKind::Planned)
        return;
    FindItemBar(entry, context);
    const bool charted = ReplaceOrAddInChartList(entry.kind, context);
    const int row = context.newRow;
    if ((charted && !evenIfCharted) || row < 0)
        return;
    m_chart.SetAutoRedraw(false);
    if (entry.kind == ChangeItemKind::Order)
        m_chart.AddOrderBarToRow(row, context.order);
    else
        m_chart.AddActivityBarToRow(row, context.activity);
    m_chart.SetAutoRedraw(true);
}

bool CChangeSequence::ReplaceOrAddInChartList(ChangeItemKind kind, const CChangeContext &context)
{
    if (kind == ChangeItemKind::Order) {
        CServiceOrder probe = context.order;
        const bool charted = m_doc.m_chartOrders.FindOrder(probe) != 0;
        if (charted)
            m_doc.m_chartOrders.UpdateOrder(context.order, context.order);
        else
            m_doc.m_chartOrders.AddOrder(context.order);
        return charted;
    }
    // Found by order and line, whatever assignment line an element has.
    CServiceActivity probe = context.activity;
    probe.asln = 0;
    const bool charted = m_doc.m_chartActivities.FindActivity(probe) != 0;
    if (charted)
        m_doc.m_chartActivities.ReplaceActivity(probe, context.activity);
    else
        m_doc.m_chartActivities.AddActivity(context.activity);
    return charted;
}

void CChangeSequence::ShowStoredLines(const CChangeContext &context)
{
    const CString orderNumber = !context.activity.orno.IsEmpty() ? context.activity.orno : context.order.orno;
    m_chart.ShowStoredLines(orderNumber, context.activity);
}

// --- The frame's queue rows --------------------------------------------------------------

void CFrameQueueRows::RemoveOrderRow(const CString &orderNumber)
{
    m_frame.RemoveQueueOrderRowByKey(orderNumber);
}

void CFrameQueueRows::RemoveActivityRow(const CServiceActivity &activity)
{
    m_frame.RemoveQueueActivityRowByKey(activity);
}

void CFrameQueueRows::PlaceOrderRow(const CServiceOrder &order)
{
    m_frame.PlaceOrderInQueue(order);
}

void CFrameQueueRows::PlaceActivityRow(const CServiceActivity & /*activity*/)
{
    // The board view's changes take no activity into the queue.
}

void CFrameQueueRows::ReplaceOrderRow(const CServiceOrder & /*order*/)
{
    // The board view's changes leave no item in the queue with a changed record.
}

void CFrameQueueRows::ReplaceActivityRow(const CServiceActivity & /*activity*/)
{
    // The board view's changes leave no item in the queue with a changed record.
}
