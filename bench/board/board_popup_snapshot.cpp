// Saves a picture of the planning board view in orders by engineer with an open bar menu or
// a bar's tooltip, built offscreen from the demo ERP database (scripts/setup.sh writes it and
// its ODBC configuration under var/):
//   board_popup_snapshot menu|tooltip out.png [width height]
// The bar is the longest of the fourth row: a right click on it opens its context menu
// (drawn where it opens), or the mouse rests on it until its tooltip shows the order's
// number, status, planned times and engineer. The data source is PLANDORA_DSN when set, else
// "dsn=plandora_demo;uid=;pwd="; without ODBCINI the project's var/odbc/odbc.ini of the
// current directory is used.
#include "BoardBenchFrame.h"
#include "SnapshotArguments.h"

#include "chart/ChartDateText.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMenu.h"
#include "res/Resources.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// The longest bar of the fourth row, or -1.
int PickBar(CGanttChart &chart)
{
    const int row = std::min(3, chart.GetRowCount() - 1);
    double longest = -1;
    int picked = -1;
    for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row)) {
        const double length = ChartDateText::FromText(chart.GetBlockEnd(bar)).GetOleDate()
            - ChartDateText::FromText(chart.GetBlockStart(bar)).GetOleDate();
        if (length > longest) {
            longest = length;
            picked = bar;
        }
    }
    return picked;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    const bool usage = argc != 3 && argc != 5;
    const bool menu = !usage && std::strcmp(argv[1], "menu") == 0;
    const bool tooltip = !usage && std::strcmp(argv[1], "tooltip") == 0;
    if (usage || (!menu && !tooltip)
        || (argc == 5 && (!ReadNumber(argv[3], 200, 10000, width) || !ReadNumber(argv[4], 150, 10000, height)))) {
        std::fprintf(stderr,
                     "usage: %s menu|tooltip out.png [width height]\n"
                     "  width 200 to 10000, height 150 to 10000\n",
                     argc > 0 ? argv[0] : "board_popup_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    QApplication app(argc, argv);
    RegisterResources();

    std::unique_ptr<BoardBench> board;
    try {
        const char *dsn = std::getenv("PLANDORA_DSN");
        board = std::make_unique<BoardBench>(dsn ? dsn : "dsn=plandora_demo;uid=;pwd=", ViewMode::OrdersByEngineer, width, height);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    CPlandoraView &view = board->view;
    CGanttChart &chart = view.m_chart;
    board->doc.m_timescale = 1;
    board->frame.timescaleMode = 1;
    chart.ApplyTimescale(1);
    const int picked = PickBar(chart);
    CString order = picked >= 0 ? chart.GetBlockUser1(picked) : CString();
    order.TrimRight();
    if (order.IsEmpty() || !view.LocateItem(order, "", "")) {
        std::fprintf(stderr, "no order to show on the fourth row\n");
        return 1;
    }
    const int bar = view.m_selectedBar;
    const QPoint point = chart.GetControl()->barRectangle(bar).center().toPoint();

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (tooltip) {
        board->doc.m_settings.tobe = "0011201421";
        for (const QPoint at : {point, point + QPoint(1, 0)})
            view.OnGanttMouseMove(0, 0, at.x(), at.y());
        view.HandleTimer(CPlandoraView::IDT_TOOLTIP_HOVER);
        view.OnGanttMouseMove(0, 0, point.x() + 2, point.y());
        view.GetWidget()->render(&image);
    } else {
        // The menu is drawn where it opens, over the board as it was when it opened.
        const QPoint screen = view.GetWidget()->mapToGlobal(point);
        CMenu::SetTrackHook([&](CMenu &shown, QPoint at) {
            view.GetWidget()->render(&image);
            QMenu *popup = shown.GetQMenu();
            popup->ensurePolished();
            popup->adjustSize();
            QPainter painter(&image);
            painter.drawPixmap(view.GetWidget()->mapFromGlobal(at), popup->grab());
            return 0;
        });
        view.OnGanttMouseDown(2, 0, point.x(), point.y());
        view.OnContextMenu(&view, screen.x(), screen.y());
        CMenu::SetTrackHook(nullptr);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %s of order %s (bar %d) at (%d, %d), %dx%d\n", argv[2], menu ? "bar menu" : "tooltip",
                order.GetString(), bar, point.x(), point.y(), width, height);
    return 0;
}
