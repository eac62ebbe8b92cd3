#pragma once

#include "platform/afx/CString.h"

// Receiver of the Gantt control's events (the event map of the window that hosts the
// chart). Which gesture raises which event, and in which order, is listed at GanttControl.
// Every handler has an empty default. Where two events share a handler the
// event number comes first. Handlers run on the user-interface thread; an exception that
// a handler lets out is caught and logged by the control, never passed on to Qt.
class CSchedOCXEvents
{
public:
    virtual ~CSchedOCXEvents() = default;

    virtual void OnBarActivated(int /*bar*/) {}                                        // 5
    virtual void OnBarSelected(int /*eventId*/, int /*bar*/) {}                        // 15, 16
    virtual void OnRowHeaderActivated(int /*row*/, int /*column*/) {}                  // 17
    virtual void OnRowClicked(int /*eventId*/, int /*row*/, int /*column*/) {}         // 21, 22
    virtual void OnMoveFinished(int /*eventId*/, int /*bar*/) {}                       // 33, 34
    virtual void OnRowHeightChanged(int /*row*/, int /*height*/) {}                    // 35
    virtual void OnChartClicked(int /*eventId*/, const CString & /*date*/, int /*row*/, int /*button*/) {} // 42, 43
    virtual void OnBarStretched(int /*eventId*/, int /*bar*/, const CString & /*date*/) {} // 44, 48
    virtual void OnBarMoveBegin(int /*bar*/, int /*row*/, int /*part*/) {}             // 45
    virtual void OnBarMoved(int /*bar*/) {}                                            // 46
    // code: 0 line and 2 page towards earlier dates, 1 and 3 towards later ones, 4 a jump.
    virtual void OnTimescaleScrolled(const CString & /*start*/, int /*columns*/, int /*code*/) {} // 61
    virtual void OnMouseDown(int /*button*/, int /*shift*/, long /*x*/, long /*y*/) {} // -605
    virtual void OnMouseMove(int /*button*/, int /*shift*/, long /*x*/, long /*y*/) {} // -606
    virtual void OnMouseUp(int /*button*/, int /*shift*/, long /*x*/, long /*y*/) {}   // -607
};
