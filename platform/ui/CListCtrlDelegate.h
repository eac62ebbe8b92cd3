#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

// Paints the cells of a report list. A row's colour swatch (the model's swatch role in
// column 0) is drawn from one cached image per colour, so thousands of rows of a few
// colours cost a few images.
class CListCtrlDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Distinct swatch colours painted so far.
    int CachedSwatchCount() const { return static_cast<int>(m_swatches.size()); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const QIcon &Swatch(const QColor &colour, const QSize &size) const;

    mutable QHash<QRgb, QIcon> m_swatches;
    mutable QSize m_swatchSize;
};
