#include "platform/ui/CComboBox.h"

#include "platform/ui/ItemSearch.h"
#include "platform/ui/QtText.h"

#include <QComboBox>

namespace {

QComboBox *Combo(QWidget *widget)
{
    return qobject_cast<QComboBox *>(widget);
}

const char *const kSorted = "plandoraSorted";

int Find(const QComboBox *combo, int start, const QString &text, bool exact)
{
    return FindItemIndex(combo->count(), start, text, exact, [combo](int index) { return combo->itemText(index); });
}

} // namespace

void CComboBox::SetSortedStyle(QComboBox *combo, bool sorted)
{
    if (combo)
        combo->setProperty(kSorted, sorted);
}

bool CComboBox::IsSorted() const
{
    const QComboBox *combo = Combo(GetWidget());
    return combo && combo->property(kSorted).toBool();
}

int CComboBox::AddString(const CString &text)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QString item = ToQString(text);
    if (!IsSorted()) {
        combo->addItem(item);
        return combo->count() - 1;
    }
    // After the entries that sort before it or equal it, so equal texts keep their order.
    int at = 0;
    while (at < combo->count() && QString::compare(combo->itemText(at), item, Qt::CaseInsensitive) <= 0)
        ++at;
    combo->insertItem(at, item);
    return at;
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
