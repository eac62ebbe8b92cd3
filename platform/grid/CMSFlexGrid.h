#pragma once

#include "platform/afx/CString.h"
#include "platform/grid/GridDesign.h"
#include "platform/ui/CWnd.h"

#include <QRect>

class CMSFlexGridEvents;
class GridControl;

// The dialogs' wrapper of the grid control: one member per operation they use, nothing of
// its own beyond the window. Rows and columns count from 0, fixed ones included; sizes and
// positions are in twips (1440 to the inch; pixels = twips * 96 / 1440). Text, background
// colour and font face work on the current cell (Row, Col). A row or column that does not
// exist is ignored by the setters and gives empty text or 0 to the getters.
//
// The state lives in the widget, so a wrapper attached to a dialog template's control by
// DDX_Control sees the grid the template built with its design-time state.
class CMSFlexGrid : public CWnd
{
public:
    CMSFlexGrid() = default;

    static const char *GetRuntimeClassName() { return "CMSFlexGrid"; }
    virtual const char *GetRuntimeClass() const { return GetRuntimeClassName(); }

    // Makes dialog templates build controls of the class name as grids with the design.
    static void RegisterControlClass(const char *className, const GridDesign &design);

    // Creates the control with the default design (2 rows, 2 columns, one fixed row and
    // column). `style` is kept for its visibility bit (WS_VISIBLE, 0x10000000).
    bool Create(const CString &windowName, unsigned long style, const QRect &rect, CWnd *parent, int id);
    GridControl *GetControl() const;

    // Receiver of the grid's events; not owned. Null stops them.
    void SetEventSink(CMSFlexGridEvents *sink);

    CString GetText() const;
    void SetText(const CString &text);
    long GetRows() const;
    void SetRows(long rows);
    long GetRow() const;
    void SetRow(long row);
    long GetCol() const;
    void SetCol(long col);
    long GetRowSel() const;
    void SetRowSel(long row);
    void SetRowHeightMin(long twips);
    void SetCellBackColor(long color);
    void SetColAlignment(long col, short alignment);
    long GetColWidth(long col) const;
    void SetColWidth(long col, long twips);
    long GetRowHeight(long row) const;
    void SetRowHeight(long row, long twips);
    CString GetTextMatrix(long row, long col) const;
    void RemoveItem(long row);
    void SetCellFontName(const CString &face);
    long GetRowPos(long row) const;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
};
