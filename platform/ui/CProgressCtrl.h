#pragma once

#include "platform/ui/CWnd.h"

// Progress bar. Range, position and step live with the control, so every wrapper of the
// same control sees the same values. A range whose bounds are equal is allowed (the bar
// then shows full). StepIt past the upper bound starts over from the lower bound.
class CProgressCtrl : public CWnd
{
public:
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int &lower, int &upper) const;
    int SetPos(int pos);   // previous position; clamped to the range
    int GetPos() const;
    int OffsetPos(int delta); // previous position
    int SetStep(int step); // previous step
    int StepIt();          // previous position
};
