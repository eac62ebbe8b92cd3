#pragma once

#include "platform/ui/CWnd.h"

// Single- or multi-line edit control; its text is the window text.
class CEdit : public CWnd
{
public:
    void SetLimitText(int maxChars); // 0 lifts the limit
    void LimitText(int maxChars) { SetLimitText(maxChars); }
    void SetReadOnly(bool readOnly = true);
    void SetSel(int start, int end); // -1 as start removes the selection; end -1 is the end of the text
};
