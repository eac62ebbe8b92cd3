// Saves a picture of the planning board's chart for one view mode, built offscreen from
// the demo ERP database (scripts/setup.sh writes it and its ODBC configuration under var/).
//   chart_snapshot <view mode 0-5> out.png [width height]
// The data source is PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd="; without
// ODBCINI the project's var/odbc/odbc.ini of the current directory is used.
#include "ChartDemoLoad.h"
#include "SnapshotArguments.h"

#include "platform/gantt/GanttControl.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

const char *const ModeNames[] = {"Orders by Engineer",     "Orders by Configuration", "Activities by Engineer",
                                 "Activities by Object",   "Planned by Configuration", "Planned by Object"};

} // namespace

int main(int argc, char **argv)
{
    int storedMode = 0;
    int width = 1600;
    int height = 900;
    if ((argc != 3 && argc != 5) || !ReadNumber(argv[1], 0, 5, storedMode)
        || (argc == 5 && (!ReadNumber(argv[3], 200, 10000, width) || !ReadNumber(argv[4], 150, 10000, height)))) {
        std::fprintf(stderr,
                     "usage: %s <view mode 0-5> out.png [width height]\n"
                     "  view mode 0 to 5; width 200 to 10000, height 150 to 10000\n",
                     argc > 0 ? argv[0] : "chart_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    QApplication app(argc, argv);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ToolFrameState frame;
    CGanttChart chart;
    chart.Create("chart", 0, QRect(0, 0, width, height), nullptr, 1000);
    chart.SetDocument(&doc);
    chart.SetFrameState(&frame);
    GanttControl *control = chart.GetControl();
    control->resize(width, height);
    int bars = 0;
    try {
        const char *dsn = std::getenv("PLANDORA_DSN");
        OpenDemoDocument(doc, dsn ? dsn : "dsn=plandora_demo;uid=;pwd=", "DEMO");
        bars = LoadChartForMode(chart, doc, frame, *ViewModeFromStored(storedMode));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    control->render(&image);
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: view mode %d (%s), %d rows, %d bars, %dx%d\n", argv[2], storedMode, ModeNames[storedMode],
                chart.GetRowCount(), bars, width, height);
    return 0;
}
