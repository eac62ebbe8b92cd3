#include "WalkInput.h"

#include "WalkBoard.h"

#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttControl.h"
#include "tests/shell/erp/TimescaleCaptions.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace WalkInput {

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The widget that receives the mouse: the one that holds it, else the given one.
QWidget *MouseTarget(QWidget *fallback)
{
    QWidget *grabber = QWidget::mouseGrabber();
    return grabber ? grabber : fallback;
}

void MoveHeldMouse(QWidget *fallback, const QPoint &global, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = MouseTarget(fallback);
    QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(target, &move);
    Settle();
}

void ReleaseHeldMouse(QWidget *fallback, const QPoint &global, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = MouseTarget(fallback);
    QTest::mouseRelease(target, Qt::LeftButton, modifiers, target->mapFromGlobal(global));
    Settle();
}

GanttControl *Control(WalkBoard &board)
{
    return dynamic_cast<GanttControl *>(board.Driver().Chart());
}

} // namespace

bool DragOnChart(WalkBoard &board, const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers)
{
    QWidget *chart = board.Driver().Chart();
    bool began = false;
    GanttControl *control = Control(board);
    const QMetaObject::Connection watch =
        control ? QObject::connect(control, &GanttControl::moveBegins, [&began](int, int, int) { began = true; })
                : QMetaObject::Connection();
    QTest::mousePress(chart, Qt::LeftButton, modifiers, from);
    const QPoint step = (to - from) / 4;
    QTest::mouseMove(chart, from + QPoint(step.x() == 0 ? 6 : step.x(), step.y()));
    QTest::mouseMove(chart, from + 2 * step + QPoint(step.x() == 0 ? 6 : 0, 0));
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, modifiers, to);
    Settle();
    QObject::disconnect(watch);
    return began;
}

void DragBarOntoQueue(WalkBoard &board, int bar, int row, Qt::KeyboardModifiers modifiers)
{
    QWidget *chart = board.Driver().Chart();
    const std::optional<QPoint> from = board.Driver().BarPoint(bar);
    if (!from)
        return;
    QTableView *list = board.Driver().QueueList();
    QWidget *viewport = list->viewport();
    const QPoint onList = row >= 0 ? board.Driver().RowPoint(row)
                                   : QPoint(viewport->width() / 2, viewport->height() - 3);
    const QPoint global = viewport->mapToGlobal(onList);
    QTest::mousePress(chart, Qt::LeftButton, modifiers, *from);
    Settle();
    MoveHeldMouse(chart, chart->mapToGlobal(*from + QPoint(8, 8)), modifiers);
    MoveHeldMouse(chart, global - QPoint(0, 4), modifiers);
    MoveHeldMouse(chart, global, modifiers);
    ReleaseHeldMouse(chart, global, modifiers);
}

bool DragQueueRowOntoChart(WalkBoard &board, int row, const QPoint &chartPoint)
{
    QTableView *list = board.Driver().QueueList();
    QWidget *viewport = list->viewport();
    const QPoint press = board.Driver().RowPoint(row);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(viewport, press - QPoint(0, 2 * QApplication::startDragDistance()));
    Settle();
    const bool started = QWidget::mouseGrabber() != nullptr;
    QWidget *chart = board.Driver().Chart();
    const QPoint global = chart->mapToGlobal(chartPoint);
    MoveHeldMouse(viewport, chart->mapToGlobal(chartPoint + QPoint(-10, 0)));
    MoveHeldMouse(viewport, global);
    ReleaseHeldMouse(viewport, global);
    return started;
}

void DragQueueRowWithinQueue(WalkBoard &board, int row, int onto)
{
    QTableView *list = board.Driver().QueueList();
    QWidget *viewport = list->viewport();
    const QPoint press = board.Driver().RowPoint(row);
    const QPoint global = viewport->mapToGlobal(press);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(viewport, press - QPoint(0, 2 * QApplication::startDragDistance()));
    Settle();
    const QPoint target = viewport->mapToGlobal(list->visualRect(list->model()->index(onto, 2)).center());
    MoveHeldMouse(viewport, (global + target) / 2);
    MoveHeldMouse(viewport, target);
    ReleaseHeldMouse(viewport, target);
}

std::optional<QPoint> BarEndPoint(WalkBoard &board, int bar)
{
    GanttControl *control = Control(board);
    if (!control || !board.Driver().BarPoint(bar))
        return std::nullopt;
    const QRectF rect = control->barRectangle(bar);
    const int barType = control->model().drawingStyle(control->model().bar(bar)).barType;
    const QPoint end(static_cast<int>(rect.right()) - 1, static_cast<int>(rect.center().y()));
    if (!control->chartArea().contains(end)
        || GanttBarPainter::partAt(rect, end, barType) != GanttBarPainter::Part::EndEdge)
        return std::nullopt;
    return end;
}

std::optional<EndGrip> BarEndGrip(WalkBoard &board, int bar)
{
    if (const std::optional<QPoint> edge = BarEndPoint(board, bar))
        return EndGrip{*edge, true};
    GanttControl *control = Control(board);
    if (!control || !board.Driver().BarPoint(bar))
        return std::nullopt;
    const QRectF rect = control->barRectangle(bar);
    const int barType = control->model().drawingStyle(control->model().bar(bar)).barType;
    const QPoint end(static_cast<int>(rect.right()) - 2, static_cast<int>(rect.center().y()));
    if (barType == GanttFixed || rect.width() < 6 || !control->chartArea().contains(end)
        || control->barAtPoint(end) != bar || GanttBarPainter::partAt(rect, end, barType) != GanttBarPainter::Part::Body)
        return std::nullopt;
    return EndGrip{end, false};
}

std::optional<ColumnLine> AimAtLine(WalkBoard &board, const std::function<bool(int x)> &usable)
{
    GanttControl *control = Control(board);
    if (!control)
        return std::nullopt;
    std::vector<TimescaleCaptions::Line> lines;
    for (const TimescaleCaptions::Line &line : TimescaleCaptions::ChartLines(*control)) {
        if (!usable || usable(line.x))
            lines.push_back(line);
    }
    if (lines.empty())
        return std::nullopt;
    const TimescaleCaptions::Line line = board.Random().Pick(lines);
    if (!TimescaleCaptions::BeginsUnit(line.time, control->scale().minorUnit()) || line.before >= line.time) {
        board.Note("the column line at x " + std::to_string(line.x) + " reads " + TimescaleCaptions::Text(line.time));
        ADD_FAILURE() << "The chart's column line at x " << line.x << " reads " << TimescaleCaptions::Text(line.time)
                      << " and the pixel before it " << TimescaleCaptions::Text(line.before)
                      << ": the line's pixel does not read the start of the column it begins";
    }
    return ColumnLine{line.x, static_cast<double>(line.time)};
}

void TurnWheel(WalkBoard &board, int notches, bool horizontal)
{
    GanttControl *control = Control(board);
    if (!control)
        return;
    const QPoint point = control->chartArea().center();
    const QPoint delta = horizontal ? QPoint(-notches * 120, 0) : QPoint(0, -notches * 120);
    QWheelEvent wheel(point, control->mapToGlobal(point), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
    Settle();
}

bool ShowAnotherRow(WalkBoard &board)
{
    for (int turn = 0; turn < 6 && board.RowsOnScreen().size() < 2; ++turn)
        TurnWheel(board, 1, false);
    return board.RowsOnScreen().size() >= 2;
}

bool ShowRow(WalkBoard &board, int row)
{
    GanttControl *control = Control(board);
    for (int turn = 0; control && turn < 40 && !board.Driver().RowHeaderPoint(row); ++turn) {
        const int top = control->topRow();
        TurnWheel(board, row > top ? 1 : -1, false);
        if (control->topRow() == top)
            break;
    }
    return board.Driver().RowHeaderPoint(row).has_value();
}

std::vector<int> FindBars(WalkBoard &board, const std::function<bool(int bar)> &test)
{
    std::vector<int> bars = board.BarsOnScreen(test);
    GanttControl *control = Control(board);
    bool fromFirst = false;
    for (int turn = 0; control && bars.empty() && turn < 30; ++turn) {
        const int top = control->topRow();
        TurnWheel(board, fromFirst ? 2 : 3, false);
        if (control->topRow() == top) {
            if (fromFirst)
                break;
            // At the last rows: once more from the first.
            fromFirst = true;
            for (int back = 0; back < 60 && control->topRow() > 0; ++back)
                TurnWheel(board, -4, false);
        }
        bars = board.BarsOnScreen(test);
    }
    return bars;
}

bool ClickChartScrollBar(WalkBoard &board, bool horizontal, bool towardsEnd)
{
    GanttControl *control = Control(board);
    if (!control)
        return false;
    for (QScrollBar *bar : control->findChildren<QScrollBar *>()) {
        if ((bar->orientation() == Qt::Horizontal) != horizontal || !bar->isVisible())
            continue;
        if (towardsEnd ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum())
            return false;
        // Beside the handle, near the bar's end: a page towards that end.
        const QPoint point = horizontal ? QPoint(towardsEnd ? bar->width() - 20 : 20, bar->height() / 2)
                                        : QPoint(bar->width() / 2, towardsEnd ? bar->height() - 20 : 20);
        QTest::mouseClick(bar, Qt::LeftButton, {}, point);
        Settle();
        return true;
    }
    return false;
}

bool ClickQueueHeader(WalkBoard &board, int column)
{
    QTableView *list = board.Driver().QueueList();
    QHeaderView *header = list->horizontalHeader();
    if (column < 0 || column >= header->count() || header->isSectionHidden(column) || header->sectionSize(column) < 4)
        return false;
    if (list->model()->rowCount() > 0)
        list->scrollTo(list->model()->index(0, column));
    Settle();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    if (x < 0 || x >= header->viewport()->width())
        return false;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    Settle();
    return true;
}

} // namespace WalkInput
