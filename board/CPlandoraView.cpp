#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "chart/GanttDesignTime.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CWinApp.h"
#include "res/Resource.h"

#include <exception>
#include <mutex>

CPlandoraView::CPlandoraView() : CFormView(IDD_PLANDORA_FORM)
{
    RegisterControlClass();
    MapEnableHandlers();
    MapViewCommands();
    // Details sessions of rows and bars.
    MapDetailsCommands();
    MapItemCommandForwarders();
}

CPlandoraView::~CPlandoraView()
{
    // The chart goes with the view; nothing it holds may call back into it meanwhile. (The
    // control's window may already be gone here, so its event connection is left alone.)
    m_chart.SetView(nullptr);
    m_chart.SetSelectionResetHandler(nullptr);
}

void CPlandoraView::RegisterControlClass()
{
    static std::once_flag once;
    std::call_once(once, [] {
        CDialogTemplate::RegisterCustomControl("GanttControl", [](QWidget *parent) -> QWidget * {
            auto *control = new GanttControl(parent);
            ApplyGanttDesignTime(*control);
            return control;
        });
    });
}

void CPlandoraView::OnInitialUpdate()
{
    // The form's data exchange never runs, and nothing is loaded here: the chart is set up
    // and filled when the frame applies the user settings.
    if (auto *control = qobject_cast<GanttControl *>(GetDlgItemWidget(IDC_GANTT)))
        m_chart.AttachControl(control);
    if (const CFrameWnd *frame = GetParentFrame(); frame && m_chart.GetControl())
        m_chart.SetSelectionActive(frame->GetActiveView() == this);
    m_chart.SetDocument(GetPlandoraDoc());
    m_chart.SetFrameState(GetBoardFrame());
    m_chart.SetView(this);
    m_chart.SetEventSink(this);
    // A reset chart has no bars: every index the view keeps goes with them.
    m_chart.SetSelectionResetHandler([this] {
        m_selectedBar = -1;
        m_hoverBar = -1;
        m_downKeys.reset();
    });
    m_hoverTimerFired = false;
    m_toolTip.SetOwner(this);
    // A box the planner's next step took away comes back only after the pointer rested on
    // a bar again.
    m_toolTip.SetDismissHandler([this] {
        if (m_hoverTimerId != 0)
            KillTimer(static_cast<int>(m_hoverTimerId));
        m_hoverTimerId = 0;
        m_hoverTimerFired = false;
        m_hoverBar = -1;
    });
}

void CPlandoraView::OnActivateView(bool activate, CView *activateView, CView *deactiveView)
{
    CFormView::OnActivateView(activate, activateView, deactiveView);
    if (m_chart.GetControl())
        m_chart.SetSelectionActive(activate);
}

void CPlandoraView::SetBoardFrame(IBoardFrame *frame)
{
    m_frame = frame;
    m_chart.SetFrameState(frame);
}

IBoardFrame *CPlandoraView::GetBoardFrame() const
{
    if (m_frame)
        return m_frame;
    if (auto *frame = dynamic_cast<IBoardFrame *>(GetParentFrame()))
        return frame;
    return dynamic_cast<IBoardFrame *>(AfxGetMainWnd());
}

CPlandoraDoc *CPlandoraView::GetPlandoraDoc() const
{
    if (m_chart.GetDocument())
        return m_chart.GetDocument();
    return dynamic_cast<CPlandoraDoc *>(GetDocument());
}

void CPlandoraView::OnSize(int width, int height)
{
    CFormView::OnSize(width, height);
    QWidget *control = GetDlgItemWidget(IDC_GANTT);
    if (!control)
        return;
    try {
        const QRect rect = GetWindowRect();
        control->setGeometry(0, 0, rect.width(), rect.height());
        control->update();
    } catch (const std::exception &) {
        // A control that cannot be resized keeps its size.
    }
}

void CPlandoraView::OnTimer(int id)
{
    m_hoverTimerFired = true;
    if (id == IDT_TOOLTIP_HOVER)
        ShowRestingToolTip();
    CFormView::OnTimer(id);
}

void CPlandoraView::ResetViewState()
{
    m_selectedRow = -1;
    m_selectedBar = -1;
    m_pDragImage.reset();
    m_dragging = false;
    ClearBarStates();
    m_canActivitiesByOrder = false;
}

void CPlandoraView::ClearBarStates()
{
    m_canRelease = false;
    m_canCut = false;
    m_canCopy = false;
    m_canInterrupt = false;
    m_canRemoveInterrupt = false;
    m_canMakeAppointment = false;
    m_canRemoveAppointment = false;
    m_canUnassign = false;
}

void CPlandoraView::ResetActionStates(int button, int shift, long /*x*/, long /*y*/)
{
    if (button != 1 || shift == 0)
        return;
    ClearBarStates();
}

int CPlandoraView::GetSnapMinutes() const
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    switch (doc ? doc->m_settings.grid : 0) {
    case 1:
        return 5;
    case 2:
        return 10;
    case 3:
        return 15;
    case 4:
        return 20;
    case 5:
        return 30;
    default:
        return 1;
    }
}

double CPlandoraView::GetSelectedDuration() const
{
    const IBoardFrame *frame = GetBoardFrame();
    if (m_selectedBar < 0 || !frame || m_selectedBar >= m_chart.GetBlockCount())
        return 0.0;
    // The item read back from its bar carries the dates the bar shows (planned or actual,
    // by mode and planned progress), so its length is the bar's own.
    const COleDateTime start = m_chart.GetBlockStartTime(m_selectedBar);
    const COleDateTime end = m_chart.GetBlockEndTime(m_selectedBar);
    if (start.GetStatus() != COleDateTime::valid || end.GetStatus() != COleDateTime::valid)
        return 0.0;
    return (end - start).GetTotalDays();
}

// --- Removal of bars -----------------------------------------------------------------------

namespace {

// The index a kept bar index takes after the removal of bars (ascending): -1 when it went
// itself, else lowered by the removed bars below it.
int FollowRemoval(int index, const std::vector<int> &bars)
{
    if (index < 0)
        return index;
    int below = 0;
    for (int bar : bars) {
        if (bar == index)
            return -1;
        if (bar > index)
            break;
        ++below;
    }
    return index - below;
}

} // namespace

void CPlandoraView::BarsRemoved(const std::vector<int> &bars, int /*newSelectedBar*/)
{
    if (bars.empty())
        return;
    const int selected = FollowRemoval(m_selectedBar, bars);
    const bool selectionGone = m_selectedBar >= 0 && selected == -1;
    m_selectedBar = selected;
    m_hoverBar = FollowRemoval(m_hoverBar, bars);
    // The enable states described the removed bar: nothing is offered for a bar that is
    // not there any more.
    if (selectionGone) {
        ClearBarStates();
        m_canActivitiesByOrder = false;
        m_downKeys.reset();
    }
}
