#pragma once

#include <vector>

class CListCtrl;
class CListCtrlModel;

// How the texts of the sorted column compare.
enum ListCompareType : int {
    CompareInteger = 0, // whole numbers
    CompareDecimal = 1, // decimal numbers written with "%.2f"
    CompareDateTime = 2, // date and time texts in the user's locale
    CompareText = 3,    // text in the user's locale, ignoring case
    CompareCode = 4,    // codes: byte order of the texts without surrounding blanks
    CompareStatus = 5,  // order and activity status names, in status-code order
};

// Sorts the rows of a report list by one column, and rows that column finds equal by the
// ties, in turn. Each row keeps all its cells, images, swatch and data; the sort is
// stable beyond the ties, so rows of equal keys keep their order. Every text is read at
// most once per sort (the rows are then reordered by one permutation). Empty texts and
// texts that do not read as the compare type are the lowest values: first ascending,
// last descending. Any compare type outside 0 to 5 compares as text. Column -1 sorts by
// the ties alone. The list's header shows the sort's column and direction.
class CSortClass
{
public:
    CSortClass(CListCtrl *list, int column);
    virtual ~CSortClass() = default;

    CSortClass(const CSortClass &) = delete;
    CSortClass &operator=(const CSortClass &) = delete;

    void Sort(bool ascending, ListCompareType compareType);

    // A further column for rows that the columns before find equal.
    struct Tie
    {
        int column;
        bool ascending;
        ListCompareType compareType;
    };
    void SetTies(std::vector<Tie> ties) { m_ties = std::move(ties); }
    // Moves the row to where the order puts it among the other rows, which keep their
    // order and stand in it: before the first of them that sorts after it. Answers its new
    // index.
    int Place(int row, bool ascending, ListCompareType compareType);

private:
    // The list's model, or none when there is nothing to sort by.
    CListCtrlModel *Model() const;

    CListCtrl *m_list;
    int m_column;
    std::vector<Tie> m_ties;
};
