#pragma once

#include "platform/ui/CListBox.h"

// Notification of a check-list box when the user ticks or clears an item.
inline constexpr int CLBN_CHKCHANGE = 40;

// A list box whose items carry a check box. Items added with the list box's own calls get
// an unchecked box. Reports LBN_SELCHANGE when the current item changes and
// CLBN_CHKCHANGE when the user changes a check.
class CCheckListBox : public CListBox
{
public:
    // Takes over the list control id of parent (a list box of its dialog template).
    bool SubclassDlgItem(int id, CWnd *parent);

    // check: 0 cleared, 1 checked. Does nothing for an index outside the list.
    void SetCheck(int index, int check);
    // 0 or 1; -1 for an index outside the list.
    int GetCheck(int index) const;

    // Makes the items of a Qt list checkable, those there already and those to come.
    static void MakeCheckable(QWidget *list);

protected:
    QWidget *CreateWidget(QWidget *parent) override;
};
