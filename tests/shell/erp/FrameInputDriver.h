#pragma once

// Real input on the real main frame: mouse presses, clicks and double clicks on the chart
// and the queue, keys to the focused widget, items picked from the real menus (the frame's
// menu bar, the toolbar and the context menus the views open) and a combo box list opened
// and chosen from. Nothing here sets the active view or calls a handler: whatever happens
// is what the frame's own routing makes of the events.

#include <QDate>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

class CMainFrame;
class QAction;
class QComboBox;
class QMenu;
class QTableView;
class QWidget;

class FrameInputDriver
{
public:
    // What became of a menu item or toolbar button: chosen, shown grey (and the menu closed
    // again), shown enabled but only looked at (Look::Only), or not there at all.
    enum class Pick { Chosen, Grey, Enabled, Missing };
    static const char *PickName(Pick pick);
    // Whether an enabled item is clicked or only looked at (for items that would end the
    // program or start another one).
    enum class Look { AndChoose, Only };

    explicit FrameInputDriver(CMainFrame &frame) : m_frame(frame) {}

    // Shows the frame at a fixed size and makes it the active window.
    void Show();
    // The offscreen desktop does not hand the activation back to the frame after a popup or
    // a dialog closes, as a window manager does: the frame is made the active window again.
    void ActivateAgain();

    QWidget *Chart() const;
    QTableView *QueueList() const;

    // A point on the visible part of the bar, in the chart's coordinates; none when the
    // bar is not on the screen.
    std::optional<QPoint> BarPoint(int bar) const;
    // A point on the row header of the chart row.
    std::optional<QPoint> RowHeaderPoint(int row) const;
    // The queue row scrolled into view and a point on its order-number cell, in the
    // viewport's coordinates.
    QPoint RowPoint(int row) const;

    void ClickBar(int bar, Qt::KeyboardModifiers modifiers = {});
    void PressBar(int bar, Qt::KeyboardModifiers modifiers = {});
    void ReleaseOnChart(const QPoint &point, Qt::KeyboardModifiers modifiers = {});
    // A double click on the bar as the desktop delivers it: press, release, the double
    // click's press, release.
    void DoubleClickBar(int bar);
    // The same double click on the middle of the chart row's header.
    void DoubleClickRowHeader(int row);
    void ClickRow(int row);
    void DoubleClickRow(int row);
    // The left button pressed on the queue row and the row dragged with it held down to the
    // point of the chart (in the chart's coordinates), where the button is let go. Once the
    // drag begins the queue view holds the mouse, and the moves and the release go to it.
    // overTheChart, when given, runs while the row is held over the point, before the release.
    void DragRowOntoChart(int row, const QPoint &chartPoint, const std::function<void()> &overTheChart = {});
    // The left button pressed at from on the chart and the mouse moved with it held down, past
    // the drag's threshold and through the middle, to to, where the button is let go (both in
    // the chart's coordinates): a bar pressed at from is moved there.
    void DragOnChart(const QPoint &from, const QPoint &to);
    // The keys to whichever widget has the focus (the frame's window when none has).
    void Keys(const QKeySequence &keys);
    // Ctrl+U, and each Custom Timescale dialog it opens confirmed by a click on OK: the number
    // of those dialogs.
    int CustomTimescaleWithOk();
    // What a planner sets in the Custom Timescale dialog: the view start (put into its date
    // and time pickers), the units and formats chosen from their lists by the names the lists
    // show, and the ticks and count typed over the edits' texts.
    struct CustomTimescale
    {
        QDate date;
        QTime time;
        QString majorUnit, majorFormat, minorUnit, minorFormat;
        QString ticks, count;
    };
    // Ctrl+U, the dialog set as custom says and confirmed by a click on OK: the number of
    // Custom Timescale dialogs it opened (an entry the lists do not show fails the test).
    int CustomTimescaleChosen(const CustomTimescale &custom);
    // Ctrl+F, the order number typed in the Find dialog, "Unassigned Queue" ticked when asked
    // and OK clicked, as the planner does it: the number of Find dialogs it opened.
    int FindWithCtrlF(const std::string &orno, bool inQueue = false);

    // A right press on the bar, on the chart row's header or on the queue row opens the
    // view's context menu; command is picked from it (from its submenu when it stands in
    // one). The release goes to the open menu, as on the desktop.
    Pick ContextMenuOnBar(int bar, int command);
    Pick ContextMenuOnChartRow(int row, int command);
    Pick ContextMenuOnRow(int row, int command);
    // A right press at a point of the chart (in its coordinates): on a bar its menu, on a
    // row's time the row's menu.
    Pick ContextMenuOnChart(const QPoint &point, int command);
    // The item of the frame's menu bar, opened with the mouse.
    Pick FrameMenu(int command, Look look = Look::AndChoose);
    // The toolbar button of command, clicked.
    Pick ToolBar(int command, Look look = Look::AndChoose);

    // Opens the combo box's list with the mouse and clicks the entry index.
    void ChooseFromCombo(QComboBox *combo, int index);

    // The command id an item carries (0 for none).
    static int CommandOf(const QAction *action);
    // The item of command in menu or its submenus; path receives the menus from menu down
    // to the one that holds it.
    static QAction *FindItem(QMenu *menu, int command, std::vector<QMenu *> &path);
    // Picks command from the popup that is open now (opening its submenus on the way), or
    // closes it when the item is grey; Missing when it has no such item.
    static Pick PickFromOpenMenu(QMenu *menu, int command, Look look = Look::AndChoose);

private:
    Pick ContextMenuAt(QWidget *widget, const QPoint &point, int command);

    CMainFrame &m_frame;
};
