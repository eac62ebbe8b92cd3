#pragma once

#include "model/CAvailabilityLineList.h"
#include "platform/afx/CString.h"

#include <vector>

class CListCtrl;

// A table of the capacity details or the weekly analysis as the dialogs show it: column
// titles with their widths and rows of cell texts, the total rows leading. The dialogs
// fill their report lists from it and copy it as tab-separated text.
class CCapacityTable
{
public:
    enum class Kind { Details, Weekly };

    struct Column
    {
        CString title;
        int width = 0;
    };
    using Row = std::vector<CString>; // one cell per column

    // Each engineer's hours per availability type: a row per engineer ("[code] - name"),
    // a column per type ("[BLANK]" for lines without one), then the total row, an empty
    // row and the engineer rows.
    static CCapacityTable Details(const CAvailabilityLineList &lines);
    // Per week of the week numbers text: each weekly line's hours (text1 holds its per-week
    // text), the available total, the four required rows with their total, and the gap.
    static CCapacityTable Weekly(const CString &weekNumbers, const CAvailabilityLineList &weeklyLines,
                                 const CString &orderWork, const CString &orderTravel, const CString &planWork,
                                 const CString &planTravel);

    // Whether there is anything to copy: a column beyond the first.
    bool HasValueColumns() const { return m_columns.size() > 1; }
    // The column titles and then the rows, cells separated by a tab, each line ended by a
    // line end. totalsOnly: the details' total row, or the weekly rows from the top down
    // to the row after "[ GAP ]". Empty when there is nothing to copy.
    CString CopyText(bool totalsOnly) const;

    // Shows the table in a report list, replacing its columns and rows.
    void FillList(CListCtrl &list) const;

    const std::vector<Column> &GetColumns() const { return m_columns; }
    const std::vector<Row> &GetRows() const { return m_rows; }

    // The pieces of a text split at the bytes 0x01 and 0x02, runs of them counting as one.
    static std::vector<CString> Pieces(const CString &text);

private:
    explicit CCapacityTable(Kind kind) : m_kind(kind) {}
    int AddColumn(const CString &title, int width);
    Row &AddRow(const CString &title);
    // Moves the first row to the end until a "[ TOTAL ]" row leads.
    void RotateTotalFirst();
    int TotalsRowCount() const;

    Kind m_kind;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};
