// The tooltip of the bar under the mouse: the hover logic on the control's mouse moves,
// the lines of the bar's record and the three field formatters.

#include "board/CPlandoraView.h"

#include "board/CToolTipFormatter.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"

#include <QCursor>
#include <QWidget>

#include <exception>

namespace {

// An order read from its bar lacks the details a tooltip shows when neither contract,
// quotation, business partner nor location name is known, or when its preferred engineer
// or configuration description is missing.
bool LacksDetails(const CServiceOrder &order)
{
    const bool noParty = order.csco.IsEmpty() && order.csqu.IsEmpty() && order.stbp.IsEmpty() && order.nama.IsEmpty();
    return noParty || order.preferredEngineer.IsEmpty() || order.configurationDescription.IsEmpty();
}

// The fields the database completion fills, copied into an order without touching its
// dates or status (a bar may show dates of a move not saved yet).
void CopyCompletedFields(const CServiceOrder &from, CServiceOrder &to)
{
    to.csco = from.csco;
    to.csqu = from.csqu;
    to.stbp = from.stbp;
    to.nama = from.nama;
    to.namc = from.namc;
    to.hono = from.hono;
    to.name = from.name;
    to.pstc = from.pstc;
    to.configurationDescription = from.configurationDescription;
    to.tecaName = from.tecaName;
    to.tecbName = from.tecbName;
    to.tecrName = from.tecrName;
    to.objectEngineerName = from.objectEngineerName;
    to.preferredEngineer = from.preferredEngineer;
}

void TakeIfEmpty(CString &field, const CString &value)
{
    if (field.IsEmpty())
        field = value;
}

void AppendLine(CToolTipLines &lines, const CString &line)
{
    lines.m_lines.push_back(line);
    ++lines.m_lineCount;
}

} // namespace

void CPlandoraView::OnMouseMove(int button, int shift, long x, long y)
{
    OnGanttMouseMove(button, shift, x, y);
}

void CPlandoraView::OnGanttMouseMove(int /*button*/, int /*shift*/, long x, long y)
{
    CBusyGuard busy(FrameBusyCount());
    try {
        // The control covers the view from its origin: the event's point is where a box opens.
        const int boxX = static_cast<int>(x);
        const int boxY = static_cast<int>(y);
        int bar = -1;
        if (m_chart.GetBlockAtPoint(static_cast<short>(x), static_cast<short>(y), bar) <= 0)
            bar = -1;
        const bool moved = x != m_lastMoveX || y != m_lastMoveY;
        const IBoardFrame *frame = GetBoardFrame();
        if (bar < 0 || bar != m_hoverBar) {
            m_toolTip.Hide(m_hoverX, m_hoverY);
            if (m_hoverTimerId != 0)
                KillTimer(static_cast<int>(m_hoverTimerId));
            m_hoverTimerId = 0;
            m_hoverTimerFired = false;
        } else if (m_hoverTimerFired && moved) {
            ShowToolTip(bar, boxX, boxY);
        } else if (frame && frame->GetFlashCycle() != 0) {
            ShowToolTip(bar, boxX, boxY);
        } else {
            // Restarted at every resting move: it fires half a second after the last one.
            m_hoverTimerId = static_cast<unsigned>(SetTimer(IDT_TOOLTIP_HOVER, ToolTipHoverMs));
        }
        m_hoverX = boxX;
        m_hoverY = boxY;
        m_lastMoveX = static_cast<int>(x);
        m_lastMoveY = static_cast<int>(y);
        m_hoverBar = bar;
    } catch (const std::exception &) {
        // A control or database that fails ends the handling of this move.
    }
}

void CPlandoraView::ShowRestingToolTip()
{
    // A mouse that rests sends no further move, so the delay's end opens the box itself:
    // once, at the cursor, while the cursor is still on the bar the moves noted.
    if (m_hoverBar < 0 || m_toolTip.IsShown())
        return;
    CBusyCount *busyCount = FrameBusyCount();
    if (busyCount && busyCount->IsBusy())
        return;
    const QWidget *control = m_chart.GetControl();
    if (!control || !control->isVisible())
        return;
    CBusyGuard busy(busyCount);
    try {
        const QPoint cursor = control->mapFromGlobal(QCursor::pos());
        int bar = -1;
        if (m_chart.GetBlockAtPoint(static_cast<short>(cursor.x()), static_cast<short>(cursor.y()), bar) <= 0
            || bar != m_hoverBar)
            return;
        ShowToolTip(bar, cursor.x(), cursor.y());
        m_hoverX = cursor.x();
        m_hoverY = cursor.y();
    } catch (const std::exception &) {
        // A control or database that fails leaves the box shut.
    }
}

void CPlandoraView::ShowToolTip(int bar, int x, int y)
{
    m_toolTip.Hide(m_hoverX, m_hoverY);
    CToolTipLines lines;
    BuildToolTipLines(bar, lines);
    const CPlandoraDoc *doc = GetPlandoraDoc();
    m_toolTip.Show(x, y, lines, doc ? doc->m_fontName : CString());
}

void CPlandoraView::BuildToolTipLines(int bar, CToolTipLines &lines)
{
    lines.m_lineCount = 0;
    lines.m_lines.clear();
    lines.m_textColor = 0x000000;
    lines.m_backColor = ToolTipBackColor;
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame || !GetPlandoraDoc() || bar < 0)
        return;
    const ViewMode mode = frame->GetViewMode();
    if (ShowsOrders(mode))
        BuildOrderToolTip(bar, lines, mode);
    else if (ShowsActivities(mode))
        BuildActivityToolTip(bar, lines, mode);
    else if (ShowsPlannedActivities(mode))
        BuildPlannedToolTip(bar, lines, mode);
}

void CPlandoraView::BuildOrderToolTip(int bar, CToolTipLines &lines, ViewMode mode)
{
    CPlandoraDoc &doc = *GetPlandoraDoc();
    CServiceOrder order;
    m_chart.GetOrderFromBar(bar, order);
    if (LacksDetails(order)) {
        CServiceOrder completed = order;
        if (doc.m_dataAccess.LoadAssignedOrder(completed)) {
            CopyCompletedFields(completed, order);
            // The list keeps the completion for later tooltips, and only the completion.
            CServiceOrder listed;
            listed.orno = order.orno;
            if (doc.m_chartOrders.FindOrder(listed)) {
                CopyCompletedFields(completed, listed);
                doc.m_chartOrders.UpdateOrder(listed, listed);
            }
        }
    }
    const CString &fields = mode == ViewMode::OrdersByEngineer ? doc.m_settings.tobe : doc.m_settings.tobc;
    for (int id : CToolTipFormatter::ParseFieldList(fields))
        AppendLine(lines, FormatOrderToolTipField(id, order));
}

void CPlandoraView::BuildActivityToolTip(int bar, CToolTipLines &lines, ViewMode mode)
{
    CPlandoraDoc &doc = *GetPlandoraDoc();
    // The hovered bar's row is this tooltip's own: the planner's selected row stays.
    const int row = m_chart.GetBlockRow(bar);
    CServiceEmployee engineer;
    m_chart.GetEngineerFromRow(row, engineer);
    CServiceActivity activity;
    m_chart.GetActivityFromBar(bar, activity);

    CServiceActivity listed = activity;
    if (!doc.m_chartActivities.FindActivity(listed)) {
        CServiceActivity read = activity;
        if (doc.m_dataAccess.LoadActivity(&read)) {
            TakeIfEmpty(activity.configurationDescription, read.configurationDescription);
            TakeIfEmpty(activity.preferredEngineer, read.preferredEngineer);
            TakeIfEmpty(activity.objectDescription, read.objectDescription);
        }
        int line = activity.asln;
        if (doc.m_dataAccess.GetEngineerAssignent(activity, engineer.emno, &line))
            activity.asln = line;
    }
    if (!activity.ccfg.IsEmpty() && activity.configurationDescription.IsEmpty()) {
        CServiceActivity read = activity;
        if (doc.m_dataAccess.LoadActivity(&read)) {
            activity.configurationDescription = read.configurationDescription;
            TakeIfEmpty(activity.objectDescription, read.objectDescription);
        }
    }
    const CString &fields = mode == ViewMode::ActivitiesByObject ? doc.m_settings.tabo : doc.m_settings.tabe;
    for (int id : CToolTipFormatter::ParseFieldList(fields))
        AppendLine(lines, FormatActivityToolTipField(id, activity));
}

void CPlandoraView::BuildPlannedToolTip(int bar, CToolTipLines &lines, ViewMode mode)
{
    const CPlandoraDoc &doc = *GetPlandoraDoc();
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(bar, plan);
    const CString &fields =
        mode == ViewMode::PlannedActivitiesByConfiguration ? doc.m_settings.tpbc : doc.m_settings.tpbo;
    for (int id : CToolTipFormatter::ParseFieldList(fields))
        AppendLine(lines, FormatPlannedToolTipField(id, plan));
}

CString CPlandoraView::FormatOrderToolTipField(int id, CServiceOrder order)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    return CToolTipFormatter::FormatOrder(id, order, doc ? &doc->m_chartOrders : nullptr);
}

CString CPlandoraView::FormatActivityToolTipField(int id, CServiceActivity activity)
{
    const IBoardFrame *frame = GetBoardFrame();
    return CToolTipFormatter::FormatActivity(id, activity, frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer);
}

CString CPlandoraView::FormatPlannedToolTipField(int id, CSpcPlan plan)
{
    return CToolTipFormatter::FormatPlanned(id, plan);
}
