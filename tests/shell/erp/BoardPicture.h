#pragma once

// What a board shows and holds, as text lines a test compares with another board's: the
// chart's rows in their order; every bar with its row, times, user texts, whether the
// chart's key index finds it, its colour and its lane; every queue row with its cells and
// swatch, in position order; and the document's lists, every field of every record. Each
// line names the item it belongs to (ItemKey), so that a named difference can set it aside.

#include "model/ViewMode.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CMainFrame;
class CPlandoraDoc;

struct BoardPicture
{
    struct Line
    {
        Line() = default;
        Line(std::string itemKey, std::string lineText) : item(std::move(itemKey)), text(std::move(lineText)) {}

        std::string item; // the ItemKey of the line's order or planned activity ("" for none)
        // The record the line shows: the item, for an activity with its line and assignment
        // line ("SO1/10/2").
        std::string record;
        std::string text;
        // A bar drawn as the selected one (its highlight is the board's own).
        bool selected = false;
        // A bar's row, or a chart row's own key: the row whose bars give the lanes of the
        // bar and the height of the row. The text ends in the layout (LayoutPart).
        std::string layoutRow;
        // A queue row's text in the column the queue is sorted by.
        std::string sortText;
        // A list record: its list and keys, and its fields as name and value (text holds
        // them all); a comparison may leave fields out (ListLine rebuilds the text).
        struct Field
        {
            std::string name;
            std::string value;
            bool text = false;    // a text field (not a number, flag or date)
            bool described = false; // a description, name or address (not a code or key)
            bool decimal = false; // a decimal number (value with four decimals)
        };
        std::string head;
        std::vector<Field> fields;
        bool operator<(const Line &other) const { return text < other.text; }
        bool operator==(const Line &other) const { return text == other.text; }
    };

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    std::vector<Line> rows;      // in row order
    std::vector<Line> bars;      // sorted
    std::vector<Line> queueRows; // in position order
    std::vector<Line> lists; // sorted
    // Every bar's record and layout row as taken, before any difference was set aside.
    std::multiset<std::pair<std::string, std::string>> barsTaken;

    static BoardPicture Take(CMainFrame &frame, CPlandoraDoc &doc);
    // The text of a list record from its head and the fields for which keep answers true.
    static std::string ListText(const Line &line, const std::function<bool(const std::string &field)> &keep);
    // The last part of a bar's or chart row's text: the bar's lane, the row's height.
    static constexpr const char *LayoutPart = " | layout ";

    // The key of an order's lines (the order number) and of a planned activity's.
    static std::string OrderKey(const std::string &orderNumber) { return orderNumber; }
    static std::string PlanKey(const std::string &ccfg, const std::string &crac, int aseq)
    {
        return "plan " + ccfg + "/" + crac + "/" + std::to_string(aseq);
    }
};
