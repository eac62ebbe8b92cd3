// The unassigned queue: a row dragged onto the chart or to another place of the queue, the
// rows sorted by a header click or through Sort Unassigned View, a saved filter applied from
// the row menu and undone again.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInput.h"
#include "WalkItems.h"
#include "WalkRules.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "platform/gantt/GanttControl.h"
#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace WalkActions {

namespace {

int AnyQueueRow(WalkBoard &board)
{
    const std::vector<int> rows = board.QueueRows();
    return rows.empty() ? -1 : board.Random().Pick(rows);
}

// A queue row whose item the tour's steering lets a drop aim at (-1 when none).
int SteeredQueueRow(WalkBoard &board)
{
    if (!board.Steer().item && !board.Steer().aim)
        return AnyQueueRow(board);
    std::vector<int> aimed;
    std::vector<int> rows;
    for (const int row : board.QueueRows()) {
        const WalkItem item = ItemOfQueueRow(board, row);
        if (!board.SteeredTo(item, false))
            continue;
        rows.push_back(row);
        if (board.SteeredTo(item))
            aimed.push_back(row);
    }
    return !aimed.empty() ? board.Random().Pick(aimed) : rows.empty() ? -1 : board.Random().Pick(rows);
}

// The chart's x of a time, the chart scrolled on until it shows it (none when it does not).
std::optional<int> ShowTime(WalkBoard &board, double time)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    if (!control)
        return std::nullopt;
    for (int turn = 0; turn < 24; ++turn) {
        const QRect area = control->chartArea();
        const std::optional<GanttTime> first = control->dateAtPoint(QPoint(area.left() + 2, area.center().y()));
        const std::optional<GanttTime> last = control->dateAtPoint(QPoint(area.right() - 2, area.center().y()));
        if (!first || !last)
            return std::nullopt;
        if (time > static_cast<double>(*first) && time < static_cast<double>(*last)) {
            for (int x = area.left() + 2; x < area.right() - 2; ++x) {
                const std::optional<GanttTime> at = control->dateAtPoint(QPoint(x, area.center().y()));
                if (at && static_cast<double>(*at) >= time)
                    return x;
            }
        }
        WalkInput::TurnWheel(board, time > static_cast<double>(*last) ? 1 : -1, true);
    }
    return std::nullopt;
}

// The first day past the planning horizon, at midday (the chart's seconds): outside it however
// its end is counted.
double PastHorizon(WalkBoard &board)
{
    const COleDateTime end = board.Doc().m_settings.pbet;
    return Seconds(end.Format("%Y-%m-%d").Str() + " 12:00:00") + 86400.0;
}

// A pixel column at height y whose time lies late in a step of the grid's interval (none
// when the chart shows none, or has no grid).
std::optional<int> LateInAStep(WalkBoard &board, int y)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    const int minutes = board.Frame().GetChartView()->GetSnapMinutes();
    if (!control || minutes < 2)
        return std::nullopt;
    const long long step = 60LL * minutes;
    const QRect area = control->chartArea();
    std::vector<int> late;
    for (int x = area.left() + 2; x < area.right() - 2; ++x) {
        const std::optional<double> time = board.TimeAt(QPoint(x, y));
        if (!time)
            continue;
        const long long into = static_cast<long long>(std::llround(*time)) % 3600 % step;
        if (into * 10 >= step * 6 && into <= step - 60)
            late.push_back(x);
    }
    if (late.empty())
        return std::nullopt;
    return board.Random().Pick(late);
}

bool DropOnChart(WalkBoard &board)
{
    const int row = SteeredQueueRow(board);
    std::vector<int> chartRows = board.RowsOnScreen();
    if (row < 0 || chartRows.empty())
        return false;
    const int chartRow = board.Random().Pick(chartRows);
    std::optional<QPoint> point = board.PointOnRow(chartRow, (board.Random().Below(90) + 5) / 100.0);
    // Now and then the drop aims at a column line: the item starts at the line's time, to the
    // second, whatever the timescale (a line's time is one the Today snap leaves).
    bool onLine = false;
    if (!board.Steer().pastHorizon && !board.Steer().lateInStep && point && board.Random().Chance(25)) {
        if (const std::optional<WalkInput::ColumnLine> line = WalkInput::AimAtLine(board)) {
            point->setX(line->x);
            onLine = true;
        }
    }
    if (board.Steer().pastHorizon) {
        // The tour aims past the horizon's edge: the chart scrolled until it shows that day.
        const std::optional<int> x = ShowTime(board, PastHorizon(board));
        point = x && board.Driver().RowHeaderPoint(chartRow)
                  ? std::optional<QPoint>(QPoint(*x, board.Driver().RowHeaderPoint(chartRow)->y()))
                  : std::nullopt;
        board.Note("scroll the chart past the planning horizon's end");
    }
    if (board.Steer().lateInStep && point) {
        // The tour lets go late in a step of the grid: past its middle, a minute or more
        // before the next step, where snapping down and to the nearest step differ.
        const std::optional<int> x = LateInAStep(board, point->y());
        point = x ? std::optional<QPoint>(QPoint(*x, point->y())) : std::nullopt;
    }
    const std::optional<double> time = point ? board.TimeAt(*point) : std::nullopt;
    if (!point || !time)
        return false;
    const WalkItem item = ItemOfQueueRow(board, row);
    WalkRules::OntoRow(board, item, board.RowEngineer(chartRow), *time, true, std::nullopt, onLine);
    board.Note("drag " + board.QueueRowText(row) + " onto " + board.RowKey(chartRow) + " at x "
               + std::to_string(point->x()) + (onLine ? ", a column line" : ""));
    if (!WalkInput::DragQueueRowOntoChart(board, row, *point))
        board.NotOffered("the queue did not start the drag");
    return true;
}

bool MoveWithinQueue(WalkBoard &board)
{
    const int row = AnyQueueRow(board);
    const int onto = AnyQueueRow(board);
    if (row < 0 || onto < 0 || row == onto)
        return false;
    board.Note("drag " + board.QueueRowText(row) + " onto " + board.QueueRowText(onto));
    WalkInput::DragQueueRowWithinQueue(board, row, onto);
    board.m_queueMovedByHand = true;
    return true;
}

bool SortByHeader(WalkBoard &board)
{
    if (board.QueueRowCount() == 0)
        return false;
    const int columns = board.QueueView().GetColumnCount();
    const int column = board.Random().Below(columns);
    board.Note("click the header of queue column " + std::to_string(column));
    if (!WalkInput::ClickQueueHeader(board, column))
        return false;
    board.m_queueMovedByHand = false;
    return true;
}

// Chooses an entry of the combo box with the mouse.
void Choose(WalkBoard &board, QComboBox *combo, int index)
{
    board.Driver().ChooseFromCombo(combo, index);
}

void Press(QDialog &dialog, const char *text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text().remove('&') == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    dialog.reject();
}

bool SortDialog(WalkBoard &board)
{
    if (!HasQueue(board.Frame().m_viewMode) || !board.Frame().IsQueueRowShown())
        return false;
    board.AnswerNextDialog([&board](QDialog &dialog) {
        QComboBox *field = nullptr;
        QComboBox *direction = nullptr;
        for (QComboBox *combo : dialog.findChildren<QComboBox *>())
            (combo->count() > 3 ? field : direction) = combo;
        if (!field || !direction || board.Random().Chance(10)) {
            board.Note("Cancel");
            board.Cancelled();
            Press(dialog, "Cancel");
            return;
        }
        const int fieldIndex = board.Random().Below(field->count());
        // None (no sort) now and then; mostly a direction.
        const int directionIndex = board.Random().Chance(5) ? 0 : 1 + board.Random().Below(direction->count() - 1);
        Choose(board, field, fieldIndex);
        Choose(board, direction, directionIndex);
        board.Note("sort by \"" + field->itemText(fieldIndex).toStdString() + "\" "
                   + direction->itemText(directionIndex).toStdString() + ", OK");
        Press(dialog, "OK");
    });
    const FrameInputDriver::Pick pick = board.Driver().FrameMenu(ID_SORT_UNASSIGNED_VIEW);
    if (board.Picked("Sort Unassigned View from the Options menu", pick, "Sort Unassigned View"))
        board.m_queueMovedByHand = false;
    return true;
}

bool ApplyFilter(WalkBoard &board)
{
    const int row = AnyQueueRow(board);
    const int filters = static_cast<int>(board.Doc().m_filters.GetCount());
    if (row < 0 || filters == 0)
        return false;
    const int filter = board.Random().Below(filters);
    const std::string rowText = board.QueueRowText(row);
    const FrameInputDriver::Pick pick = board.Driver().ContextMenuOnRow(row, ID_FIRST_CASCADING_FILTER + filter);
    if (board.Picked("filter " + std::to_string(filter) + " from the menu of " + rowText, pick, "the filter"))
        board.m_queueMovedByHand = false;
    return true;
}

bool UndoFilter(WalkBoard &board)
{
    const int row = AnyQueueRow(board);
    if (row < 0 || board.Doc().m_activeFilter < 0)
        return false;
    const std::string rowText = board.QueueRowText(row);
    const FrameInputDriver::Pick pick = board.Driver().ContextMenuOnRow(row, ID_UNDO_FILTER);
    if (board.Picked("Undo Filter from the menu of " + rowText, pick, "Undo Filter"))
        board.m_queueMovedByHand = false;
    return true;
}

} // namespace

std::vector<WalkAction> Queue()
{
    return {
        {"drop a queue row on the chart", 10, Faults::Any, DropOnChart},
        {"move a queue row within the queue", 1, Faults::None, MoveWithinQueue},
        {"sort the queue by a header", 3, Faults::None, SortByHeader},
        {"sort the queue by the dialog", 2, Faults::None, SortDialog},
        {"apply a saved filter", 3, Faults::None, ApplyFilter},
        {"undo the filter", 2, Faults::None, UndoFilter},
    };
}

} // namespace WalkActions
