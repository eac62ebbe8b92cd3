// Writes PNGs of the saved-filter dialogs and the Find dialog as a dispatcher sees them:
// the filter condition dialog holding three conditions (one a date, its pickers open over
// the cell), the filter list in Apply mode with the active filter's row selected, and the
// Find dialog of activities by engineer with a key typed and "Unassigned Queue" ticked:
//   filter_snapshot condition.png list.png find.png
#include "QueueWorld.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/GrabToPng.h"
#include "queue/CFilterConditionDlg.h"
#include "queue/CFilterListDlg.h"
#include "queue/CFindDlg.h"
#include "res/Resources.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs the dialog modally; once it shows, prepare() fills it, the picture is taken and the
// dialog closes. False when the PNG could not be written.
bool Picture(CDialog &dialog, const QString &path, const std::function<void()> &prepare)
{
    bool written = false;
    QObject context;
    CDialog::SetModalHook([&](CDialog &shown) {
        QTimer::singleShot(0, &context, [&] {
            prepare();
            QApplication::processEvents();
            written = GrabToPng(shown.GetWidget(), path);
            shown.EndDialog(IDCANCEL);
        });
    });
    dialog.DoModal();
    CDialog::SetModalHook(nullptr);
    return written;
}

CFilter Named(int key, const char *name)
{
    CFilter filter;
    filter.cflt = key;
    filter.fltr = name;
    return filter;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: filter_snapshot condition.png list.png find.png\n");
        return 2;
    }
    RegisterResources();
    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    document.m_settings.seco = "DEMO";
    for (const CFilter &filter : {Named(1, "Emergencies"), Named(2, "North centre orders"), Named(3, "Due this week"),
                                  Named(4, "Inspections in Bergen")})
        document.m_filters.Add(filter);
    document.m_activeFilter = 1;
    QueueWorldFrame frame;
    frame.viewMode = ViewMode::ActivitiesByEngineer;

    CFilterConditionDlg condition(nullptr, &document, frame.viewMode);
    const bool first = Picture(condition, QString::fromLocal8Bit(argv[1]), [&condition] {
        condition.m_nameEdit.SetWindowText("Replacements due soon");
        condition.SetGridRow(1, {"Description", "Contains", "Replace"});
        condition.SetGridRow(2, {"Activity", "In", "10, 20, 30"});
        condition.SetGridRow(3, {"Planned Start Time", "On or after", "2024/03/06 08:00:00"});
        condition.m_grid.SetRow(3);
        condition.m_grid.SetCol(3);
    });

    CFilterListDlg list(nullptr, &document, 2);
    list.m_mode = CFilterListDlg::ModeApply;
    const bool second = Picture(list, QString::fromLocal8Bit(argv[2]), [] {});

    CFindDlg find;
    find.SetFrame(&frame);
    const bool third = Picture(find, QString::fromLocal8Bit(argv[3]), [&find] {
        find.m_key1.SetWindowText("SO1000245");
        find.m_key2.SetWindowText("20");
        find.m_searchQueueBox.SetCheck(1);
    });
    if (!first || !second || !third) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }
    return 0;
}
