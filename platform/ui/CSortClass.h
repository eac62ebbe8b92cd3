#pragma once

class CListCtrl;

// How the texts of the sorted column compare.
enum ListCompareType : int {
    CompareInteger = 0, // whole numbers
    CompareDecimal = 1, // decimal numbers written with "%.2f"
    CompareDateTime = 2, // date and time texts in the user's locale
    CompareText = 3,    // text in the user's locale, ignoring case
    CompareCode = 4,    // codes: byte order of the texts without surrounding blanks
    CompareStatus = 5,  // order and activity status names, in status-code order
};

// Sorts the rows of a report list by one column. Each row keeps all its cells, images,
// swatch and data; the sort is stable, so rows of equal keys keep their order. Every
// text is read once per sort (the keys are made before the sort and the rows are then
// reordered by one permutation). Empty texts and texts that do not read as the compare
// type are the lowest values: first ascending, last descending. Any compare type outside
// 0 to 5 compares as text. The list's header shows the sort's column and direction.
class CSortClass
{
public:
    CSortClass(CListCtrl *list, int column);
    virtual ~CSortClass() = default;

    CSortClass(const CSortClass &) = delete;
    CSortClass &operator=(const CSortClass &) = delete;

    void Sort(bool ascending, ListCompareType compareType);

private:
    CListCtrl *m_list;
    int m_column;
};
