#include "platform/ui/CDataExchange.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/QtText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

void FailWith(CDataExchange *pDX, const CString &message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

bool ParseLong(const CString &text, long &value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    errno = 0;
    char *end = nullptr;
    const long parsed = std::strtol(trimmed.GetString(), &end, 10);
    if (errno != 0 || !end || *end != '\0')
        return false;
    value = parsed;
    return true;
}

bool ParseDouble(const CString &text, double &value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    // The "C" form: a full stop as decimal separator whatever the locale.
    bool ok = false;
    const double parsed = QString::fromUtf8(trimmed.GetString()).toDouble(&ok);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

CWnd *Item(CDataExchange *pDX, int id)
{
    pDX->PrepareCtrl(id);
    return pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(id) : nullptr;
}

} // namespace

QWidget *CDataExchange::PrepareCtrl(int id)
{
    m_idLastControl = id;
    return m_pDlgWnd ? m_pDlgWnd->GetDlgItemWidget(id) : nullptr;
}

void CDataExchange::Fail()
{
    if (m_pDlgWnd) {
        if (QWidget *control = m_pDlgWnd->GetDlgItemWidget(m_idLastControl)) {
            control->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                edit->selectAll();
        }
    }
    throw Failure{};
}

void DDX_Text(CDataExchange *pDX, int id, CString &value)
{
    CWnd *item = Item(pDX, id);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate)
        value = item->GetWindowText();
    else
        item->SetWindowText(value);
}

void DDX_Text(CDataExchange *pDX, int id, long &value)
{
    CWnd *item = Item(pDX, id);
    if (!item)
        return;
    if (!pDX->m_bSaveAndValidate) {
        item->SetWindowText(CString::Formatted("%ld", value));
        return;
    }
    long parsed = 0;
    if (!ParseLong(item->GetWindowText(), parsed))
        FailWith(pDX, "Please enter an integer.");
    value = parsed;
}

void DDX_Text(CDataExchange *pDX, int id, int &value)
{
    CWnd *item = Item(pDX, id);
    if (!item)
        return;
    if (!pDX->m_bSaveAndValidate) {
        item->SetWindowText(CString::Formatted("%d", value));
        return;
    }
    long parsed = 0;
    if (!ParseLong(item->GetWindowText(), parsed) || parsed < INT_MIN || parsed > INT_MAX)
        FailWith(pDX, "Please enter an integer.");
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange *pDX, int id, double &value)
{
    CWnd *item = Item(pDX, id);
    if (!item)
        return;
    if (!pDX->m_bSaveAndValidate) {
        item->SetWindowText(CString::Formatted("%.15g", value));
        return;
    }
    double parsed = 0.0;
    if (!ParseDouble(item->GetWindowText(), parsed))
        FailWith(pDX, "Please enter a number.");
    value = parsed;
}

void DDX_Check(CDataExchange *pDX, int id, int &value)
{
    auto *button = static_cast<CButton *>(Item(pDX, id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange *pDX, int id, int &value)
{
    auto *first = qobject_cast<QAbstractButton *>(pDX->PrepareCtrl(id));
    if (!first)
        return;
    const QList<QAbstractButton *> buttons = first->group() ? first->group()->buttons() : QList<QAbstractButton *>{first};
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                value = i;
        }
        return;
    }
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
}

void DDX_CBIndex(CDataExchange *pDX, int id, int &index)
{
    auto *combo = static_cast<CComboBox *>(Item(pDX, id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange *pDX, int id, CString &value)
{
    auto *combo = static_cast<CComboBox *>(Item(pDX, id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    if (combo->SelectString(-1, value) == CB_ERR) {
        auto *qcombo = qobject_cast<QComboBox *>(combo->GetWidget());
        if (qcombo && qcombo->isEditable())
            qcombo->setEditText(ToQString(value));
    }
}

void DDX_CBStringExact(CDataExchange *pDX, int id, CString &value)
{
    auto *combo = static_cast<CComboBox *>(Item(pDX, id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    const int index = combo->FindStringExact(-1, value);
    if (index != CB_ERR) {
        combo->SetCurSel(index);
        return;
    }
    auto *qcombo = qobject_cast<QComboBox *>(combo->GetWidget());
    if (qcombo && qcombo->isEditable())
        qcombo->setEditText(ToQString(value));
}

void DDX_LBIndex(CDataExchange *pDX, int id, int &index)
{
    auto *list = static_cast<CListBox *>(Item(pDX, id));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange *pDX, int id, CString &value)
{
    auto *list = static_cast<CListBox *>(Item(pDX, id));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate) {
        const int index = list->GetCurSel();
        value = index < 0 ? CString() : list->GetText(index);
        return;
    }
    list->SetCurSel(list->FindString(-1, value));
}

void DDX_Control(CDataExchange *pDX, int id, CWnd &control)
{
    if (control.IsWindow())
        return;
    if (QWidget *widget = pDX->PrepareCtrl(id))
        control.Attach(widget, false);
}

void DDV_MaxChars(CDataExchange *pDX, const CString &value, int maxChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (auto *edit = qobject_cast<QLineEdit *>(pDX->m_pDlgWnd->GetDlgItemWidget(pDX->m_idLastControl)))
            edit->setMaxLength(maxChars);
        return;
    }
    if (QString::fromUtf8(value.GetString()).size() > maxChars)
        FailWith(pDX, CString::Formatted("Enter no more than %d characters.", maxChars));
}

void DDV_MinMaxInt(CDataExchange *pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    FailWith(pDX, CString::Formatted("Please enter an integer between %d and %d.", minValue, maxValue));
}

void DDV_MinMaxDouble(CDataExchange *pDX, double value, double minValue, double maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    FailWith(pDX, CString::Formatted("Please enter a number between %g and %g.", minValue, maxValue));
}
