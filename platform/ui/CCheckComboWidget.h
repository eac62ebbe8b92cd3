#pragma once

#include <QComboBox>

// The Qt side of a check combo box: a drop-down list whose items carry check marks.
// A click on an item in the open list toggles its mark and keeps the list open (Space
// does the same for the current item); the closed box shows the checked items' texts.
// The widget reports CBN_DROPDOWN when the list opens, CBN_CLOSEUP when it closes and
// CBN_KILLFOCUS when the focus leaves the box (not when it goes to the box's own list).
class CCheckComboWidget : public QComboBox
{
public:
    explicit CCheckComboWidget(QWidget *parent = nullptr);

    bool IsChecked(int index) const;
    bool SetChecked(int index, bool checked);
    // The texts of the checked items, in item order, joined by ", ".
    QString CheckedText() const;

    void showPopup() override;
    void hidePopup() override;

    // Marks a widget whose focus loss the widget reports itself (the dialog templates'
    // focus watcher leaves it alone).
    static constexpr const char *kOwnFocusNotifyProperty = "ownFocusNotify";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void MakeCheckable(int first, int last);
    void Toggle(int index);

    bool m_popupShown = false;
};
