// Saves a picture of the main window on the demo ERP database (scripts/setup.sh writes it
// and its ODBC configuration under var/) in orders by engineer, with an order's bar
// selected on the chart and the Start menu open: its items enabled as the selected bar
// allows the ERP sessions.
//   start_menu_snapshot out.png [width height]
// The data source is PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without
// ODBCINI the project's var/odbc/odbc.ini of the current directory is used. The picture
// changes nothing in the database.
#include "ChartDemoLoad.h"
#include "SnapshotArguments.h"

#include "board/CPlandoraView.h"
#include "chart/ChartDateText.h"
#include "queue/CListCtrlView.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The longest bar of the fourth row, whose label reads in the week timescale.
int ChooseBar(CGanttChart &chart)
{
    const int row = std::min(3, chart.GetRowCount() - 1);
    int chosen = -1;
    double longest = -1;
    for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row)) {
        const double length = ChartDateText::FromText(chart.GetBlockEnd(bar)).GetOleDate()
            - ChartDateText::FromText(chart.GetBlockStart(bar)).GetOleDate();
        if (length > longest) {
            longest = length;
            chosen = bar;
        }
    }
    return chosen;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    if ((argc != 2 && argc != 4)
        || (argc == 4 && (!ReadNumber(argv[2], 400, 10000, width) || !ReadNumber(argv[3], 300, 10000, height)))) {
        std::fprintf(stderr, "usage: %s out.png [width height]\n  width 400 to 10000, height 300 to 10000\n",
                     argc > 0 ? argv[0] : "start_menu_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    QApplication app(argc, argv);
    RegisterResources();

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    try {
        const char *dsn = std::getenv("PLANDORA_DSN");
        OpenDemoDocument(doc, dsn ? dsn : "dsn=plandora_demo;uid=;pwd=", "DEMO");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // Orders by engineer over the current week, the settings as stored (the picture writes
    // nothing back: a fixed horizon is not stored again).
    doc.m_settings.vidt = 0;
    doc.m_settings.vitt = 1;
    doc.m_settings.flyn = 0;
    doc.m_settings.aurf = 0;
    if (doc.m_settings.plmd == 1) {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        doc.m_settings.pbst = now - COleDateTimeSpan(doc.m_settings.rlst, 0, 0, 0);
        doc.m_settings.pbet = now + COleDateTimeSpan(doc.m_settings.rlen, 23, 59, 59);
        doc.m_settings.plmd = 0;
    }

    CMainFrame frame;
    if (!frame.CreateFrame(&doc, false, false)) {
        std::fprintf(stderr, "cannot create the main window\n");
        return 1;
    }
    QMainWindow *window = frame.GetMainWindow();
    window->resize(width, height);
    window->show();
    frame.FindViewsAndShowHost();
    CPlandoraView &chart = *frame.GetChartView();
    chart.SetBoardFrame(&frame);
    chart.OnInitialUpdate();
    frame.GetQueueView()->SetFrame(&frame);
    frame.GetQueueView()->OnInitialUpdate();
    frame.EqualizeRows();

    const int bar = ChooseBar(chart.m_chart);
    CString order = bar >= 0 ? chart.m_chart.GetBlockUser1(bar) : CString();
    order.TrimRight();
    if (order.IsEmpty() || !chart.LocateItem(order, "", "")) {
        std::fprintf(stderr, "no order bar to select on the board\n");
        return 1;
    }
    frame.SetActiveView(&chart);
    frame.OnIdleUpdateCmdUI();

    QAction *start = nullptr;
    for (QAction *action : window->menuBar()->actions()) {
        if (action->text() == "&Start")
            start = action;
    }
    if (!start || !start->menu()) {
        std::fprintf(stderr, "the main menu has no Start menu\n");
        return 1;
    }
    frame.OnInitMenuPopup(start->menu());
    window->menuBar()->setActiveAction(start);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QMenu *menu = start->menu();

    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    window->render(&image);
    QPainter painter(&image);
    const QPoint menuAt = window->mapFromGlobal(menu->isVisible() ? menu->pos()
                                                                  : window->menuBar()->mapToGlobal(
                                                                        window->menuBar()->actionGeometry(start).bottomLeft()));
    painter.drawPixmap(menuAt, menu->grab());
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: order %s selected (bar %d), Start menu open, %dx%d\n", argv[1], order.GetString(),
                chart.m_selectedBar, image.width(), image.height());
    return 0;
}
