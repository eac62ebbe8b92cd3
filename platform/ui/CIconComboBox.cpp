#include "platform/ui/CIconComboBox.h"

#include "platform/ui/CImageList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <cstdlib>

namespace {

const char *const kIconComboProperty = "plandoraIconCombo";

// The system's standard icon size.
int StandardIconSize()
{
    return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize) : 32;
}

// Draws a list item as its icon alone, centred, on the highlight or the window colour.
class IconOnlyDelegate : public QStyledItemDelegate
{
public:
    IconOnlyDelegate(QSize iconSize, QObject *parent) : QStyledItemDelegate(parent), m_iconSize(iconSize) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        if (option.state & QStyle::State_Enabled) {
            const QColor back = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
            painter->fillRect(option.rect, back);
            painter->setPen(back);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QRect target(QPoint(0, 0), m_iconSize);
        icon.paint(painter, QRect(option.rect.center() - target.center(), m_iconSize));
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(m_iconSize.width() + 2, m_iconSize.height() + 2);
    }

private:
    QSize m_iconSize;
};

// Paints the closed box: its frame and arrow, and the current item's icon centred in the
// text area (nothing there without a current item).
class ClosedBoxPainter : public QObject
{
public:
    ClosedBoxPainter(QSize iconSize, QObject *parent) : QObject(parent), m_iconSize(iconSize) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (combo->currentIndex() < 0)
            return true;
        const QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QSize size = m_iconSize.boundedTo(area.size());
        const QRect target(QPoint(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size);
        const QIcon icon = combo->itemIcon(combo->currentIndex());
        icon.paint(&painter, target, Qt::AlignCenter, combo->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return true;
    }

private:
    QSize m_iconSize;
};

QComboBox *Combo(QWidget *widget)
{
    return qobject_cast<QComboBox *>(widget);
}

} // namespace

CIconComboBox::CIconComboBox() : m_iconWidth(StandardIconSize()), m_iconHeight(StandardIconSize())
{
}

void CIconComboBox::SetUp(QWidget *widget)
{
    QComboBox *combo = Combo(widget);
    if (!combo || combo->property(kIconComboProperty).toBool())
        return;
    combo->setProperty(kIconComboProperty, true);
    const QSize size(m_iconWidth, m_iconHeight);
    combo->setIconSize(size);
    combo->setItemDelegate(new IconOnlyDelegate(size, combo));
    combo->installEventFilter(new ClosedBoxPainter(size, combo));
}

QWidget *CIconComboBox::CreateWidget(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    QObject::connect(combo, &QComboBox::activated, combo, [combo] { CWnd::NotifyParent(combo, CBN_SELCHANGE); });
    SetUp(combo);
    return combo;
}

bool CIconComboBox::SubclassDlgItem(int id, CWnd *parent)
{
    QWidget *widget = parent ? parent->GetDlgItemWidget(id) : nullptr;
    if (!Combo(widget))
        return false;
    Attach(widget);
    SetUp(widget);
    return true;
}

int CIconComboBox::AddIcon(int iconId)
{
    return InsertIcon(-1, iconId);
}

int CIconComboBox::InsertIcon(int index, int iconId)
{
    QComboBox *combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QPixmap pixmap = CImageList::LoadBitmap(iconId);
    if (pixmap.isNull())
        return CB_ERR;
    CString text;
    text.Format("%d", iconId);
    const int at = InsertString(index, text);
    if (at < 0)
        return CB_ERR;
    combo->setItemIcon(at, QIcon(pixmap));
    return at;
}

int CIconComboBox::GetIconId(int index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    return std::atoi(GetLBText(index).GetString());
}

int CIconComboBox::SelectIcon(int iconId)
{
    if (GetCount() == 0)
        return CB_ERR;
    CString text;
    text.Format("%d", iconId);
    for (int i = 0; i < GetCount(); ++i) {
        if (GetLBText(i) == text)
            return SetCurSel(i);
    }
    return SetCurSel(0);
}

int CIconComboBox::DeleteIcon(int iconId)
{
    CString text;
    text.Format("%d", iconId);
    for (int i = 0; i < GetCount(); ++i) {
        if (GetLBText(i) == text)
            return DeleteString(i);
    }
    return CB_ERR;
}
