#include "platform/ui/CNumericEdit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps the digits of whatever the edit would take and moves the cursor with them. The
// edit applies the reduced text instead of refusing the whole input, so a paste of
// "-5x7" gives "57" and never shows the minus sign.
class DigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;

    void SetLimit(int limit) { m_limit = limit; }

    State validate(QString &input, int &pos) const override
    {
        QString digits;
        digits.reserve(input.size());
        int cursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                continue;
            digits.append(c);
            if (i < pos)
                ++cursor;
        }
        if (m_limit > 0 && digits.size() > m_limit)
            digits.truncate(m_limit);
        input = digits;
        pos = std::min(cursor, static_cast<int>(digits.size()));
        return Acceptable;
    }

private:
    int m_limit = 0;
};

} // namespace

CString CNumericEdit::DigitsOf(const CString &text)
{
    CString digits;
    for (const char c : text.Str()) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

void CNumericEdit::FilterDigits(QWidget *widget)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit || dynamic_cast<const DigitsOnly *>(edit->validator()))
        return;
    edit->setValidator(new DigitsOnly(edit));
    // Text that was there before keeps only its digits as well.
    edit->setText(edit->text());
}

QWidget *CNumericEdit::CreateWidget(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    FilterDigits(edit);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { CWnd::NotifyParent(edit, EN_CHANGE); });
    return edit;
}

bool CNumericEdit::SubclassDlgItem(int id, CWnd *parent)
{
    QWidget *widget = parent ? parent->GetDlgItemWidget(id) : nullptr;
    if (!qobject_cast<QLineEdit *>(widget))
        return false;
    Attach(widget);
    FilterDigits(widget);
    return true;
}

void CNumericEdit::SetLimitText(int maxChars)
{
    auto *edit = qobject_cast<QLineEdit *>(GetWidget());
    if (!edit)
        return;
    FilterDigits(edit);
    auto *validator = const_cast<DigitsOnly *>(dynamic_cast<const DigitsOnly *>(edit->validator()));
    if (!validator)
        return;
    // The edit itself takes any length; the digits are cut once the others are gone.
    edit->setMaxLength(32767);
    validator->SetLimit(std::max(maxChars, 0));
    edit->setText(edit->text());
}
