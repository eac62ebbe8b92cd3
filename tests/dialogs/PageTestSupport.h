#pragma once

#include "platform/grid/GridControl.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/WindowConstants.h"

#include <QAbstractButton>
#include <QColor>
#include <QTimer>

#include <functional>

// Runs a sheet holding the pages (the first one shown); whileOpen acts on it once it shows,
// then the sheet is ended with OK unless whileOpen ended it. Answers the sheet's result.
inline int RunSheet(std::initializer_list<CPropertyPage *> pages, const std::function<void(CPropertySheet &)> &whileOpen)
{
    CPropertySheet sheet("User Settings");
    for (CPropertyPage *page : pages)
        sheet.AddPage(page);
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        whileOpen(sheet);
        if (sheet.IsWindow())
            qobject_cast<QAbstractButton *>(sheet.GetDlgItemWidget(IDOK))->click();
    });
    return sheet.DoModal();
}

inline GridControl *GridOf(CWnd &page, int id) { return qobject_cast<GridControl *>(page.GetDlgItemWidget(id)); }
// The background of cell (row, col), counted with the fixed rows and columns.
inline QColor CellColour(GridControl *grid, int row, int col)
{
    GridModel *model = grid->Model();
    return model->data(model->index(row - model->FixedRows(), col - model->FixedCols()), Qt::BackgroundRole)
        .value<QColor>();
}
// A colour of the settings (0x00BBGGRR) as the grid paints it.
inline QColor AsQColor(unsigned long colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
// Moves the grid's current cell as a click of the planner does (the grid reports it).
inline void GoTo(GridControl *grid, int row, int col)
{
    grid->SetRow(row);
    grid->SetCol(col);
}
inline QAbstractButton *ButtonOf(CWnd &page, int id) { return qobject_cast<QAbstractButton *>(page.GetDlgItemWidget(id)); }
