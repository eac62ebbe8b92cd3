#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "gantt/GanttDesignTime.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CWinApp.h"
#include "res/Resource.h"

#include <exception>
#include <mutex>

CPlandoraView::CPlandoraView() : CFormView(IDD_PLANDORA_FORM)
{
    RegisterControlClass();
}

CPlandoraView::~CPlandoraView() = default;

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
    m_hoverTimerFired = false;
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
    CFormView::OnTimer(id);
}

IBoardFrame *CPlandoraView::GetBoardFrame() const
{
    return dynamic_cast<IBoardFrame *>(AfxGetMainWnd());
}
