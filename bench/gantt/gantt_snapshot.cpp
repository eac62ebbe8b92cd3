// Saves a picture of the Gantt control filled with the large synthetic chart.
//   gantt_snapshot out.png [width height]
#include "SyntheticChart.h"

#include "chart/CSchedOCX.h"
#include "platform/gantt/GanttControl.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s out.png [width height]\n", argv[0]);
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 1600;
    const int height = argc == 4 ? std::atoi(argv[3]) : 900;
    if (width < 200 || height < 150 || width > 10000 || height > 10000) {
        std::fprintf(stderr, "width and height must lie between 200x150 and 10000x10000\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CSchedOCX chart;
    chart.Create("chart", 0, QRect(0, 0, width, height), nullptr, 1000);
    GanttControl *control = chart.GetControl();
    control->resize(width, height);
    LoadSyntheticChart(chart);
    ShowSyntheticWeek(chart);
    // One selected bar and one in its flash phase, as the planner would see them.
    chart.SetStylePattern(chart.GetBlockStyle(chart.NextBlockOfRow(-1, 1)), 11);
    chart.SetStylePattern(chart.GetBlockStyle(chart.NextBlockOfRow(-1, 3)), 7);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    control->render(&image);
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d rows, %d bars, %dx%d\n", argv[1], control->model().rowCount(), chart.GetBlockCount(), width,
                height);
    return 0;
}
