// Saves a picture of the planning board view in orders by engineer, built offscreen from
// the demo ERP database (scripts/setup.sh writes it and its ODBC configuration under var/):
// the board shows the week timescale and locates an order as the Find dialog does, so the timescale moves to it, its
// calendar blocks are loaded and its bar is selected and highlighted.
//   board_snapshot out.png [width height] [order number]
// Without an order number the first order of the fourth row is located. The data source is
// PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without ODBCINI the project's
// var/odbc/odbc.ini of the current directory is used.
#include "BoardBenchFrame.h"
#include "SnapshotArguments.h"

#include "chart/ChartDateText.h"
#include "platform/gantt/GanttControl.h"

#include "res/Resources.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    if (argc < 2 || argc > 5
        || (argc >= 4 && (!ReadNumber(argv[2], 200, 10000, width) || !ReadNumber(argv[3], 150, 10000, height)))) {
        std::fprintf(stderr,
                     "usage: %s out.png [width height] [order number]\n"
                     "  width 200 to 10000, height 150 to 10000\n",
                     argc > 0 ? argv[0] : "board_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    QApplication app(argc, argv);
    RegisterResources();

    std::unique_ptr<BoardBench> board;
    CString order;
    try {
        const char *dsn = std::getenv("PLANDORA_DSN");
        board = std::make_unique<BoardBench>(dsn ? dsn : "dsn=plandora_demo;uid=;pwd=", ViewMode::OrdersByEngineer, width, height);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    CGanttChart &chart = board->view.m_chart;
    // The week timescale, where a day is wide enough to read a bar's label.
    board->doc.m_timescale = 1;
    board->frame.timescaleMode = 1;
    chart.ApplyTimescale(1);
    if (argc == 3 || argc == 5) {
        order = argv[argc - 1];
    } else {
        // The longest order of the fourth row, which can scroll to the top.
        const int row = std::min(3, chart.GetRowCount() - 1);
        double longest = -1;
        for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row)) {
            const double length = ChartDateText::FromText(chart.GetBlockEnd(bar)).GetOleDate()
                - ChartDateText::FromText(chart.GetBlockStart(bar)).GetOleDate();
            if (length > longest) {
                longest = length;
                order = chart.GetBlockUser1(bar);
            }
        }
        order.TrimRight();
    }
    if (order.IsEmpty() || !board->view.LocateItem(order, "", "")) {
        std::fprintf(stderr, "order %s is not on the board\n", order.GetString());
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    board->view.GetWidget()->render(&image);
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QRect bar = chart.GetControl()->barRectangle(board->view.m_selectedBar).toRect();
    std::printf("%s: order %s located, bar %d on row %d at (%d, %d) %dx%d, %d bars, %dx%d\n", argv[1],
                order.GetString(), board->view.m_selectedBar, board->view.m_selectedRow, bar.x(), bar.y(),
                bar.width(), bar.height(), chart.GetBlockCount(), width, height);
    return 0;
}
