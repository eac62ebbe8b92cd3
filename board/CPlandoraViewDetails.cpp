// The ERP details sessions the chart opens for its rows and bars: the row menu's Details
// and a double-clicked row header show the row's engineer, configuration or object; the bar
// menus' Details show the bar's item and take over the record the session hands back.
//
// A session's record replaces what the board holds only when it is whole and the item's own
// (CRecordTakeOver). A failed call, a session closed without a record or a text cut short
// leaves the planning tables, the document's lists and the bar as they were: writing the
// board's copy back "as it was" would overwrite changes made elsewhere since it was loaded.
#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "document/CDetailsTakeOver.h"
#include "document/CPlandoraDoc.h"
#include "erp/CRecordTakeOver.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "res/Resource.h"

namespace {

// The session's own failure values (-20, -10) mean the call never reached the ERP or was
// given up, so whatever the output holds is not an answer of this call.
template <class Record>
bool Answered(const CString &result)
{
    CDetailsOutcome<Record> outcome;
    outcome.result = result;
    return outcome.WasAnswered();
}

} // namespace

// --- Command map ---------------------------------------------------------------------------

void CPlandoraView::MapDetailsCommands()
{
    MapCommand(ID_ENGINEER_DETAILS, &CPlandoraView::OnEngineerDetails);
    MapCommand(ID_CONFIGURATION_DETAILS, &CPlandoraView::OnConfigurationDetails);
    MapCommand(ID_OBJECT_DETAILS, &CPlandoraView::OnObjectDetails);
    MapCommand(ID_ROW_DETAILS, &CPlandoraView::OnOrderActivityDetails);
    MapCommand(ID_PLANNED_ACTIVITY_DETAILS, &CPlandoraView::OnPlannedActivityDetails);
    MapCommand(ID_PLANNED_ACTIVITY_ORDER_DETAILS, &CPlandoraView::OnPlannedActivityOrderDetails);
    MapCommand(ID_PLANNED_ACTIVITY_START_DETAILS, &CPlandoraView::OnPlannedActivityStartDetails);
}

// --- Row details ------------------------------------------------------------------------------

void CPlandoraView::ShowRowDetails(int row, ViewMode viewMode)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || row < 0 || row >= m_chart.GetRowCount())
        return;
    if (HasEngineerRows(viewMode)) {
        CServiceEmployee engineer;
        m_chart.GetEngineerFromRow(row, engineer);
        doc->m_erpSession.ShowEngineerDetails(engineer);
    } else if (HasConfigurationRows(viewMode)) {
        CConfiguration configuration;
        m_chart.GetRowKeyAndName(row, configuration.ccfg, configuration.dsca);
        doc->m_erpSession.ShowConfigurationDetails(configuration);
    } else if (HasObjectRows(viewMode)) {
        CServiceObject object;
        m_chart.GetObjectFromRow(row, object);
        doc->m_erpSession.ShowObjectDetails(object);
    }
}

void CPlandoraView::OnEngineerDetails()
{
    CBusyGuard busy(FrameBusyCount());
    const IBoardFrame *frame = GetBoardFrame();
    if (frame && HasEngineerRows(frame->GetViewMode()))
        ShowRowDetails(m_selectedRow, frame->GetViewMode());
}

void CPlandoraView::OnConfigurationDetails()
{
    CBusyGuard busy(FrameBusyCount());
    const IBoardFrame *frame = GetBoardFrame();
    if (frame && HasConfigurationRows(frame->GetViewMode()))
        ShowRowDetails(m_selectedRow, frame->GetViewMode());
}

void CPlandoraView::OnObjectDetails()
{
    CBusyGuard busy(FrameBusyCount());
    const IBoardFrame *frame = GetBoardFrame();
    if (frame && HasObjectRows(frame->GetViewMode()))
        ShowRowDetails(m_selectedRow, frame->GetViewMode());
}

// --- Details sessions of a bar's item ------------------------------------------------------

bool CPlandoraView::IsBar(int bar) const
{
    return bar >= 0 && bar < m_chart.GetBlockCount();
}

std::optional<CServiceOrder> CPlandoraView::RunOrderDetails(const CServiceOrder &order)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return std::nullopt;
    CString text;
    if (!Answered<CServiceOrder>(doc->m_erpSession.ShowOrderDetails(order, &text)))
        return std::nullopt;
    return CRecordTakeOver::Order(text, order);
}

std::optional<CServiceActivity> CPlandoraView::RunActivityDetails(const CServiceActivity &activity)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return std::nullopt;
    CString text;
    if (!Answered<CServiceActivity>(doc->m_erpSession.ShowActivityDetails(activity, &text)))
        return std::nullopt;
    return CRecordTakeOver::Activity(text, activity);
}

std::optional<CSpcPlan> CPlandoraView::RunPlannedDetails(const CSpcPlan &plan)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc)
        return std::nullopt;
    CString text;
    if (!Answered<CSpcPlan>(doc->m_erpSession.ShowPlannedActivityDetails(plan, &text)))
        return std::nullopt;
    return CRecordTakeOver::Plan(text, plan);
}

// --- Bar details commands -----------------------------------------------------------------

// One sequence for the order, activity and planned-activity Details of the bar menus: the
// session of the selected bar's item, and its record written back, replaced in the
// document's list and drawn on that bar. Unlike a double click no bar changes row and no
// order leaves the chart; what hangs on the item is re-read only when the edit moved its
// planned times, which moves that too.
void CPlandoraView::RunBarDetails()
{
    const IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!frame || !doc || !IsBar(m_selectedBar))
        return;
    const int bar = m_selectedBar;
    const ViewMode mode = frame->GetViewMode();
    // A record the planning tables refuse is not shown as if stored: the list and the bar
    // take the record as the tables hold it, as a fresh load would show it, and the
    // planner hears of it once.
    const CRefusedWriteNotice notice(doc->m_writes);
    CDetailsTakeOver store(*doc);
    if (ShowsOrders(mode)) {
        CServiceOrder order;
        m_chart.GetOrderFromBar(bar, order);
        const std::optional<CServiceOrder> changed = RunOrderDetails(order);
        if (const std::optional<CServiceOrder> shown = changed ? store.StoreOrder(*changed, order) : std::nullopt) {
            ShowStoredAnew(bar, order, *shown);
        }
    } else if (ShowsActivities(mode)) {
        CServiceActivity activity;
        m_chart.GetActivityFromBar(bar, activity);
        const std::optional<CServiceActivity> changed = RunActivityDetails(activity);
        if (const std::optional<CServiceActivity> shown = changed ? store.StoreActivity(*changed, activity) : std::nullopt) {
            ShowStoredAnew(bar, activity, *shown);
        }
    } else if (ShowsPlannedActivities(mode)) {
        CSpcPlan plan;
        m_chart.GetPlannedFromBar(bar, plan);
        const std::optional<CSpcPlan> changed = RunPlannedDetails(plan);
        if (const std::optional<CSpcPlan> shown = changed ? store.StorePlan(*changed) : std::nullopt) {
            ShowStoredAnew(bar, plan, *shown);
        }
    }
    // A bar of an item without length shows no mark of its own; the highlight goes.
    RemoveHighlightOfEmptyItem();
}

void CPlandoraView::OnOrderActivityDetails()
{
    if (!IsBar(m_selectedBar))
        return;
    RunBarDetails();
    m_chart.SetAutoRedraw(true);
}

void CPlandoraView::OnPlannedActivityDetails()
{
    if (!IsBar(m_selectedBar))
        return;
    RunBarDetails();
}

void CPlandoraView::OnPlannedActivityStartDetails()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || !IsBar(m_selectedBar))
        return;
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(m_selectedBar, plan);
    // Only shown: whatever the planner does there, the board keeps what it has.
    CString text;
    doc->m_erpSession.ShowPlannedActivityDetails(plan, &text);
}

void CPlandoraView::OnPlannedActivityOrderDetails()
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!doc || !IsBar(m_selectedBar))
        return;
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(m_selectedBar, plan);
    CServiceOrder order;
    order.orno = plan.orno;
    CString text;
    doc->m_erpSession.ShowOrderDetails(order, &text);
}
