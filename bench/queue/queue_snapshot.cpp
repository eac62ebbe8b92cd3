// Writes a PNG of the unassigned queue of the large demo company in the activities-by-
// engineer view (mode 2), coloured and sorted by priority (hours until the planned start),
// to look at columns, swatches, labels, Yes/No images and the blue text:
//   queue_snapshot out.png [width height]
#include "QueueWorld.h"

#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CListCtrlWidget.h"
#include "platform/ui/GrabToPng.h"
#include "queue/CListCtrlView.h"
#include "res/Resources.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: queue_snapshot out.png [width height]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int width = argc == 4 ? std::atoi(argv[2]) : 1600;
    const int height = argc == 4 ? std::atoi(argv[3]) : 600;
    RegisterResources();
    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    try {
        OpenLargeDemoQueue(document, "plandora-queue-snapshot");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // The demo company's week starts on 4 March 2024; move the queue's dates so that it
    // starts today and the priorities (hours from now to the planned start) spread out.
    const COleDateTimeSpan shift = COleDateTime::GetCurrentTime() - COleDateTime(2024, 3, 4, 0, 0, 0);
    for (POSITION pos = document.m_queueActivities.GetHeadPosition(); pos;) {
        CServiceActivity &activity = document.m_queueActivities.GetNext(pos);
        for (COleDateTime *date : {&activity.activityPstm, &activity.activityPftm, &activity.estm, &activity.lftm})
            if (date->IsValid())
                *date += shift;
    }
    document.m_settings.crla = 1;
    document.m_settings.prsh = 10;
    document.m_settings.dspr = 0;
    QueueWorldFrame frame;
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CListCtrlView view;
    view.SetDocument(&document);
    view.SetFrame(&frame);
    view.SetDurationUnitSource([] { return CString("h"); });
    view.OnInitialUpdate();
    view.MoveWindow(0, 0, width, height);
    view.SetupActivityColumns();
    view.FillActivities();
    view.m_sortAscending = 0;
    view.OnColumnClick(0); // priority labels ascending: "NA" first, then the most urgent
    // Show where the rows without priority end and the priorities begin.
    CListCtrl &list = view.GetListCtrl();
    int first = 0;
    while (first < list.GetItemCount() && list.GetItemText(first, 0) == "NA")
        ++first;
    list.SetItemState(first + 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    view.GetWidget()->show();
    app.processEvents();
    const int top = std::max(0, first - 6);
    list.GetListWidget()->scrollTo(list.GetModel()->index(top, 0), QAbstractItemView::PositionAtTop);
    app.processEvents();
    std::printf("%d rows\n", view.GetItemCount());
    if (!GrabToPng(view.GetWidget(), out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
