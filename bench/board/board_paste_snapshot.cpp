// Saves a picture of the planning board view in orders by engineer after a paste: the
// longest order of the fourth row is cut and pasted onto the next engineer's row two hours
// later, through the ERP client stand-in on the same database, then located and selected.
//   board_paste_snapshot out.png [width height]
// The data source is PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without
// ODBCINI the project's var/odbc/odbc.ini of the current directory is used.
#include "BoardBenchFrame.h"
#include "SnapshotArguments.h"

#include "board/CClipboardRecord.h"
#include "chart/ChartDateText.h"
#include "model/CServiceEmployee.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/WindowConstants.h"

#include "res/Resources.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// The ERP client stand-in serving the board's database.
bool ConnectStandIn(CPlandoraDoc &doc, const std::string &connection)
{
    const std::string file = AutomationRuntime::Directory() + "/erp-database";
    {
        std::ofstream out(file, std::ios::trunc);
        out << connection << "\n";
    }
    ::chmod(file.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    if (doc.m_erpSession.Connect("Vorn.Application") != 0)
        return false;
    doc.m_erpSession.SetCompany(doc.m_company != 0 ? doc.m_company : 100);
    return true;
}

// The longest bar of a row.
int LongestBar(const CGanttChart &chart, int row)
{
    int found = -1;
    double longest = -1;
    for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row)) {
        const double length = ChartDateText::FromText(chart.GetBlockEnd(bar)).GetOleDate()
            - ChartDateText::FromText(chart.GetBlockStart(bar)).GetOleDate();
        if (length > longest) {
            longest = length;
            found = bar;
        }
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 1600;
    int height = 900;
    if ((argc != 2 && argc != 4)
        || (argc == 4 && (!ReadNumber(argv[2], 200, 10000, width) || !ReadNumber(argv[3], 150, 10000, height)))) {
        std::fprintf(stderr, "usage: %s out.png [width height]\n", argc > 0 ? argv[0] : "board_paste_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    // The stand-in this program starts listens in a folder of its own and ends soon after.
    char folder[] = "/tmp/plpaste-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    auto boxes = std::make_shared<CScriptedMessageBox>();
    boxes->SetDefaultAnswer(IDYES);
    CMessageBoxService::Install(boxes);

    const char *dsn = std::getenv("PLANDORA_DSN");
    const std::string connection = dsn ? dsn : "dsn=plandora_demo;uid=;pwd=";
    std::unique_ptr<BoardBench> board;
    try {
        board = std::make_unique<BoardBench>(connection, ViewMode::OrdersByEngineer, width, height);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    if (!ConnectStandIn(board->doc, connection)) {
        std::fprintf(stderr, "the ERP client stand-in does not start\n");
        return 1;
    }
    CGanttChart &chart = board->view.m_chart;
    board->doc.m_timescale = 1;
    board->frame.timescaleMode = 1;
    chart.ApplyTimescale(1);

    const int sourceRow = std::min(3, chart.GetRowCount() - 2);
    const int bar = sourceRow >= 0 ? LongestBar(chart, sourceRow) : -1;
    if (bar < 0) {
        std::fprintf(stderr, "no order to paste on row %d\n", sourceRow);
        return 1;
    }
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_cut = 1;
    record.m_orno = chart.GetBlockUser1(bar);
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(sourceRow, engineer);
    record.m_rowEngineer = engineer.emno;
    board->view.m_selectedRow = sourceRow + 1;
    board->view.m_selectedTime = ChartDateText::FromText(chart.GetBlockStart(bar)) + COleDateTimeSpan(0, 2, 0, 0);
    board->view.PasteBetweenRows(record);
    for (const auto &shown : boxes->Requests())
        std::printf("message: %s\n", shown.request.text.GetString());
    CString order = record.m_orno;
    order.TrimRight();
    if (!board->view.LocateItem(order, "", "")) {
        std::fprintf(stderr, "order %s is not on the board after the paste\n", order.GetString());
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    board->view.GetWidget()->render(&image);
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: order %s pasted from row %d onto row %d, now bar %d on row %d; %d message boxes\n", argv[1],
                order.GetString(), sourceRow, sourceRow + 1, board->view.m_selectedBar, board->view.m_selectedRow,
                boxes->Count());
    board->doc.m_erpSession.Disconnect();
    return 0;
}
