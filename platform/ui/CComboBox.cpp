#include "platform/ui/CComboBox.h"

#include "platform/ui/ItemSearch.h"
#include "platform/ui/QtText.h"

#include <QComboBox>

namespace {

QComboBox *Combo(QWidget *widget)
{
    return qobject_cast<QComboBox *>(widget);
}

int Find(const QComboBox *combo, int start, const QString &text, bool exact)
{
    return FindItemIndex(combo->count(), start, text, exact, [combo](int index) { return combo->itemText(index); });
}

} // namespace

int CComboBox::AddString(const CString &text)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    combo->addItem(ToQString(text));
    return combo->count() - 1;
}

int CComboBox::InsertString(int index, const CString &text)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index > combo->count())
        return CB_ERR;
    const int at = index < 0 ? combo->count() : index;
    combo->insertItem(at, ToQString(text));
    return at;
}

int CComboBox::DeleteString(int index)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->removeItem(index);
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox *combo = Combo(GetWidget()))
        combo->clear();
}

int CComboBox::GetCount() const
{
    QComboBox *combo = Combo(GetWidget());
    return combo ? combo->count() : 0;
}

int CComboBox::GetCurSel() const
{
    QComboBox *combo = Combo(GetWidget());
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString &text) const
{
    text = GetLBText(index);
}

CString CComboBox::GetLBText(int index) const
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return CString();
    return ToCString(combo->itemText(index));
}

int CComboBox::GetLBTextLen(int index) const
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    return GetLBText(index).GetLength();
}

int CComboBox::FindString(int start, const CString &text) const
{
    QComboBox *combo = Combo(GetWidget());
    return combo ? Find(combo, start, ToQString(text), false) : CB_ERR;
}

int CComboBox::FindStringExact(int start, const CString &text) const
{
    QComboBox *combo = Combo(GetWidget());
    return combo ? Find(combo, start, ToQString(text), true) : CB_ERR;
}

int CComboBox::SelectString(int start, const CString &text)
{
    const int index = FindString(start, text);
    if (index != CB_ERR)
        SetCurSel(index);
    return index;
}

int CComboBox::SetItemData(int index, std::uintptr_t data)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue(static_cast<qulonglong>(data)));
    return 0;
}

std::uintptr_t CComboBox::GetItemData(int index) const
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return 0;
    return static_cast<std::uintptr_t>(combo->itemData(index).toULongLong());
}
