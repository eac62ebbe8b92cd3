// A picture of the main window in Activities by Order, built offscreen from the demo ERP
// database (scripts/setup.sh writes it and its ODBC configuration under var/): the board
// opens in orders by engineer, the first order bar with planned dates is selected (or the
// order given is asked for as the Find dialog asks) and Activities by Order runs.
//   frame_snapshot out.png [width height] [order number]
// The data source is PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without
// ODBCINI the project's var/odbc/odbc.ini of the current directory is used.
#include "ChartDemoLoad.h"
#include "SnapshotArguments.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/GrabToPng.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    if (argc < 2 || argc > 5
        || (argc >= 4 && (!ReadNumber(argv[2], 400, 10000, width) || !ReadNumber(argv[3], 300, 10000, height)))) {
        std::fprintf(stderr,
                     "usage: %s out.png [width height] [order number]\n"
                     "  width 400 to 10000, height 300 to 10000\n",
                     argc > 0 ? argv[0] : "frame_snapshot");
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
    // No timer may tick while the picture is taken.
    doc.m_settings.flyn = 0;
    doc.m_settings.aurf = 0;
    CMainFrame frame;
    if (!frame.CreateFrame(&doc, false, false)) {
        std::fprintf(stderr, "the main window cannot be created\n");
        return 1;
    }
    doc.SetViewState(&frame);
    frame.GetMainWindow()->resize(width, height);
    frame.GetMainWindow()->show();
    frame.FindViewsAndShowHost();
    CPlandoraView &chart = *frame.GetChartView();
    CListCtrlView &queue = *frame.GetQueueView();
    chart.SetBoardFrame(&frame);
    chart.OnInitialUpdate();
    queue.SetFrame(&frame);
    queue.OnInitialUpdate();
    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    frame.EqualizeRows();

    if (argc == 3 || argc == 5) {
        // As the Find dialog's "Order Activities" asks for a typed number.
        CServiceOrder probe;
        probe.orno = argv[argc - 1];
        frame.m_activitiesByOrderOrder.orno = probe.orno;
        frame.m_orderLookupInQueue = doc.m_queueOrders.FindOrder(probe) ? 1 : 0;
        frame.SetOrderPreset(1);
    } else {
        // The first bar of an order with planned dates, as the planner selects it.
        int bar = 0;
        for (; bar < chart.m_chart.GetBlockCount(); ++bar) {
            CServiceOrder order;
            chart.m_chart.GetOrderFromBar(bar, order);
            if (order.pstm.GetOleDate() != 0.0 && order.pftm.GetOleDate() != 0.0 && order.pftm > order.pstm)
                break;
        }
        if (bar == chart.m_chart.GetBlockCount()) {
            std::fprintf(stderr, "the chart holds no order with planned dates\n");
            return 1;
        }
        frame.SetActiveView(&chart);
        chart.m_selectedBar = bar;
        frame.SetOrderPreset(0);
    }
    frame.OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);
    if (frame.m_viewMode != ViewMode::ActivitiesByOrder) {
        std::fprintf(stderr, "order %s was not found\n", frame.m_activitiesByOrderOrder.orno.GetString());
        return 1;
    }
    frame.UpdateCommandUI();
    QApplication::processEvents();
    if (!GrabToPng(frame.GetMainWindow(), QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: order %s, %d engineer rows, %d bars, %d queue rows, %dx%d\n", argv[1],
                frame.m_activitiesByOrderOrder.orno.GetString(), chart.m_chart.GetRowCount(),
                chart.m_chart.GetBlockCount(), queue.GetItemCount(), width, height);
    doc.SetViewState(nullptr);
    return 0;
}
