#include "IntendedDifferences.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Line = BoardPicture::Line;

bool RemoveItems(std::vector<Line> &lines, const std::set<std::string> &items)
{
    const auto kept = std::remove_if(lines.begin(), lines.end(),
                                     [&](const Line &line) { return items.count(line.item) > 0; });
    const bool removed = kept != lines.end();
    lines.erase(kept, lines.end());
    return removed;
}

// Rows whose sort texts are equal, in each run of them, put into one order.
bool SortEqualRuns(BoardPicture &picture)
{
    bool reordered = false;
    std::vector<Line> &rows = picture.queueRows;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].sortText == rows[first].sortText)
            ++end;
        if (!std::is_sorted(rows.begin() + first, rows.begin() + end)) {
            std::sort(rows.begin() + first, rows.begin() + end);
            reordered = true;
        }
        first = end;
    }
    return reordered;
}

const std::vector<IntendedDifferences::Rule> kRules = {
    // First: it reads the planner's start from the board's lists, which later rules may set
    // aside (the assistant's) while leaving the item's bar.
    {"placed outside the planning horizon",
     "An item whose start lies outside the planning horizon's days, where the planner cannot move, paste or drop it "
     "but the assistant's proposal or the ERP's own placement may put it, stays where it was put (the board shows what "
     "was saved); the loaders read the horizon's days only, so a fresh load leaves it out.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         std::set<std::string> shownFresh;
         for (const auto *lines : {&fresh.bars, &fresh.queueRows, &fresh.lists})
             for (const Line &line : *lines)
                 shownFresh.insert(line.record);
         std::set<std::string> outside;
         for (const Line &line : board.lists) {
             for (const Line::Field &field : line.fields) {
                 const bool start = field.name == "pstm" || field.name == "apstm" || field.name == "psct";
                 const std::string day = field.value.substr(0, 10);
                 if (start && field.value != "none" && (day < context.horizonFrom || day > context.horizonTo)
                     && !shownFresh.count(line.record))
                     outside.insert(line.record);
             }
         }
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists}) {
             const auto kept = std::remove_if(lines->begin(), lines->end(),
                                              [&](const Line &line) { return outside.count(line.record) > 0; });
             found = found || kept != lines->end();
             lines->erase(kept, lines->end());
         }
         return found;
     }},
    {"changed elsewhere, not fetched yet",
     "What another board or the ERP changed, or the assistant proposed for an engineer the board has no row for (which "
     "the board tells), reaches the board when it fetches the changes (Get Latest Data, by hand or by its timer, or a "
     "full load); until then the board shows what it had. So does the line the assistant gives a new engineer when "
     "the activity has several: it is asked about the activity, not about one engineer's line, and chooses the line "
     "itself (the stand-in: the first), while the board moves the bar it was asked from.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.ordersChangedElsewhere) || found;
         return found;
     }},
    {"an interrupted order or its activities as bars",
     "The planner's paste of an interrupted order between rows, and its paste or drop from the queue while the ERP "
     "keeps the interruption, draw the order where the planner put it; Get Latest Data in the activity views brings a "
     "changed activity of an interrupted order back as a bar where its engineer has a row (the queue takes it only "
     "when no row does), Schedule New Order puts the order or activity the assistant proposes on the row whatever its "
     "order, and Schedule New Engineer from a queue row, a drop or a paste from the queue or of a copied activity put "
     "an activity on the engineer's row (only an order's own drop or paste removes its interruption); a full load "
     "lists an interrupted order and its activities in the queue.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.interruptedAsBars) || found;
         return found;
     }},
    {"lines of an engineer who left the order that the other board did not show",
     "Unassigning an order's header engineer from one of its activities makes him leave the whole order: the ERP "
     "deletes all his lines of it, and the board takes off every bar of that engineer's lines of the order, deleting "
     "each of those lines with its audit row. A line of his that the board drew no bar of goes with the ERP's delete "
     "alone, without an audit row, so another board's activity view that shows it keeps it until its next full load, "
     "which lists the activity in the queue when no line of it is left. Only those lines, and the queue row of their "
     "activity, are set aside.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         if (!ShowsActivities(board.viewMode) || context.activityLinesGoneUnshown.empty())
             return false;
         // The activity of each line, as a queue row's record names it ("SO1/10/0").
         std::set<std::string> queued;
         for (const std::string &line : context.activityLinesGoneUnshown)
             queued.insert(line.substr(0, line.rfind('/')) + "/0");
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists}) {
             const auto kept = std::remove_if(lines->begin(), lines->end(), [&](const Line &line) {
                 return context.activityLinesGoneUnshown.count(line.record) > 0 || queued.count(line.record) > 0;
             });
             found = found || kept != lines->end();
             lines->erase(kept, lines->end());
         }
         return found;
     }},
    {"an order's interruption, for the activity views",
     "Interrupt and Remove Interruption write the order's interruption and its audit row alone (the activity views "
     "offer neither command). An activity view's Get Latest Data reads the activities' and the assignment lines' "
     "audit rows, so it learns that an order was interrupted or resumed elsewhere with its next full load, which "
     "lists an interrupted order's activities in the queue.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         if (!ShowsActivities(board.viewMode))
             return false;
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.interruptionChanged) || found;
         return found;
     }},
    {"a change another board could not store",
     "When the planning database refuses a board's write after the ERP made the change, that board rolls its write "
     "back, audit row included, and tells its planner that other planners see the change after their next Reload All "
     "Data: until then another board's Get Latest Data has no audit row to find it by.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.storedWithoutAudit) || found;
         return found;
     }},
    {"an order's details taken over from the chart",
     "Order Details from the Start menu and Details from a bar's menu write what the planner changed in the ERP's screen "
     "and redraw the bar where it is: the order neither follows a new engineer to his row nor leaves the chart when it "
     "was released and interrupted there (only the double click does). Get Latest Data and a full load place it.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.ordersKeptInPlace) || found;
         return found;
     }},
    {"transferred planned activities",
     "Transfer asks the ERP to turn the released planned activities into service orders and refreshes nothing: the "
     "planned activities and the new orders show as they are with the next full load (a view-mode command, Reload All "
     "Data); the ERP keeps no audit rows of it for Get Latest Data.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.transferredItems) || found;
         return found;
     }},
    {"the lists the assistant leaves",
     "Schedule New Engineer from a bar's menu restyles the bar or moves it to the proposed engineer's row but leaves "
     "the document's lists as they were (an order keeps its former engineer and times there, an activity moved to "
     "another row is added beside its former record) until the next full load reads them.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         const bool a = RemoveItems(board.lists, context.movedByAssistant);
         const bool b = RemoveItems(fresh.lists, context.movedByAssistant);
         return a || b;
     }},
    {"other orders' activities in the activities-by-order queue",
     "The activities-by-order view loads the unassigned activities of its one order into the queue; an activity the "
     "planner takes off the chart, or one Get Latest Data brings, joins the queue and its list whatever its order.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &) {
         if (board.viewMode != ViewMode::ActivitiesByOrder)
             return false;
         const auto otherOrder = [&](std::vector<Line> &lines, const std::function<bool(const Line &)> &queued) {
             const auto kept = std::remove_if(lines.begin(), lines.end(), [&](const Line &line) {
                 return line.item != context.viewOrder && queued(line);
             });
             const bool removed = kept != lines.end();
             lines.erase(kept, lines.end());
             return removed;
         };
         const bool rows = otherOrder(board.queueRows, [](const Line &) { return true; });
         const bool listed =
             otherOrder(board.lists, [](const Line &line) { return line.head.rfind("queue activity ", 0) == 0; });
         return rows || listed;
     }},
    {"object rows in the order the server returns them",
     "The object views read the configuration's objects without an order; a second load may get them in another "
     "order from the server (PostgreSQL after rows were rewritten), so the rows are compared as a set.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         if (!HasObjectRows(board.viewMode))
             return false;
         for (BoardPicture *picture : {&board, &fresh}) {
             for (Line &row : picture->rows)
                 row.text = row.text.substr(row.text.find(": ") + 2);
         }
         const bool reordered = board.rows != fresh.rows;
         std::sort(board.rows.begin(), board.rows.end());
         std::sort(fresh.rows.begin(), fresh.rows.end());
         return reordered;
     }},
    {"the selected bar's highlight",
     "A click on a bar highlights it (fill pattern 11) until another is selected; a fresh load selects nothing.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &) {
         bool found = false;
         for (Line &bar : board.bars) {
             const std::string highlighted = " pattern 11 ";
             const std::size_t at = bar.text.find(highlighted);
             if (bar.selected && at != std::string::npos) {
                 bar.text.replace(at, highlighted.size(), " pattern 0 ");
                 found = true;
             }
         }
         std::sort(board.bars.begin(), board.bars.end());
         return found;
     }},
    {"equal sort values",
     "The queue sorts by one column and keeps the order rows had among equal values of it, so rows of equal value "
     "stand in the order in which they came in.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         const bool a = SortEqualRuns(board);
         const bool b = SortEqualRuns(fresh);
         return a || b;
     }},
    {"an unsorted queue",
     "Without a sort direction in the settings the queue lists rows in the order they came: a fresh load in the "
     "database's order, a board the rows it added since at the end.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         if (context.queueSorted)
             return false;
         std::sort(board.queueRows.begin(), board.queueRows.end());
         std::sort(fresh.queueRows.begin(), fresh.queueRows.end());
         return true;
     }},
    {"a queue row moved by hand",
     "A row the planner drags within the queue stays where it was let go until the queue is filled or sorted again.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         if (!context.queueMovedByHand)
             return false;
         std::sort(board.queueRows.begin(), board.queueRows.end());
         std::sort(fresh.queueRows.begin(), fresh.queueRows.end());
         return true;
     }},
    {"decimals as the planning tables keep them",
     "The board writes decimal numbers (durations, travel times) with two decimals; a record that came from the ERP's "
     "text keeps the ERP's finer value until it is read again. Decimals are compared to two places.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         bool rounded = false;
         for (BoardPicture *picture : {&board, &fresh}) {
             for (Line &line : picture->lists) {
                 bool changed = false;
                 for (Line::Field &field : line.fields) {
                     if (!field.decimal)
                         continue;
                     const std::string stored = IntendedDifferences::StoredDecimal(field.value);
                     changed = changed || field.value != stored;
                     field.value = stored;
                 }
                 if (changed)
                     line.text = BoardPicture::ListText(line, {});
                 rounded = rounded || (changed && picture == &board);
             }
             std::sort(picture->lists.begin(), picture->lists.end());
         }
         return rounded;
     }},
    {"descriptions a list's reader leaves empty",
     "Each list is read by its own query: the chart's engineer rows join in fewer descriptions, names and addresses "
     "than the queue's read, and a record that came into a list another way (from the queue, from the ERP's record "
     "text, read again by the board) may carry more or fewer of them. A description, name or address is compared where "
     "both records carry one; codes, keys, numbers, flags and dates always are, and the texts the bars and the queue's "
     "cells show are compared there.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         std::map<std::string, const Line *> freshByHead;
         for (const Line &line : fresh.lists)
             freshByHead[line.head] = &line;
         std::map<std::string, const Line *> boardByHead;
         for (const Line &line : board.lists)
             boardByHead[line.head] = &line;
         bool left = false;
         // The value of a field in the other side's record of the same head (null when it has none).
         const auto valueIn = [](const Line *line, const std::string &name) -> const std::string * {
             if (!line)
                 return nullptr;
             for (const Line::Field &field : line->fields) {
                 if (field.name == name)
                     return &field.value;
             }
             return nullptr;
         };
         for (auto [picture, others] : {std::pair{&board, &freshByHead}, std::pair{&fresh, &boardByHead}}) {
             for (Line &line : picture->lists) {
                 if (line.fields.empty())
                     continue;
                 const auto found = others->find(line.head);
                 const Line *other = found == others->end() ? nullptr : found->second;
                 line.text = BoardPicture::ListText(line, [&](const std::string &name) {
                     const auto field = std::find_if(line.fields.begin(), line.fields.end(),
                                                     [&](const Line::Field &f) { return f.name == name; });
                     const std::string *otherValue = valueIn(other, name);
                     const bool kept = !field->described || (!field->value.empty() && otherValue && !otherValue->empty());
                     left = left || (!kept && otherValue && *otherValue != field->value);
                     return kept;
                 });
             }
         }
         std::sort(board.lists.begin(), board.lists.end());
         std::sort(fresh.lists.begin(), fresh.lists.end());
         return left;
     }},
    {"the engineer list outside the engineer views",
     "The data sets of the configuration and object views leave the engineer list as the last engineer view loaded it; "
     "Get Latest Data reads it there, nothing shows it.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         if (HasEngineerRows(board.viewMode))
             return false;
         const auto engineer = [](const Line &line) { return line.text.rfind("engineer ", 0) == 0; };
         board.lists.erase(std::remove_if(board.lists.begin(), board.lists.end(), engineer), board.lists.end());
         fresh.lists.erase(std::remove_if(fresh.lists.begin(), fresh.lists.end(), engineer), fresh.lists.end());
         return true;
     }},
    // Last: it follows from the bars the rules above set aside.
    {"the lanes of a row beside a bar set aside",
     "A row lays its bars out in lanes, and takes its height, from all of its bars together. Where a difference named "
     "above sets a bar aside, the lanes of the other bars of its row (on either board) and the row's height follow "
     "from that bar as well; their bars, times, texts and colours are still compared.",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         std::set<std::string> rows;
         for (const BoardPicture *picture : {&board, &fresh}) {
             std::multiset<std::pair<std::string, std::string>> left = picture->barsTaken;
             for (const Line &bar : picture->bars) {
                 const auto found = left.find({bar.record, bar.layoutRow});
                 if (found != left.end())
                     left.erase(found);
             }
             for (const auto &[record, row] : left)
                 rows.insert(row);
         }
         if (rows.empty())
             return false;
         for (BoardPicture *picture : {&board, &fresh}) {
             for (auto *lines : {&picture->bars, &picture->rows}) {
                 for (Line &line : *lines) {
                     if (rows.count(line.layoutRow))
                         line.text.resize(std::min(line.text.size(), line.text.find(BoardPicture::LayoutPart)));
                 }
             }
             std::sort(picture->bars.begin(), picture->bars.end());
         }
         return true;
     }},
};

void Erase(IntendedDifferences::TableRow &row, const std::string &column)
{
    row.erase(std::remove_if(row.begin(), row.end(), [&](const auto &cell) { return cell.first == column; }),
              row.end());
}

const std::vector<IntendedDifferences::DatabaseRule> kDatabaseRules = {
    {"an activity's assignment lines take its planned times",
     "The scheduling assistant's proposal for an activity's bar is written with the activity's new planned start and "
     "finish on every assignment line of it, where the assistant moved one engineer's line alone. Every other change "
     "leaves each line with the times the ERP keeps for it.",
     [](IntendedDifferences::ItemRows &erp, IntendedDifferences::ItemRows &database) {
         const auto ValueOf = &IntendedDifferences::ValueOf;
         bool found = false;
         for (IntendedDifferences::TableRow &line : database.lines) {
             const std::string acln = ValueOf(line, "acln");
             if (acln.empty() || acln == "0")
                 continue;
             const auto activity = std::find_if(database.activities.begin(), database.activities.end(),
                                                [&](const auto &row) { return ValueOf(row, "acln") == acln; });
             if (activity == database.activities.end() || ValueOf(line, "pstm") != ValueOf(*activity, "pstm")
                 || ValueOf(line, "pftm") != ValueOf(*activity, "pftm"))
                 continue;
             const std::string asln = ValueOf(line, "asln");
             for (IntendedDifferences::TableRow &held : erp.lines) {
                 if (ValueOf(held, "asln") != asln)
                     continue;
                 found = found || ValueOf(held, "pstm") != ValueOf(line, "pstm")
                      || ValueOf(held, "pftm") != ValueOf(line, "pftm");
                 Erase(held, "pstm");
                 Erase(held, "pftm");
             }
             Erase(line, "pstm");
             Erase(line, "pftm");
         }
         return found;
     }},
};

} // namespace

const std::vector<IntendedDifferences::DatabaseRule> &IntendedDifferences::DatabaseRules()
{
    return kDatabaseRules;
}

std::vector<std::string> IntendedDifferences::SetAside(ItemRows &erp, ItemRows &database)
{
    std::vector<std::string> applied;
    for (const DatabaseRule &rule : kDatabaseRules) {
        if (rule.setAside(erp, database))
            applied.push_back(rule.name);
    }
    return applied;
}

std::string IntendedDifferences::ValueOf(const TableRow &row, const std::string &column)
{
    for (const auto &[name, value] : row) {
        if (name == column)
            return value;
    }
    return {};
}

const std::vector<IntendedDifferences::Rule> &IntendedDifferences::Rules()
{
    return kRules;
}

std::string IntendedDifferences::StoredDecimal(const std::string &value)
{
    if (value.empty())
        return value;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::atof(value.c_str()));
    return text;
}

std::vector<std::string> IntendedDifferences::SetAside(const Context &context, BoardPicture &board,
                                                       BoardPicture &fresh)
{
    std::vector<std::string> applied;
    for (const Rule &rule : kRules) {
        if (rule.setAside(context, board, fresh))
            applied.push_back(rule.name);
    }
    return applied;
}
