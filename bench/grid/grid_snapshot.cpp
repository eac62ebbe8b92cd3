// Writes a PNG of a grid with a header row and column, sixteen rows of 330 twips, the
// columns 350, 2050, 1500 and 2710 twips wide, three filled rows, a coloured cell and a
// cell in another font face, to look at headers, sizes and cell attributes.
#include "platform/grid/GridControl.h"
#include "platform/ui/GrabToPng.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grid_snapshot out.png\n");
        return 2;
    }
    GridControl grid(GridDesign{5, 4, 1, 1});
    grid.SetRows(16);
    const long widths[] = {350, 2050, 1500, 2710};
    for (int col = 0; col < 4; ++col)
        grid.SetColWidth(col, widths[col]);
    for (int row = 0; row < 16; ++row)
        grid.SetRowHeight(row, 330);
    grid.SetColAlignment(3, 1);
    const char *titles[] = {"Attribute", "Condition", "Value"};
    grid.SetRow(0);
    for (int col = 1; col < 4; ++col) {
        grid.SetCol(col);
        grid.SetText(titles[col - 1]);
    }
    const char *rows[][3] = {{"Service Type", "Contains", "AB"},
                             {"Planned Start Time", "On or after", "2024/05/05 10:00:00"},
                             {"Status", "Is exactly", "planned"}};
    for (int row = 1; row <= 3; ++row) {
        grid.SetRow(row);
        for (int col = 1; col < 4; ++col) {
            grid.SetCol(col);
            grid.SetText(QString::fromUtf8(rows[row - 1][col - 1]));
        }
    }
    grid.SetRow(5);
    grid.SetCol(3);
    grid.SetCellBackColor(0x0080FFFF); // light yellow (0x00BBGGRR)
    grid.SetText("coloured cell");
    grid.SetRow(6);
    grid.SetCellFontName("Monospace");
    grid.SetText("Monospace face");
    grid.SetRow(2);
    grid.SetCol(2);
    grid.resize(7000 * 96 / 1440, 3500 * 96 / 1440);
    grid.show();
    app.processEvents();
    if (!GrabToPng(&grid, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
