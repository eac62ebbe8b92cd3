#include "platform/ui/CEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

void CEdit::SetLimitText(int maxChars)
{
    if (auto *edit = qobject_cast<QLineEdit *>(GetWidget()))
        edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void CEdit::SetReadOnly(bool readOnly)
{
    if (auto *edit = qobject_cast<QLineEdit *>(GetWidget()))
        edit->setReadOnly(readOnly);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(GetWidget()))
        plain->setReadOnly(readOnly);
}

void CEdit::SetSel(int start, int end)
{
    auto *edit = qobject_cast<QLineEdit *>(GetWidget());
    if (!edit)
        return;
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int length = static_cast<int>(edit->text().size());
    const int last = (end < 0 || end > length) ? length : end;
    edit->setSelection(std::min(start, length), last - std::min(start, length));
}
