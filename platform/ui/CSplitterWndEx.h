#pragma once

#include "platform/ui/CWnd.h"

#include <QList>

// Id of the first pane of a splitter (the id a frame gives its splitter).
inline constexpr int AFX_IDW_PANE_FIRST = 0xE900;

// A static splitter of rows (one column) or of columns (one row), whose rows can be hidden
// and shown again. At most one row is hidden at a time; GetHiddenRow tells which (-1 when
// all rows show). A hidden row gives its height to the others and gets its former share
// back when shown.
class CSplitterWndEx : public CWnd
{
public:
    // Makes the splitter as a child of parent; rows x columns panes, one of them 1.
    bool CreateStatic(CWnd *parent, int rows, int columns, int id = AFX_IDW_PANE_FIRST);

    // Puts pane into the cell (creating its window as a child of the splitter when it has
    // none yet), with the given initial size along the split (0: an equal share).
    bool CreateView(int row, int column, CWnd *pane, int initialSize = 0);
    CWnd *GetPane(int row, int column) const;
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }

    // Hides a row; refused (false) for a bad row, while another row is hidden, or for the
    // last shown row.
    bool HideRow(int row);
    // Shows the hidden row again; false when none is hidden.
    bool ShowRow();
    int GetHiddenRow() const { return m_hiddenRow; }

    // Heights of the rows (widths of the columns) as laid out now.
    QList<int> GetSizes() const;

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    int CellIndex(int row, int column) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_hiddenRow = -1;
    QList<int> m_sizesBeforeHide;
    std::vector<CWnd *> m_panes;
};
