#include "board/CClipboardCommands.h"

#include "appui/ShowMessage.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CCmdUI.h"
#include "res/Resource.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

CString RowEngineerOfBar(const CGanttChart &chart, int bar)
{
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(chart.GetBlockRow(bar), engineer);
    return engineer.emno;
}

// The start of the copied activity that the clipboard holds under the first of the formats
// it offers; none when it holds no record that a paste onto the chart would place at its own
// times, or when the record did not come within the wait.
std::optional<COleDateTime> StartOfCopiedActivity(const std::vector<unsigned> &formats, CClipboard::Wait wait)
{
    const std::optional<CClipboardRecord::Bytes> file = CClipboard::ReadFirst(formats, wait);
    if (!file)
        return std::nullopt;
    const std::optional<CClipboardRecord> record = CClipboardRecord::Load(*file);
    if (!record || !record->HasValidKeys()
        || CClipboardCommands::ChoosePasteRoutine(*record, 0) != PasteRoutine::OntoRow)
        return std::nullopt;
    return COleDateTime(record->m_start);
}

} // namespace

// --- Cut and Copy ----------------------------------------------------------------------------

void CClipboardCommands::OnCut()
{
    PutOnClipboard(true);
}

void CClipboardCommands::OnCopy()
{
    PutOnClipboard(false);
}

void CClipboardCommands::PutOnClipboard(bool cut)
{
    CClipboardRecord record;
    record.m_viewMode = m_frame.GetViewMode();
    CBusyGuard busy(m_frame.GetBusyCount());
    m_frame.SetCopyMark(cut ? 0 : 1);
    m_frame.SetCutMark(cut ? 1 : 0);
    record.m_source = IsQueueViewActive();
    record.m_cut = cut ? 1 : 0;
    FillClipboardRecord(record);
    const unsigned format = BoardFormatOfViewMode(ToStored(record.m_viewMode));
    if (format != 0)
        CClipboard::Offer(format, record.Serialize());
}

void CClipboardCommands::FillClipboardRecord(CClipboardRecord &record) const
{
    const ViewMode mode = m_frame.GetViewMode();
    CPlandoraView *view = m_frame.GetBoardView();
    if (record.m_source == 1) {
        CPlandoraDoc *doc = view ? view->GetPlandoraDoc() : nullptr;
        if (doc && HasEngineerRows(mode))
            FillFromQueue(record, *doc, mode);
        return;
    }
    if (view && view->m_selectedBar >= 0)
        FillFromChart(record, *view, mode);
}

void CClipboardCommands::FillFromChart(CClipboardRecord &record, CPlandoraView &view, ViewMode mode) const
{
    const CGanttChart &chart = view.m_chart;
    const int bar = view.m_selectedBar;
    if (ShowsOrders(mode)) {
        CServiceOrder order;
        chart.GetOrderFromBar(bar, order);
        record.m_orno = order.orno;
        record.m_rowEngineer = mode == ViewMode::OrdersByEngineer ? RowEngineerOfBar(chart, bar) : order.emno;
        record.m_emno = order.emno;
        record.m_start = order.pstm.GetOleDate();
        record.m_finish = order.pftm.GetOleDate();
        record.m_osta = order.osta;
        if (mode == ViewMode::OrdersByConfiguration)
            record.m_ccfg = order.ccfg;
        return;
    }
    if (ShowsActivities(mode)) {
        CServiceActivity activity;
        chart.GetActivityFromBar(bar, activity);
        record.m_orno = activity.orno;
        record.m_acln = activity.acln;
        record.m_asta = activity.asta;
        if (mode == ViewMode::ActivitiesByObject) {
            record.m_start = activity.activityPstm.GetOleDate();
            record.m_finish = activity.activityPftm.GetOleDate();
            record.m_ccfg = activity.ccfg;
            record.m_crob = activity.crob;
            record.m_oseq = activity.oseq;
            return;
        }
        record.m_rowEngineer = RowEngineerOfBar(chart, bar);
        record.m_start = activity.pstm.GetOleDate();
        record.m_finish = activity.pftm.GetOleDate();
        record.m_asln = activity.asln;
        return;
    }
    if (ShowsPlannedActivities(mode)) {
        CSpcPlan plan;
        chart.GetPlannedFromBar(bar, plan);
        record.m_ccfg = plan.ccfg;
        record.m_crac = plan.crac;
        record.m_aseq = plan.aseq;
        record.m_stat = plan.stat;
        record.m_start = plan.psct.GetOleDate();
        record.m_finish = plan.pfct.GetOleDate();
        if (mode == ViewMode::PlannedActivitiesByObject) {
            record.m_crob = plan.crob;
            record.m_oseq = plan.oseq;
        }
    }
}

void CClipboardCommands::FillFromQueue(CClipboardRecord &record, CPlandoraDoc &doc, ViewMode mode) const
{
    CString orderNumber;
    CString lineText;
    if (!m_frame.GetQueueSelectionKeys(orderNumber, lineText))
        return;
    if (mode == ViewMode::OrdersByEngineer) {
        CServiceOrder order;
        order.orno = orderNumber;
        doc.m_dataAccess.GetOrder(order);
        record.m_orno = order.orno;
        record.m_emno = order.emno;
        record.m_start = order.pstm.GetOleDate();
        record.m_finish = order.pftm.GetOleDate();
        record.m_osta = order.osta;
        return;
    }
    CServiceActivity activity;
    activity.orno = orderNumber;
    activity.acln = std::atoi(lineText.GetString());
    doc.m_dataAccess.LoadActivity(&activity);
    record.m_orno = activity.orno;
    record.m_acln = activity.acln;
    record.m_start = activity.pstm.GetOleDate();
    record.m_finish = activity.pftm.GetOleDate();
    record.m_asta = activity.asta;
}

int CClipboardCommands::IsQueueViewActive() const
{
    const CView *active = m_frame.GetActiveView();
    if (!active || active == static_cast<const CView *>(m_frame.GetBoardView()))
        return 0;
    return active == m_frame.GetQueuePane() ? 1 : 0;
}

// --- Paste -----------------------------------------------------------------------------------

int CClipboardCommands::IsPasteAvailable() const
{
    for (unsigned format : BoardPasteFormatsOfViewMode(ToStored(m_frame.GetViewMode()))) {
        if (CClipboard::HasFormat(format))
            return 1;
    }
    return 0;
}

void CClipboardCommands::OnUpdatePaste(CCmdUI *cmdUI) const
{
    cmdUI->Enable(IsPasteAvailable() == 1);
}

CClipboard::Fetched CClipboardCommands::FetchClipboardFile() const
{
    return CClipboard::Fetch(BoardPasteFormatsOfViewMode(ToStored(m_frame.GetViewMode())), CClipboard::Wait::Paste);
}

std::optional<CClipboardRecord::Bytes> CClipboardCommands::GetClipboardFile() const
{
    CClipboard::Fetched file = FetchClipboardFile();
    if (file.outcome != CClipboard::Outcome::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

void CClipboardCommands::OnPaste()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    const CClipboard::Fetched file = FetchClipboardFile();
    if (file.outcome == CClipboard::Outcome::NotRead) {
        // The program that copied the item holds it and does not hand it over: the
        // dispatcher learns why nothing was pasted.
        ShowMessageId(IDS_COPIED_ITEM_NOT_READ, MessageKindWarning, MB_OK);
        return;
    }
    if (file.outcome != CClipboard::Outcome::Read)
        return;
    std::optional<CClipboardRecord> record = CClipboardRecord::Load(file.bytes);
    if (!record || !record->HasValidKeys())
        return;
    DispatchPaste(*record, IsQueueViewActive());
    // A cut item can be pasted once; a copy stays for further pastes.
    if (record->m_cut == 1)
        CClipboard::Empty();
    if (CPlandoraView *view = m_frame.GetBoardView())
        view->m_canCut = false;
}

PasteRoutine CClipboardCommands::ChoosePasteRoutine(const CClipboardRecord &record, int destination)
{
    const bool queue = destination == 1;
    const ViewMode mode = record.m_viewMode;
    if (HasConfigurationOrObjectRows(mode))
        return PasteRoutine::OntoRow;
    if (!HasEngineerRows(mode))
        return PasteRoutine::None;
    if (record.m_source == 1)
        return queue ? PasteRoutine::None : PasteRoutine::FromQueue;
    if (record.m_source != 0)
        return PasteRoutine::None;
    // Orders are only ever cut, so mode 0 does not look at the cut flag.
    if (mode == ViewMode::OrdersByEngineer)
        return queue ? PasteRoutine::IntoQueue : PasteRoutine::BetweenRows;
    if (record.m_cut == 0)
        return PasteRoutine::OntoRow;
    if (record.m_cut != 1)
        return PasteRoutine::None;
    return queue ? PasteRoutine::IntoQueue : PasteRoutine::BetweenRows;
}

std::optional<COleDateTime> CClipboardCommands::KeptStartOfChartPaste(ViewMode viewMode, CClipboard::Wait wait)
{
    if (viewMode != ViewMode::ActivitiesByEngineer && viewMode != ViewMode::ActivitiesByOrder)
        return std::nullopt;
    // Every update-UI pass asks this. The copy's start is read once per change of the
    // clipboard and kept: a read waits for the program that owns the clipboard, which may be
    // another board busy with a reload, or one that hangs. A record that did not come within
    // the wait is no start; its late arrival is a change of its own. Both activity modes read
    // the same formats.
    struct Kept
    {
        unsigned long change = 0;
        std::optional<COleDateTime> start;
    };
    static Kept kept;
    const unsigned long change = CClipboard::ChangeCount();
    if (change != kept.change) {
        kept.change = change;
        kept.start = StartOfCopiedActivity(BoardPasteFormatsOfViewMode(ToStored(viewMode)), wait);
    }
    return kept.start;
}

void CClipboardCommands::DispatchPaste(CClipboardRecord &record, int destination)
{
    const PasteRoutines::Routine *routine = nullptr;
    switch (ChoosePasteRoutine(record, destination)) {
    case PasteRoutine::OntoRow:
        routine = &m_routines.pasteOntoRow;
        break;
    case PasteRoutine::BetweenRows:
        routine = &m_routines.pasteBetweenRows;
        break;
    case PasteRoutine::IntoQueue:
        routine = &m_routines.pasteIntoQueue;
        break;
    case PasteRoutine::FromQueue:
        routine = &m_routines.pasteFromQueue;
        break;
    case PasteRoutine::None:
        return;
    }
    if (routine && *routine)
        (*routine)(record);
}
