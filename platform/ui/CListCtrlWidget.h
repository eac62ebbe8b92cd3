#pragma once

#include <QPoint>
#include <QTableView>

#include <functional>

class CListCtrlDelegate;
class CListCtrlModel;

// What a report list tells its owner: the code (LVN_ / NM_ values of CListCtrl.h), the
// row and column concerned (-1 none), the mouse button (0 left, 1 right, 2 middle) and
// the point in the list's client coordinates.
struct CListNotify
{
    int code = 0;
    int row = -1;
    int column = -1;
    int button = 0;
    QPoint point;
};

// The Qt side of a report list control: a table view over its own CListCtrlModel with
// full-row single selection, grid lines, movable header sections, fixed row height and
// no sort of its own. Clicks, double clicks, header clicks, selection changes and the start
// of a row drag are reported to the notification handler, or, without one, to the
// nearest window above (CWnd::NotifyParent) by code.
class CListCtrlWidget : public QTableView
{
public:
    explicit CListCtrlWidget(QWidget *parent = nullptr);

    CListCtrlModel *ListModel() const { return m_model; }
    CListCtrlDelegate *ListDelegate() const { return m_delegate; }

    using NotifyHandler = std::function<void(const CListNotify &)>;
    void SetNotifyHandler(NotifyHandler handler) { m_handler = std::move(handler); }

    // Where a point in the list's client coordinates falls: row and column, -1 outside.
    void HitTest(const QPoint &clientPoint, int &row, int &column) const;

    // The selected rows drawn as the selection the keys act on (true) or in the palette's
    // inactive colours, as a desktop list shows a selection while the keys go elsewhere
    // (false), for a list whose owner decides where the keys go; until the first call they
    // are drawn as the toolkit has it, active while the list has the focus. Where the style
    // gives the Inactive group the active selection colours, the list takes a grey of its
    // window colour with the normal text colour, so the two can be told apart.
    void SetSelectionActive(bool active);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void GiveInactiveSelectionItsColours();
    void Notify(int code, int row, int column, int button, const QPoint &point);
    CListNotify MouseNotify(int code, const QMouseEvent *event) const;

    CListCtrlModel *m_model;
    CListCtrlDelegate *m_delegate;
    NotifyHandler m_handler;
    QPoint m_pressPoint;
    int m_pressRow = -1;
    bool m_dragStarted = false;
};
