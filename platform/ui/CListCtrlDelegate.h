#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

#include <optional>

// Paints the cells of a report list. A row's colour swatch (the model's swatch role in
// column 0) is drawn from one cached image per colour, so thousands of rows of a few
// colours cost a few images.
class CListCtrlDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Distinct swatch colours painted so far.
    int CachedSwatchCount() const { return static_cast<int>(m_swatches.size()); }

    // Whether the selected rows are drawn as active (the selection colours) or inactive (the
    // palette's Inactive group): unset, as the toolkit has it (active while the list has the
    // focus in the active window); set, active exactly while it is true and the window is
    // active, wherever the focus is.
    void SetSelectionActive(std::optional<bool> active) { m_selectionActive = active; }
    std::optional<bool> SelectionActive() const { return m_selectionActive; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const QIcon &Swatch(const QColor &colour, const QSize &size) const;

    mutable QHash<QRgb, QIcon> m_swatches;
    mutable QSize m_swatchSize;
    std::optional<bool> m_selectionActive;
};
