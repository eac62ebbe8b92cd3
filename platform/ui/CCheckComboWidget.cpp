#include "platform/ui/CCheckComboWidget.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowConstants.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

CCheckComboWidget::CCheckComboWidget(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setProperty(kOwnFocusNotifyProperty, true);
    auto *items = new QStandardItemModel(this);
    setModel(items);
    connect(items, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { MakeCheckable(first, last); });
    connect(items, &QAbstractItemModel::dataChanged, this, [this] { update(); });
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
}

void CCheckComboWidget::MakeCheckable(int first, int last)
{
    auto *items = static_cast<QStandardItemModel *>(model());
    for (int row = first; row <= last; ++row) {
        if (QStandardItem *item = items->item(row)) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(Qt::Unchecked, Qt::CheckStateRole);
        }
    }
}

bool CCheckComboWidget::IsChecked(int index) const
{
    if (index < 0 || index >= count())
        return false;
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool CCheckComboWidget::SetChecked(int index, bool checked)
{
    if (index < 0 || index >= count())
        return false;
    setItemData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    return true;
}

QString CCheckComboWidget::CheckedText() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index) {
        if (IsChecked(index))
            texts << itemText(index);
    }
    return texts.join(", ");
}

void CCheckComboWidget::Toggle(int index)
{
    SetChecked(index, !IsChecked(index));
}

void CCheckComboWidget::showPopup()
{
    CWnd::NotifyParent(this, CBN_DROPDOWN);
    m_popupShown = true;
    QComboBox::showPopup();
}

void CCheckComboWidget::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_popupShown)
        return;
    m_popupShown = false;
    CWnd::NotifyParent(this, CBN_CLOSEUP);
}

bool CCheckComboWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = view()->indexAt(mouse->position().toPoint());
            if (index.isValid())
                Toggle(index.row());
            return true; // the list stays open
        }
        return false;
    }
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space) {
            Toggle(view()->currentIndex().row());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void CCheckComboWidget::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || m_popupShown)
        return;
    CWnd::NotifyParent(this, CBN_KILLFOCUS);
}

void CCheckComboWidget::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = CheckedText();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
