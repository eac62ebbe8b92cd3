#pragma once

#include "platform/ui/CDialog.h"
#include "platform/ui/WindowConstants.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs a modal dialog; whileOpen acts on it once it shows. A dialog still open afterwards
// is ended with IDABORT, so a test sees that it stayed open.
template<typename Dialog>
int RunModal(Dialog &dialog, const std::function<void(Dialog &)> &whileOpen)
{
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        whileOpen(dialog);
        if (dialog.IsWindow())
            QTimer::singleShot(0, &call, [&] {
                if (dialog.IsWindow())
                    dialog.EndDialog(IDABORT);
            });
    });
    return dialog.DoModal();
}

inline QComboBox *Combo(CDialog &d, int id) { return qobject_cast<QComboBox *>(d.GetDlgItemWidget(id)); }
inline QLineEdit *LineEdit(CDialog &d, int id) { return qobject_cast<QLineEdit *>(d.GetDlgItemWidget(id)); }
inline QDateTimeEdit *Picker(CDialog &d, int id) { return qobject_cast<QDateTimeEdit *>(d.GetDlgItemWidget(id)); }
inline void Press(CDialog &d, int id) { qobject_cast<QAbstractButton *>(d.GetDlgItemWidget(id))->click(); }

// Picks an entry of a drop-down list as the planner does (the list reports the change).
inline void Pick(CDialog &d, int id, int index)
{
    QComboBox *combo = Combo(d, id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
