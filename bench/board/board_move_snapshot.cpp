// Saves a picture of the planning board in orders by engineer after a saved move: an order
// bar is moved two hours later onto the next engineer's row, as the planner drags it; the
// question is answered Yes and the ERP stand-in (in its own process, on the same database)
// reschedules the order; the board writes it with its audit row, reads it back and shows
// the bar on its new row, selected.
//   board_move_snapshot out.png [width height] [order number]
// Without an order number the longest order of the fourth row moves. The data source is
// PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without ODBCINI the project's
// var/odbc/odbc.ini of the current directory is used. The move changes that database.
#include "BoardBenchFrame.h"
#include "SnapshotArguments.h"

#include "chart/ChartDateText.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CScriptedMessageBox.h"

#include "res/Resources.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

// The stand-in serves "Vorn.Application" on the data source, from a runtime folder of
// this run.
void StartStandIn(const std::string &dataSource, const char *folder)
{
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    const std::string file = std::string(folder) + "/erp-database";
    std::ofstream(file, std::ios::trunc) << dataSource << "\n";
    ::chmod(file.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
}

// The longest order of the fourth row that has a further row below it.
CString PickOrder(CGanttChart &chart)
{
    const int row = std::min(3, chart.GetRowCount() - 2);
    double longest = -1;
    CString order;
    for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row)) {
        const double length = ChartDateText::FromText(chart.GetBlockEnd(bar)).GetOleDate()
            - ChartDateText::FromText(chart.GetBlockStart(bar)).GetOleDate();
        if (length > longest) {
            longest = length;
            order = chart.GetBlockUser1(bar);
        }
    }
    order.TrimRight();
    return order;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    if (argc < 2 || argc > 5
        || (argc >= 4 && (!ReadNumber(argv[2], 200, 10000, width) || !ReadNumber(argv[3], 150, 10000, height)))) {
        std::fprintf(stderr,
                     "usage: %s out.png [width height] [order number]\n"
                     "  width 200 to 10000, height 150 to 10000\n",
                     argc > 0 ? argv[0] : "board_move_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    char folder[] = "/tmp/plmove-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    const char *dsn = std::getenv("PLANDORA_DSN");
    const std::string dataSource = dsn ? dsn : "dsn=plandora_demo;uid=;pwd=";
    StartStandIn(dataSource, folder);
    QApplication app(argc, argv);
    RegisterResources();
    auto boxes = std::make_shared<CScriptedMessageBox>();
    boxes->SetDefaultAnswer(IDYES);
    CMessageBoxService::Install(boxes);

    int result = 1;
    {
        std::unique_ptr<BoardBench> board;
        try {
            board = std::make_unique<BoardBench>(dataSource, ViewMode::OrdersByEngineer, width, height);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        CPlandoraView &view = board->view;
        CGanttChart &chart = view.m_chart;
        if (board->doc.m_erpSession.Connect("Vorn.Application") != 0) {
            std::fprintf(stderr, "the ERP stand-in does not start\n");
            return 1;
        }
        board->doc.m_erpSession.SetCompany(100);
        view.m_changeProgress = [] { return nullptr; };
        board->doc.m_timescale = 1;
        board->frame.timescaleMode = 1;
        chart.ApplyTimescale(1);
        const CString order = (argc == 3 || argc == 5) ? CString(argv[argc - 1]) : PickOrder(chart);
        if (order.IsEmpty() || !view.LocateItem(order, "", "")) {
            std::fprintf(stderr, "order %s is not on the board\n", order.GetString());
            return 1;
        }
        // The planner's drag: two hours later, onto the next engineer's row.
        const int bar = view.m_selectedBar;
        const int row = chart.GetBlockRow(bar);
        const int target = row + 1 < chart.GetRowCount() ? row + 1 : row - 1;
        view.m_downStartText = chart.GetBlockStart(bar);
        view.OnBarMoveBegin(bar, row, 0);
        const COleDateTimeSpan later(0, 2, 0, 0);
        chart.SetBlockRow(bar, target);
        chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + later));
        chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + later));
        view.OnBarMoved(bar);
        CString boxTexts;
        for (const auto &shown : boxes->Requests())
            boxTexts += "[" + shown.request.text + "] ";
        if (!view.m_moveSaved) {
            std::fprintf(stderr, "order %s was not saved: %s\n", order.GetString(), boxTexts.GetString());
            return 1;
        }
        view.OnBarSelected(15, bar);

        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        view.GetWidget()->render(&image);
        if (!image.save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        std::printf("%s: order %s moved from row %d to row %d and saved (boxes: %s), bar %d at %s - %s\n", argv[1],
                    order.GetString(), row, chart.GetBlockRow(bar), boxTexts.GetString(), bar,
                    chart.GetBlockStart(bar).GetString(), chart.GetBlockEnd(bar).GetString());
        board->doc.m_erpSession.Disconnect();
        result = 0;
    }
    CMessageBoxService::Install(nullptr);
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return result;
}
