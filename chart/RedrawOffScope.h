#pragma once

#include "chart/CSchedOCX.h"

// Switches the control's redraw off for a bulk change and on again when the scope ends,
// on every path, also when the control throws.
class RedrawOffScope
{
public:
    explicit RedrawOffScope(CSchedOCX &control) : m_control(control) { m_control.SetAutoRedraw(false); }
    ~RedrawOffScope()
    {
        try {
            m_control.SetAutoRedraw(true);
        } catch (...) {
            // Switching redraw back on is not refused; never let a destructor throw.
        }
    }
    RedrawOffScope(const RedrawOffScope &) = delete;
    RedrawOffScope &operator=(const RedrawOffScope &) = delete;

private:
    CSchedOCX &m_control;
};
