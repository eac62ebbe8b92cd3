#include "platform/ui/CCheckListBox.h"

#include <QAbstractItemModel>
#include <QListWidget>

namespace {

const char *const kCheckableProperty = "plandoraCheckable";

void MakeItemCheckable(QListWidgetItem *item)
{
    // An item shows its check box once it has a check state.
    if (!item || item->data(Qt::CheckStateRole).isValid())
        return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

QListWidgetItem *ItemAt(QWidget *widget, int index)
{
    auto *list = qobject_cast<QListWidget *>(widget);
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return list->item(index);
}

} // namespace

void CCheckListBox::MakeCheckable(QWidget *widget)
{
    auto *list = qobject_cast<QListWidget *>(widget);
    if (!list || list->property(kCheckableProperty).toBool())
        return;
    list->setProperty(kCheckableProperty, true);
    for (int i = 0; i < list->count(); ++i)
        MakeItemCheckable(list->item(i));
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [list](const QModelIndex &, int first, int last) {
        const QSignalBlocker quiet(list);
        for (int i = first; i <= last; ++i)
            MakeItemCheckable(list->item(i));
    });
    // Only the user's ticks reach the parent: SetCheck and new items change the state
    // with the list's signals blocked.
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem *) {
        CWnd::NotifyParent(list, CLBN_CHKCHANGE);
    });
}

QWidget *CCheckListBox::CreateWidget(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    MakeCheckable(list);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list] { CWnd::NotifyParent(list, LBN_SELCHANGE); });
    return list;
}

bool CCheckListBox::SubclassDlgItem(int id, CWnd *parent)
{
    QWidget *widget = parent ? parent->GetDlgItemWidget(id) : nullptr;
    if (!qobject_cast<QListWidget *>(widget))
        return false;
    Attach(widget);
    MakeCheckable(widget);
    return true;
}

void CCheckListBox::SetCheck(int index, int check)
{
    QListWidgetItem *item = ItemAt(GetWidget(), index);
    if (!item)
        return;
    const QSignalBlocker quiet(item->listWidget());
    item->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

int CCheckListBox::GetCheck(int index) const
{
    const QListWidgetItem *item = ItemAt(GetWidget(), index);
    if (!item)
        return -1;
    return item->checkState() == Qt::Checked ? 1 : 0;
}
