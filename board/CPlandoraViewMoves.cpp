#include "board/CPlandoraView.h"

#include "board/CChangeEntryMoves.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <exception>

// The end of a move of a bar by the control (event 46): every view mode runs the change
// sequence with its own entry; the hooks here read the item from the bar, apply the rule
// checks of the mode and put the bar back where it was when the move is not saved.

namespace {

bool SameObject(const CServiceObject &a, const CServiceObject &b)
{
    return a.ccfg == b.ccfg && a.crob == b.crob && a.oseq == b.oseq;
}

} // namespace

std::unique_ptr<CChangeSequence> CPlandoraView::NewChangeSequence()
{
    auto sequence = std::make_unique<CChangeSequence>(m_chart, *GetPlandoraDoc(), FrameBusyCount());
    if (m_changeProgress)
        sequence->SetProgressFactory(m_changeProgress);
    return sequence;
}

void CPlandoraView::OnGanttEvent45(int bar)
{
    m_moveStartText = m_chart.GetBlockStart(bar);
    m_moveEndText = m_chart.GetBlockEnd(bar);
    m_moveStartRow = m_chart.GetBlockRow(bar);
}

void CPlandoraView::RestoreBarPosition(int bar)
{
    m_chart.SetBlockRow(bar, m_moveStartRow);
    m_chart.SetBlockStart(bar, m_moveStartText);
    m_chart.SetBlockEnd(bar, m_moveEndText);
}

void CPlandoraView::PutBackBar(int bar, bool fromMoveStart)
{
    if (!fromMoveStart)
        m_moveStartText = m_downStartText;
    RestoreBarPosition(bar);
}

void CPlandoraView::OnGanttEvent46(int bar)
{
    m_moveSaved = false;
    CBusyGuard busy(FrameBusyCount());
    const IBoardFrame *frame = GetBoardFrame();
    if (frame && GetPlandoraDoc() != nullptr) {
        const ViewMode mode = frame->GetViewMode();
        try {
            const std::unique_ptr<CChangeSequence> sequence = NewChangeSequence();
            CChangeContext context;
            const CChangeEntry entry = MoveChangeEntry(mode, m_event44Seen || m_event48Seen);
            m_moveSaved = sequence->Run(entry, MoveHooks(mode, bar), context).done;
        } catch (const std::exception &) {
            // A control that refuses a call ends the move where it got.
        }
    }
    // Whatever the branch did: the length-change marks never carry over to the next move.
    m_event44Seen = false;
    m_event48Seen = false;
}

CChangeHooks CPlandoraView::MoveHooks(ViewMode viewMode, int bar)
{
    CChangeHooks hooks;
    hooks.readItem = [this, viewMode, bar](CChangeContext &context) {
        context.bar = bar;
        context.oldRow = m_moveStartRow;
        context.newRow = m_chart.GetBlockRow(bar);
        return ReadMovedItem(viewMode, context);
    };
    hooks.checkRules = [this, viewMode](CChangeContext &context) { return CheckMoveRules(viewMode, context); };
    hooks.putBack = [this, viewMode](CChangeContext &context, ChangeStop stop) {
        // The engineer activity views put back with the start of the move's begin, except
        // after No to the overlap question.
        const bool fromMoveStart = ShowsEngineerActivities(viewMode) && stop != ChangeStop::OverlapNo;
        PutBackBar(context.bar, fromMoveStart);
    };
    hooks.end = [this](CChangeContext &, bool done) {
        m_moveSaved = done;
        m_event44Seen = false;
        m_event48Seen = false;
    };
    return hooks;
}

bool CPlandoraView::ReadMovedItem(ViewMode viewMode, CChangeContext &context)
{
    const int bar = context.bar;
    if (bar < 0 || bar >= m_chart.GetBlockCount())
        return false;
    switch (viewMode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration:
        m_chart.GetOrderFromBar(bar, context.order);
        if (viewMode == ViewMode::OrdersByEngineer) {
            m_chart.GetEngineerFromRow(context.oldRow, context.from);
            m_chart.GetEngineerFromRow(context.newRow, context.to);
        } else {
            // In the configuration view the order keeps its own engineer.
            context.from.emno = context.order.emno;
            context.to.emno = context.order.emno;
        }
        context.start = context.order.pstm;
        context.finish = context.order.pftm;
        context.orderFlag = 0;
        return true;
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder:
        m_chart.GetActivityFromBar(bar, context.activity);
        m_chart.GetEngineerFromRow(context.oldRow, context.from);
        m_chart.GetEngineerFromRow(context.newRow, context.to);
        context.start = context.activity.pstm;
        context.finish = context.activity.pftm;
        return true;
    case ViewMode::ActivitiesByObject:
        m_chart.GetActivityFromBar(bar, context.activity);
        // Object rows: the ERP call carries no engineer and the activity's own times.
        context.start = context.activity.activityPstm;
        context.finish = context.activity.activityPftm;
        return true;
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject:
        m_chart.GetPlannedFromBar(bar, context.plan);
        context.start = context.plan.psct;
        context.finish = context.plan.pfct;
        return true;
    default:
        return false;
    }
}

bool CPlandoraView::CheckMoveRules(ViewMode viewMode, CChangeContext &context)
{
    auto refuse = [](int id, int kind) {
        ShowMessageId(id, kind, MB_OK);
        return false;
    };
    auto sameConfiguration = [&] {
        CString key;
        CString name;
        m_chart.GetRowKeyAndName(context.newRow, key, name);
        return key == m_chart.GetRowUser1(context.oldRow);
    };
    auto sameObject = [&] {
        CServiceObject moved;
        CServiceObject before;
        m_chart.GetObjectFromRow(context.newRow, moved);
        m_chart.GetObjectFromRow(context.oldRow, before);
        return SameObject(moved, before);
    };
    switch (viewMode) {
    case ViewMode::OrdersByConfiguration:
        return sameConfiguration() || refuse(IDS_ORDER_OTHER_CONFIGURATION, MessageKindWarning);
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder: {
        const bool sameEngineer = context.from.emno == context.to.emno;
        // An assignment the engineer rejected goes back on its own row without a word.
        if (sameEngineer && context.activity.rjtm.IsValid() && context.activity.rjtm.GetOleDate() != 0.0)
            return false;
        int line = 0;
        if (!sameEngineer
            && GetPlandoraDoc()->m_dataAccess.GetEngineerAssignent(context.activity, context.to.emno, &line) == 1)
            return refuse(IDS_ACTIVITY_ALREADY_ASSIGNED, MessageKindInformation);
        return true;
    }
    case ViewMode::ActivitiesByObject:
        return sameObject() || refuse(IDS_ACTIVITY_OTHER_OBJECT, MessageKindWarning);
    case ViewMode::PlannedActivitiesByConfiguration:
        return sameConfiguration() || refuse(IDS_PLANNED_OTHER_CONFIGURATION, MessageKindWarning);
    case ViewMode::PlannedActivitiesByObject:
        return sameObject() || refuse(IDS_PLANNED_OTHER_OBJECT, MessageKindWarning);
    default:
        return true;
    }
}
