#pragma once

#include "gantt/CSchedOCX.h"
#include "platform/afx/CString.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CFormView.h"

class IBoardFrame;

// The planning board view: the upper pane of the main frame, a form on template 101 whose
// only control is the Gantt control 1000. The chart is attached to that control at the
// initial update and filled when the frame applies the user settings; the control always
// covers the whole view.
class CPlandoraView : public CFormView
{
public:
    CPlandoraView();
    ~CPlandoraView() override;

    static const char *GetRuntimeClassName() { return "CPlandoraView"; }
    static CPlandoraView *CreateObject() { return new CPlandoraView; }

    // Makes dialog templates build the Gantt control (class "GanttControl") with the
    // planning form's design-time state.
    static void RegisterControlClass();

    void OnInitialUpdate() override;

    CSchedOCX m_chart;
    CString m_downStartText;
    bool m_moveSaved = false;
    short m_hoverBar = -1;
    int m_downX = 0;
    int m_downY = 0;
    short m_selectedRow = -1;
    short m_selectedBar = -1;
    COleDateTime m_selectedTime;
    CString m_moveStartText;
    CString m_moveEndText;
    short m_moveStartRow = -1;
    int m_hoverX = 0;
    int m_hoverY = 0;
    unsigned m_hoverTimerId = 0;
    bool m_hoverTimerFired = false;
    bool m_event44Seen = false;
    bool m_event48Seen = false;
    bool m_dragging = false;
    int m_dragHighlight = -1;
    bool m_canRelease = false;
    bool m_canCut = false;
    bool m_canCopy = false;
    bool m_canInterrupt = false;
    bool m_canRemoveInterrupt = false;
    bool m_canMakeAppointment = false;
    bool m_canRemoveAppointment = false;
    bool m_canUnassign = false;
    bool m_canActivitiesByOrder = false;
    short m_highlightedStyle = 1;
    short m_menuRow = -1;

protected:
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;

    // The main window, when it is a board frame.
    IBoardFrame *GetBoardFrame() const;
};
