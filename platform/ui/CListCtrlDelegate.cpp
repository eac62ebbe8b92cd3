#include "platform/ui/CListCtrlDelegate.h"

#include "platform/ui/CListCtrlModel.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

void CListCtrlDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The style paints a cell without the active state in the palette's Inactive group.
    if (m_selectionActive) {
        const auto *list = qobject_cast<const QWidget *>(parent());
        if (*m_selectionActive && list && list->isActiveWindow())
            option->state |= QStyle::State_Active;
        else
            option->state &= ~QStyle::State_Active;
    }
    const QVariant swatch = index.data(CListCtrlModel::SwatchRole);
    if (!swatch.isValid())
        return;
    option->icon = Swatch(swatch.value<QColor>(), option->decorationSize);
    option->features |= QStyleOptionViewItem::HasDecoration;
}

const QIcon &CListCtrlDelegate::Swatch(const QColor &colour, const QSize &size) const
{
    // A new size (another image list) makes new swatches.
    if (size != m_swatchSize) {
        m_swatches.clear();
        m_swatchSize = size;
    }
    auto it = m_swatches.find(colour.rgb());
    if (it != m_swatches.end())
        return *it;
    QPixmap pixmap(size.isValid() ? size : QSize(32, 15));
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return *m_swatches.insert(colour.rgb(), QIcon(pixmap));
}
