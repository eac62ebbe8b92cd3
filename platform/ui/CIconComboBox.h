#pragma once

#include "platform/ui/CComboBox.h"

// A drop-down list whose items are icons of the resources. Each item's text is the icon's
// resource id in decimal; the list and the closed box draw only the icon, centred, and a
// box without current selection draws none. Items are the icon's height plus 2 pixels high.
class CIconComboBox : public CComboBox
{
public:
    CIconComboBox();

    // Takes over the combo control id of parent (a drop-down list of its dialog template).
    bool SubclassDlgItem(int id, CWnd *parent);

    // Appends (AddIcon) or inserts at index (InsertIcon) the icon iconId; answers the new
    // index, or -1 when no such icon exists (nothing is added).
    int AddIcon(int iconId);
    int InsertIcon(int index, int iconId);
    // Selects the item of iconId; without one, item 0 of a list that is not empty. Answers
    // the selected index, CB_ERR when the list is empty.
    int SelectIcon(int iconId);
    // Deletes the item of iconId; answers the remaining count, CB_ERR when there is none.
    int DeleteIcon(int iconId);
    // The icon id of an item, 0 for an index outside the list.
    int GetIconId(int index) const;

    int GetIconWidth() const { return m_iconWidth; }
    int GetIconHeight() const { return m_iconHeight; }

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    void SetUp(QWidget *combo);

    int m_iconWidth;
    int m_iconHeight;
};
