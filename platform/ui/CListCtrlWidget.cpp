#include "platform/ui/CListCtrlWidget.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlDelegate.h"
#include "platform/ui/CListCtrlModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

int ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default:
        return 0;
    }
}

} // namespace

CListCtrlWidget::CListCtrlWidget(QWidget *parent)
    : QTableView(parent), m_model(new CListCtrlModel(this)), m_delegate(new CListCtrlDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setSortingEnabled(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(m_model->SwatchSize());
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);

    GiveInactiveSelectionItsColours();

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Notify(LVN_COLUMNCLICK, -1, column, 0, QPoint()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { Notify(LVN_ITEMCHANGED, current.isValid() ? current.row() : -1, -1, 0, QPoint()); });
    // A click makes the row current before it selects it: the change is told again once
    // the selection holds the row, so what reads the selected row sees the new one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &selected) {
        Notify(LVN_ITEMCHANGED, selected.isEmpty() ? -1 : selected.indexes().first().row(), -1, 0, QPoint());
    });
}

void CListCtrlWidget::HitTest(const QPoint &clientPoint, int &row, int &column) const
{
    row = -1;
    column = -1;
    const QPoint inViewport = viewport()->mapFrom(this, clientPoint);
    if (!viewport()->rect().contains(inViewport))
        return;
    const QModelIndex index = indexAt(inViewport);
    if (!index.isValid())
        return;
    row = index.row();
    column = index.column();
}

void CListCtrlWidget::SetSelectionActive(bool active)
{
    if (m_delegate->SelectionActive() == active)
        return;
    m_delegate->SetSelectionActive(active);
    viewport()->update();
}

void CListCtrlWidget::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        GiveInactiveSelectionItsColours();
}

void CListCtrlWidget::GiveInactiveSelectionItsColours()
{
    QPalette colours = palette();
    if (colours.color(QPalette::Inactive, QPalette::Highlight) != colours.color(QPalette::Active, QPalette::Highlight))
        return;
    // The grey a desktop list gives a selection that does not have the keys.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Window).darker(110));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

void CListCtrlWidget::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    const CListNotify notify = MouseNotify(event->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, event);
    m_pressPoint = notify.point;
    m_pressRow = event->button() == Qt::LeftButton ? notify.row : -1;
    m_dragStarted = false;
    Notify(notify.code, notify.row, notify.column, notify.button, notify.point);
}

void CListCtrlWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Our own drag: the list does not drag-select; the owner takes the mouse from here.
    if (m_pressRow >= 0 && !m_dragStarted && (event->buttons() & Qt::LeftButton)) {
        const QPoint point = mapFromGlobal(event->globalPosition().toPoint());
        if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragStarted = true;
            Notify(LVN_BEGINDRAG, m_pressRow, -1, 0, point);
        }
        return;
    }
    if (!m_dragStarted)
        QTableView::mouseMoveEvent(event);
}

void CListCtrlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    m_pressRow = -1;
    m_dragStarted = false;
}

void CListCtrlWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const CListNotify notify = MouseNotify(NM_DBLCLK, event);
    Notify(notify.code, notify.row, notify.column, notify.button, notify.point);
}

CListNotify CListCtrlWidget::MouseNotify(int code, const QMouseEvent *event) const
{
    CListNotify notify;
    notify.code = code;
    notify.button = ButtonNumber(event->button());
    notify.point = mapFromGlobal(event->globalPosition().toPoint());
    HitTest(notify.point, notify.row, notify.column);
    return notify;
}

void CListCtrlWidget::Notify(int code, int row, int column, int button, const QPoint &point)
{
    if (m_handler) {
        m_handler(CListNotify{code, row, column, button, point});
        return;
    }
    CWnd::NotifyParent(this, code);
}
