#include "platform/ui/CButton.h"

#include <QCheckBox>
#include <QGroupBox>

int CButton::GetCheck() const
{
    QWidget *widget = GetWidget();
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
        }
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked() ? 1 : 0;
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->isChecked() ? 1 : 0;
    return 0;
}

void CButton::SetCheck(int check)
{
    QWidget *widget = GetWidget();
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        if (check == 2)
            box->setTristate(true);
        box->setCheckState(check == 2 ? Qt::PartiallyChecked : (check ? Qt::Checked : Qt::Unchecked));
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->isCheckable())
            button->setChecked(check != 0);
    }
}
