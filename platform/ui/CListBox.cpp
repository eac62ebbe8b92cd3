#include "platform/ui/CListBox.h"

#include "platform/ui/ItemSearch.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

namespace {

QListWidget *List(QWidget *widget)
{
    return qobject_cast<QListWidget *>(widget);
}

int Find(const QListWidget *list, int start, const QString &text, bool exact)
{
    return FindItemIndex(list->count(), start, text, exact, [list](int index) { return list->item(index)->text(); });
}

} // namespace

int CListBox::AddString(const CString &text)
{
    QListWidget *list = List(GetWidget());
    if (!list)
        return LB_ERR;
    list->addItem(ToQString(text));
    return list->count() - 1;
}

int CListBox::InsertString(int index, const CString &text)
{
    QListWidget *list = List(GetWidget());
    if (!list || index > list->count())
        return LB_ERR;
    const int at = index < 0 ? list->count() : index;
    list->insertItem(at, ToQString(text));
    return at;
}

int CListBox::DeleteString(int index)
{
    QListWidget *list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    delete list->takeItem(index);
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget *list = List(GetWidget()))
        list->clear();
}

int CListBox::GetCount() const
{
    QListWidget *list = List(GetWidget());
    return list ? list->count() : 0;
}

int CListBox::GetCurSel() const
{
    QListWidget *list = List(GetWidget());
    return list ? list->currentRow() : LB_ERR;
}

int CListBox::SetCurSel(int index)
{
    QListWidget *list = List(GetWidget());
    if (!list)
        return LB_ERR;
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

void CListBox::GetText(int index, CString &text) const
{
    text = GetText(index);
}

CString CListBox::GetText(int index) const
{
    QListWidget *list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return CString();
    return ToCString(list->item(index)->text());
}

int CListBox::FindString(int start, const CString &text) const
{
    QListWidget *list = List(GetWidget());
    return list ? Find(list, start, ToQString(text), false) : LB_ERR;
}

int CListBox::FindStringExact(int start, const CString &text) const
{
    QListWidget *list = List(GetWidget());
    return list ? Find(list, start, ToQString(text), true) : LB_ERR;
}

int CListBox::SetItemData(int index, std::uintptr_t data)
{
    QListWidget *list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(data)));
    return 0;
}

std::uintptr_t CListBox::GetItemData(int index) const
{
    QListWidget *list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return 0;
    return static_cast<std::uintptr_t>(list->item(index)->data(Qt::UserRole).toULongLong());
}
