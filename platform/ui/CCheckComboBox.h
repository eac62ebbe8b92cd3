#pragma once

#include "platform/ui/CComboBox.h"

class CCheckComboWidget;

// Class name of the check combo box in dialog templates (ControlKind::Custom).
inline constexpr const char *kCheckComboBoxClassName = "CheckComboBox";

// A drop-down list of text items with a check mark each, set and read by item index; the
// items keep the order they were added in. Notifications as an ordinary combo box's:
// CBN_DROPDOWN, CBN_CLOSEUP when the list closes, CBN_KILLFOCUS when the focus leaves.
class CCheckComboBox : public CComboBox
{
public:
    static void RegisterControlClass();

    // 1 when the item has its check mark, 0 when not, CB_ERR for a bad index.
    int GetCheck(int index) const;
    // Sets or clears the mark; answers 0, or CB_ERR for a bad index.
    int SetCheck(int index, bool check = true);
    // Width of the open list in pixels (at least the box's width).
    int SetDroppedWidth(int width);
    int GetDroppedWidth() const;
    // The checked items' texts joined by ", " (what the closed box shows).
    CString GetCheckedText() const;

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    CCheckComboWidget *Widget() const;
};
