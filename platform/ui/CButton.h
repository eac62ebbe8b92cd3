#pragma once

#include "platform/ui/CWnd.h"

// Push button, check box, radio button or group box of a dialog.
class CButton : public CWnd
{
public:
    // 0 clear, 1 checked, 2 indeterminate (tri-state check boxes).
    int GetCheck() const;
    void SetCheck(int check);
};
