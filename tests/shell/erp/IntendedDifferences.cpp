#include "IntendedDifferences.h"

#include <algorithm>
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

// The list a record line belongs to ("chart order", "queue activity", ...).
std::string ListName(const Line &line)
{
    return line.head.substr(0, line.head.rfind(' '));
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
    {"changed elsewhere, not fetched yet",
     "What another board or the ERP changed reaches the board when it fetches the changes (Get Latest Data, by hand or "
     "by its timer, or a full load); until then the board shows what it had.",
     [](const IntendedDifferences::Context &context, BoardPicture &board, BoardPicture &fresh) {
         bool found = false;
         for (auto *lines : {&board.bars, &board.queueRows, &board.lists, &fresh.bars, &fresh.queueRows, &fresh.lists})
             found = RemoveItems(*lines, context.ordersChangedElsewhere) || found;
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
    {"placed outside the planning horizon",
     "A bar moved, stretched or placed to a start outside the planning horizon stays where the planner put it (the "
     "board shows what was saved); the loaders read the horizon's days only, so a fresh load leaves it out.",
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
    {"text fields a list's reader leaves empty",
     "Each list is read by its own query: the chart's engineer rows read fewer columns than the queue's joined read "
     "(no descriptions, engineer names or contract texts). A record that came into a list another way (from the queue, "
     "from the ERP's record text) may carry texts that list's reader leaves empty; a text field that no record of the "
     "fresh load's list carries is not compared (numbers, flags and dates always are).",
     [](const IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh) {
         // The text fields some record of each fresh list carries.
         std::map<std::string, std::set<std::string>> carried;
         for (const Line &line : fresh.lists) {
             for (const Line::Field &field : line.fields) {
                 if (!field.text || !field.value.empty())
                     carried[ListName(line)].insert(field.name);
             }
         }
         bool left = false;
         for (BoardPicture *picture : {&board, &fresh}) {
             for (Line &line : picture->lists) {
                 if (line.fields.empty())
                     continue;
                 const std::set<std::string> &kept = carried[ListName(line)];
                 const std::string text =
                     BoardPicture::ListText(line, [&](const std::string &name) { return kept.count(name) > 0; });
                 left = left || text != line.text;
                 line.text = text;
             }
             std::sort(picture->lists.begin(), picture->lists.end());
         }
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
};

} // namespace

const std::vector<IntendedDifferences::Rule> &IntendedDifferences::Rules()
{
    return kRules;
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
