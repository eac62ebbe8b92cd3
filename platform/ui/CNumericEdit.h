#pragma once

#include "platform/ui/CEdit.h"

// An edit box that holds digits only: typed characters other than "0" to "9" are dropped,
// and text that arrives otherwise (pasted, dropped or set) keeps only its digits, so that
// "-5x7" becomes "57". Backspace, Delete and the cursor keys work as usual. A length limit
// counts digits: text keeps its first digits up to the limit, so a paste of "1x2345"
// into a four-digit edit gives "1234".
class CNumericEdit : public CEdit
{
public:
    // Takes over the edit control id of parent (an edit of its dialog template).
    bool SubclassDlgItem(int id, CWnd *parent);

    // At most maxChars digits (0 lifts the limit). Hides CEdit's limit, which would cut
    // pasted text before its non-digits are dropped.
    void SetLimitText(int maxChars);
    void LimitText(int maxChars) { SetLimitText(maxChars); }

    // The digits of text, in order.
    static CString DigitsOf(const CString &text);

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    static void FilterDigits(QWidget *edit);
};
