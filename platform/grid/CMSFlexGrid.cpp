#include "platform/grid/CMSFlexGrid.h"

#include "platform/grid/GridControl.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/QtText.h"

namespace {

constexpr unsigned long kVisibleStyle = 0x10000000;

} // namespace

void CMSFlexGrid::RegisterControlClass(const char *className, const GridDesign &design)
{
    CDialogTemplate::RegisterCustomControl(className, [design](QWidget *parent) -> QWidget * {
        return new GridControl(design, parent);
    });
}

bool CMSFlexGrid::Create(const CString &windowName, unsigned long style, const QRect &rect, CWnd *parent, int id)
{
    if (!CWnd::Create(parent, id, rect, (style & kVisibleStyle) != 0))
        return false;
    GetWidget()->setWindowTitle(ToQString(windowName));
    return true;
}

QWidget *CMSFlexGrid::CreateWidget(QWidget *parent)
{
    return new GridControl(GridDesign(), parent);
}

GridControl *CMSFlexGrid::GetControl() const
{
    return qobject_cast<GridControl *>(GetWidget());
}

void CMSFlexGrid::SetEventSink(CMSFlexGridEvents *sink)
{
    if (GridControl *grid = GetControl())
        grid->SetEventSink(sink);
}

CString CMSFlexGrid::GetText() const
{
    const GridControl *grid = GetControl();
    return grid ? ToCString(grid->Text()) : CString();
}

void CMSFlexGrid::SetText(const CString &text)
{
    if (GridControl *grid = GetControl())
        grid->SetText(ToQString(text));
}

long CMSFlexGrid::GetRows() const
{
    const GridControl *grid = GetControl();
    return grid ? grid->Rows() : 0;
}

void CMSFlexGrid::SetRows(long rows)
{
    if (GridControl *grid = GetControl())
        grid->SetRows(static_cast<int>(rows));
}

long CMSFlexGrid::GetRow() const
{
    const GridControl *grid = GetControl();
    return grid ? grid->Row() : 0;
}

void CMSFlexGrid::SetRow(long row)
{
    if (GridControl *grid = GetControl())
        grid->SetRow(static_cast<int>(row));
}

long CMSFlexGrid::GetCol() const
{
    const GridControl *grid = GetControl();
    return grid ? grid->Col() : 0;
}

void CMSFlexGrid::SetCol(long col)
{
    if (GridControl *grid = GetControl())
        grid->SetCol(static_cast<int>(col));
}

long CMSFlexGrid::GetRowSel() const
{
    const GridControl *grid = GetControl();
    return grid ? grid->RowSel() : 0;
}

void CMSFlexGrid::SetRowSel(long row)
{
    if (GridControl *grid = GetControl())
        grid->SetRowSel(static_cast<int>(row));
}

void CMSFlexGrid::SetRowHeightMin(long twips)
{
    if (GridControl *grid = GetControl())
        grid->SetRowHeightMin(twips);
}

void CMSFlexGrid::SetCellBackColor(long color)
{
    if (GridControl *grid = GetControl())
        grid->SetCellBackColor(color);
}

void CMSFlexGrid::SetColAlignment(long col, short alignment)
{
    if (GridControl *grid = GetControl())
        grid->SetColAlignment(static_cast<int>(col), alignment);
}

long CMSFlexGrid::GetColWidth(long col) const
{
    const GridControl *grid = GetControl();
    return grid ? grid->ColWidth(static_cast<int>(col)) : 0;
}

void CMSFlexGrid::SetColWidth(long col, long twips)
{
    if (GridControl *grid = GetControl())
        grid->SetColWidth(static_cast<int>(col), twips);
}

long CMSFlexGrid::GetRowHeight(long row) const
{
    const GridControl *grid = GetControl();
    return grid ? grid->RowHeight(static_cast<int>(row)) : 0;
}

void CMSFlexGrid::SetRowHeight(long row, long twips)
{
    if (GridControl *grid = GetControl())
        grid->SetRowHeight(static_cast<int>(row), twips);
}

CString CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    const GridControl *grid = GetControl();
    return grid ? ToCString(grid->TextMatrix(static_cast<int>(row), static_cast<int>(col))) : CString();
}

void CMSFlexGrid::RemoveItem(long row)
{
    if (GridControl *grid = GetControl())
        grid->RemoveItem(static_cast<int>(row));
}

void CMSFlexGrid::SetCellFontName(const CString &face)
{
    if (GridControl *grid = GetControl())
        grid->SetCellFontName(ToQString(face));
}

long CMSFlexGrid::GetRowPos(long row) const
{
    const GridControl *grid = GetControl();
    return grid ? grid->RowPos(static_cast<int>(row)) : 0;
}
