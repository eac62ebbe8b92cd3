#include "FrameInputDriver.h"

#include "board/CPlandoraView.h"
#include "dialogs/CCustomTimescaleDlg.h"
#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CFindDlg.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

const char *const kCommandId = "plandoraCommandId";

// Lets the toolkit work off what is queued (a popup showing, a posted notification).
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QMenu *OpenPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void CloseAllPopups()
{
    for (int i = 0; i < 8 && OpenPopup(); ++i) {
        QTest::keyClick(OpenPopup(), Qt::Key_Escape);
        Settle();
    }
}

} // namespace

const char *FrameInputDriver::PickName(Pick pick)
{
    switch (pick) {
    case Pick::Chosen: return "chosen";
    case Pick::Grey: return "grey";
    case Pick::Enabled: return "enabled";
    case Pick::Missing: return "not offered";
    }
    return "?";
}

void FrameInputDriver::Show()
{
    QMainWindow *window = m_frame.GetMainWindow();
    window->resize(1600, 1000);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Keys reach the frame's shortcuts only while its window is the active one.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Settle();
}

QWidget *FrameInputDriver::Chart() const
{
    return m_frame.GetChartView()->m_chart.GetWidget();
}

QTableView *FrameInputDriver::QueueList() const
{
    return qobject_cast<QTableView *>(m_frame.GetQueueView()->GetListCtrl().GetWidget());
}

std::optional<QPoint> FrameInputDriver::BarPoint(int bar) const
{
    auto *control = dynamic_cast<GanttControl *>(Chart());
    if (!control || bar < 0)
        return std::nullopt;
    const QRectF whole = control->barRectangle(bar);
    QRect visible = whole.toAlignedRect().intersected(control->chartArea());
    if (visible.width() < 6 || visible.height() < 4)
        return std::nullopt;
    // The middle of what shows of the bar, away from the edges that stretch it: of a bar
    // partly scrolled out of sight, the part that shows may be little more than an edge.
    if (whole.width() >= 3 * GanttBarPainter::edgeGrip) {
        const int grip = GanttBarPainter::edgeGrip + 1;
        visible = visible.intersected(whole.toAlignedRect().adjusted(grip, 0, -grip, 0));
        if (visible.width() < 2)
            return std::nullopt;
    }
    const QPoint point = visible.center();
    if (control->barAtPoint(point) != bar)
        return std::nullopt;
    return point;
}

std::optional<QPoint> FrameInputDriver::RowHeaderPoint(int row) const
{
    auto *control = dynamic_cast<GanttControl *>(Chart());
    if (!control)
        return std::nullopt;
    const QRect area = control->chartArea();
    const int x = std::max(2, area.left() / 2);
    for (int y = area.top(); y < area.bottom(); y += 2) {
        if (control->rowAtPoint(QPoint(x, y)) != row)
            continue;
        // A sliver of a row scrolled almost out of sight is no place to aim at: the point
        // would land on the next row.
        const QPoint point(x, y + 3);
        if (point.y() >= area.bottom() || control->rowAtPoint(point) != row)
            return std::nullopt;
        return point;
    }
    return std::nullopt;
}

QPoint FrameInputDriver::RowPoint(int row) const
{
    QTableView *list = QueueList();
    const QModelIndex index = list->model()->index(row, 2);
    list->scrollTo(index);
    Settle();
    return list->visualRect(index).center();
}

void FrameInputDriver::ClickBar(int bar, Qt::KeyboardModifiers modifiers)
{
    const std::optional<QPoint> point = BarPoint(bar);
    ASSERT_TRUE(point) << "bar " << bar << " is not on the screen";
    QTest::mouseClick(Chart(), Qt::LeftButton, modifiers, *point);
    Settle();
}

void FrameInputDriver::PressBar(int bar, Qt::KeyboardModifiers modifiers)
{
    const std::optional<QPoint> point = BarPoint(bar);
    ASSERT_TRUE(point) << "bar " << bar << " is not on the screen";
    QTest::mousePress(Chart(), Qt::LeftButton, modifiers, *point);
    Settle();
}

void FrameInputDriver::ReleaseOnChart(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(Chart(), Qt::LeftButton, modifiers, point);
    Settle();
}

void FrameInputDriver::DoubleClickBar(int bar)
{
    const std::optional<QPoint> point = BarPoint(bar);
    ASSERT_TRUE(point) << "bar " << bar << " is not on the screen";
    // As the window system sends a double click: a click, a press, the double click, the
    // release.
    QTest::mouseClick(Chart(), Qt::LeftButton, {}, *point);
    QTest::mousePress(Chart(), Qt::LeftButton, {}, *point);
    QTest::mouseDClick(Chart(), Qt::LeftButton, {}, *point);
    QTest::mouseRelease(Chart(), Qt::LeftButton, {}, *point);
    Settle();
}

void FrameInputDriver::DoubleClickRowHeader(int row)
{
    const std::optional<QPoint> top = RowHeaderPoint(row);
    ASSERT_TRUE(top) << "row " << row << " is not on the screen";
    // The middle of the row's height, away from the borders that resize it.
    auto *control = dynamic_cast<GanttControl *>(Chart());
    int bottom = top->y();
    while (bottom + 1 < control->chartArea().bottom() && control->rowAtPoint(QPoint(top->x(), bottom + 1)) == row)
        ++bottom;
    const QPoint point(top->x(), (top->y() + bottom) / 2);
    QTest::mouseClick(Chart(), Qt::LeftButton, {}, point);
    QTest::mousePress(Chart(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(Chart(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(Chart(), Qt::LeftButton, {}, point);
    Settle();
}

void FrameInputDriver::ClickRow(int row)
{
    const QPoint point = RowPoint(row);
    QTest::mouseClick(QueueList()->viewport(), Qt::LeftButton, {}, point);
    Settle();
}

void FrameInputDriver::DoubleClickRow(int row)
{
    const QPoint point = RowPoint(row);
    QTest::mouseClick(QueueList()->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(QueueList()->viewport(), Qt::LeftButton, {}, point);
    Settle();
}

void FrameInputDriver::DragRowOntoChart(int row, const QPoint &chartPoint, const std::function<void()> &overTheChart)
{
    QWidget *viewport = QueueList()->viewport();
    const QPoint press = RowPoint(row);
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    Settle();
    QTest::mouseMove(viewport, press - QPoint(0, 2 * QApplication::startDragDistance()));
    Settle();
    auto held = [viewport] {
        QWidget *grabber = QWidget::mouseGrabber();
        return grabber ? grabber : viewport;
    };
    const QPoint target = Chart()->mapToGlobal(chartPoint);
    for (const QPoint &global : {target - QPoint(40, 0), target - QPoint(10, 0), target}) {
        QWidget *widget = held();
        QTest::mouseMove(widget, widget->mapFromGlobal(global));
        Settle();
    }
    if (overTheChart)
        overTheChart();
    QWidget *widget = held();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(target));
    Settle();
}

void FrameInputDriver::DragOnChart(const QPoint &from, const QPoint &to)
{
    QWidget *chart = Chart();
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, QPoint(from.x() + 10, from.y()));
    QTest::mouseMove(chart, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
}

int FrameInputDriver::CustomTimescaleWithOk()
{
    int dialogs = 0;
    CDialog::SetModalHook([&](CDialog &dialog) {
        if (!dynamic_cast<CCustomTimescaleDlg *>(&dialog))
            return;
        ++dialogs;
        QTimer::singleShot(0, dialog.GetWidget(), [&dialog] {
            QTest::mouseClick(qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDOK)), Qt::LeftButton);
        });
    });
    Keys(QKeySequence("Ctrl+U"));
    CDialog::SetModalHook(nullptr);
    return dialogs;
}

int FrameInputDriver::CustomTimescaleChosen(const CustomTimescale &custom)
{
    int dialogs = 0;
    CDialog::SetModalHook([&](CDialog &dialog) {
        if (!dynamic_cast<CCustomTimescaleDlg *>(&dialog))
            return;
        ++dialogs;
        QTimer::singleShot(0, dialog.GetWidget(), [this, &dialog, &custom] {
            const auto choose = [&](int id, const QString &name) {
                auto *combo = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(id));
                ASSERT_TRUE(combo);
                const int index = combo->findText(name);
                ASSERT_GE(index, 0) << "the list does not show " << name.toStdString();
                ChooseFromCombo(combo, index);
            };
            const auto type = [&](int id, const QString &text) {
                QWidget *edit = dialog.GetDlgItemWidget(id);
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, text);
            };
            qobject_cast<QDateTimeEdit *>(dialog.GetDlgItemWidget(IDC_TIMESCALE_DATE))->setDate(custom.date);
            qobject_cast<QDateTimeEdit *>(dialog.GetDlgItemWidget(IDC_TIMESCALE_TIME))->setTime(custom.time);
            choose(IDC_TIMESCALE_MAJOR_UNIT, custom.majorUnit);
            choose(IDC_TIMESCALE_MAJOR_FORMAT, custom.majorFormat);
            choose(IDC_TIMESCALE_MINOR_UNIT, custom.minorUnit);
            choose(IDC_TIMESCALE_MINOR_FORMAT, custom.minorFormat);
            type(IDC_TIMESCALE_TICKS, custom.ticks);
            type(IDC_TIMESCALE_COUNT, custom.count);
            QTest::mouseClick(qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDOK)), Qt::LeftButton);
            if (dialog.IsWindow() && dialog.IsWindowVisible())
                dialog.EndDialog(IDCANCEL);
        });
    });
    Keys(QKeySequence("Ctrl+U"));
    CDialog::SetModalHook(nullptr);
    return dialogs;
}

int FrameInputDriver::FindWithCtrlF(const std::string &orno, bool inQueue)
{
    // The frame's Find dialog answers to the frame (the program's main window).
    m_frame.m_findDlg.SetFrame(&m_frame);
    int dialogs = 0;
    CDialog::SetModalHook([&](CDialog &dialog) {
        auto *find = dynamic_cast<CFindDlg *>(&dialog);
        if (!find)
            return;
        ++dialogs;
        QTimer::singleShot(0, dialog.GetWidget(), [find, orno, inQueue] {
            QTest::keyClicks(find->GetDlgItemWidget(IDC_FIND_KEY1), QString::fromStdString(orno));
            if (inQueue)
                QTest::mouseClick(find->GetDlgItemWidget(IDC_FIND_SEARCH_QUEUE), Qt::LeftButton);
            QTest::mouseClick(find->GetDlgItemWidget(IDOK), Qt::LeftButton);
            if (find->IsWindow() && find->IsWindowVisible())
                find->EndDialog(IDCANCEL);
        });
    });
    Keys(QKeySequence("Ctrl+F"));
    CDialog::SetModalHook(nullptr);
    return dialogs;
}

void FrameInputDriver::ActivateAgain()
{
    QMainWindow *window = m_frame.GetMainWindow();
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
    }
}

void FrameInputDriver::Keys(const QKeySequence &keys)
{
    ActivateAgain();
    QMainWindow *window = m_frame.GetMainWindow();
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    QTest::keySequence(target, keys);
    Settle();
}

int FrameInputDriver::CommandOf(const QAction *action)
{
    if (!action)
        return 0;
    const QVariant id = action->property(kCommandId);
    return id.isValid() ? id.toInt() : 0;
}

QAction *FrameInputDriver::FindItem(QMenu *menu, int command, std::vector<QMenu *> &path)
{
    path.push_back(menu);
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu()) {
            if (QAction *found = FindItem(sub, command, path))
                return found;
        } else if (!action->isSeparator() && CommandOf(action) == command) {
            return action;
        }
    }
    path.pop_back();
    return nullptr;
}

FrameInputDriver::Pick FrameInputDriver::PickFromOpenMenu(QMenu *menu, int command, Look look)
{
    std::vector<QMenu *> path;
    QAction *item = FindItem(menu, command, path);
    if (!item) {
        CloseAllPopups();
        return Pick::Missing;
    }
    // Down the submenus: a click on a submenu's item opens it.
    for (std::size_t i = 1; i < path.size(); ++i) {
        QMenu *outer = path[i - 1];
        QTest::mouseMove(outer, outer->actionGeometry(path[i]->menuAction()).center());
        QTest::mouseClick(outer, Qt::LeftButton, {}, outer->actionGeometry(path[i]->menuAction()).center());
        for (int wait = 0; wait < 200 && !path[i]->isVisible(); ++wait)
            QTest::qWait(5);
        if (!path[i]->isVisible()) {
            ADD_FAILURE() << "submenu " << path[i]->title().toStdString() << " does not open";
            CloseAllPopups();
            return Pick::Missing;
        }
    }
    if (!item->isEnabled()) {
        CloseAllPopups();
        return Pick::Grey;
    }
    if (look == Look::Only) {
        CloseAllPopups();
        return Pick::Enabled;
    }
    QMenu *holder = path.back();
    QTest::mouseMove(holder, holder->actionGeometry(item).center());
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(item).center());
    Settle();
    CloseAllPopups();
    return Pick::Chosen;
}

FrameInputDriver::Pick FrameInputDriver::ContextMenuAt(QWidget *widget, const QPoint &point, int command)
{
    // The menu runs its own loop inside the press; the pick happens from within it.
    std::optional<Pick> pick;
    int polls = 0;
    QTimer picker;
    picker.setInterval(5);
    QObject::connect(&picker, &QTimer::timeout, [&] {
        QMenu *menu = OpenPopup();
        if (!menu || !menu->isVisible()) {
            if (++polls > 400)
                picker.stop();
            return;
        }
        picker.stop();
        // The right button's release reaches the open menu, which leaves it alone.
        QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(1, 1));
        pick = PickFromOpenMenu(menu, command);
    });
    picker.start();
    QTest::mousePress(widget, Qt::RightButton, {}, point);
    if (!pick) {
        // The desktop sends the context-menu request with the right press; the test
        // platform does not, so it follows the press here, to the same widget.
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point), Qt::NoModifier);
        QApplication::sendEvent(widget, &request);
    }
    Settle();
    picker.stop();
    if (!pick) {
        CloseAllPopups();
        return Pick::Missing;
    }
    return *pick;
}

FrameInputDriver::Pick FrameInputDriver::ContextMenuOnBar(int bar, int command)
{
    const std::optional<QPoint> point = BarPoint(bar);
    if (!point) {
        ADD_FAILURE() << "bar " << bar << " is not on the screen";
        return Pick::Missing;
    }
    return ContextMenuAt(Chart(), *point, command);
}

FrameInputDriver::Pick FrameInputDriver::ContextMenuOnChartRow(int row, int command)
{
    const std::optional<QPoint> point = RowHeaderPoint(row);
    if (!point) {
        ADD_FAILURE() << "row " << row << " is not on the screen";
        return Pick::Missing;
    }
    return ContextMenuAt(Chart(), *point, command);
}

FrameInputDriver::Pick FrameInputDriver::ContextMenuOnChart(const QPoint &point, int command)
{
    return ContextMenuAt(Chart(), point, command);
}

FrameInputDriver::Pick FrameInputDriver::ContextMenuOnRow(int row, int command)
{
    const QPoint point = RowPoint(row);
    return ContextMenuAt(QueueList()->viewport(), point, command);
}

FrameInputDriver::Pick FrameInputDriver::FrameMenu(int command, Look look)
{
    QMenuBar *bar = m_frame.GetMainWindow()->menuBar();
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        std::vector<QMenu *> path;
        if (!menu || !FindItem(menu, command, path))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        for (int wait = 0; wait < 200 && !menu->isVisible(); ++wait)
            QTest::qWait(5);
        if (!menu->isVisible()) {
            ADD_FAILURE() << "menu " << top->text().toStdString() << " does not open";
            return Pick::Missing;
        }
        return PickFromOpenMenu(menu, command, look);
    }
    return Pick::Missing;
}

FrameInputDriver::Pick FrameInputDriver::ToolBar(int command, Look look)
{
    for (QToolBar *toolBar : m_frame.GetMainWindow()->findChildren<QToolBar *>()) {
        for (QAction *action : toolBar->actions()) {
            if (CommandOf(action) != command)
                continue;
            QWidget *button = toolBar->widgetForAction(action);
            if (!button)
                return Pick::Missing;
            if (!action->isEnabled())
                return Pick::Grey;
            if (look == Look::Only)
                return Pick::Enabled;
            QTest::mouseClick(button, Qt::LeftButton);
            Settle();
            return Pick::Chosen;
        }
    }
    return Pick::Missing;
}

void FrameInputDriver::ChooseFromCombo(QComboBox *combo, int index)
{
    ASSERT_TRUE(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    for (int wait = 0; wait < 200 && !list->isVisible(); ++wait)
        QTest::qWait(5);
    ASSERT_TRUE(list->isVisible()) << "the combo box's list does not open";
    const QModelIndex item = list->model()->index(index, combo->modelColumn());
    list->scrollTo(item);
    const QPoint point = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), point);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    Settle();
}
