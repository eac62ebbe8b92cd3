// A picture of the selection and availability bars as a view mode fills them, with a few
// service centres, areas, skills, configurations and availability types, some of them
// selected, and a refresh window of one week.
//   bars_snapshot <view mode 0-6> out.png
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CSelectionBar.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void FillSampleLists(CPlandoraDoc &doc)
{
    const char *centres[][2] = {{"SC01", "Service centre Hamburg"}, {"SC02", "Service centre Munich"},
                                {"SC03", "Service centre Cologne"}};
    for (const auto &row : centres) {
        CServiceCenter centre;
        centre.cwoc = row[0];
        centre.dsca = row[1];
        doc.m_serviceCenters.AddTail(centre);
    }
    const char *areas[][2] = {{"A1", "Harbour"}, {"A2", "City north"}, {"B1", "Bavaria south"}};
    for (const auto &row : areas) {
        CServiceArea area;
        area.csar = row[0];
        area.dsca = row[1];
        doc.m_serviceAreas.AddTail(area);
    }
    const char *skills[][2] = {{"ELEC", "Electrical"}, {"HYDR", "Hydraulics"}, {"PLC", "Controls"}};
    for (const auto &row : skills) {
        CSkill skill;
        skill.code = row[0];
        skill.description = row[1];
        doc.m_skills.AddTail(skill);
    }
    const char *configurations[][2] = {{"CFG0001", "Packaging line 1"}, {"CFG0002", "Press shop"}};
    for (const auto &row : configurations) {
        CConfiguration configuration;
        configuration.ccfg = row[0];
        configuration.dsca = row[1];
        doc.m_configurations.AddTail(configuration);
    }
    const char *types[][2] = {{"OVTM", "Overtime"}, {"STBY", "Standby"}, {"WORK", "Working time"}};
    for (const auto &row : types) {
        CAvailabilityType type;
        type.code = row[0];
        type.description = row[1];
        doc.m_availabilityTypes.AddTail(type);
    }
    doc.m_settings.scse = "^SC01^SC03";
    doc.m_settings.sase = "^^A1";
    doc.m_settings.skse = "^ELEC";
    doc.m_settings.avse = "^WORK";
    doc.m_settings.cfse = "CFG0002";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bars_snapshot <view mode 0-6> out.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    const int mode = std::atoi(argv[1]);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    FillSampleLists(doc);
    CWnd host;
    host.Create(nullptr);
    auto *layout = new QVBoxLayout(host.GetWidget());
    layout->setContentsMargins(2, 2, 2, 2);
    CSelectionBar selection;
    CAvailabilityBar availability;
    if (!selection.Create(&host, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR)
        || !availability.Create(&host, IDD_AVAILABILITY_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR)) {
        std::fprintf(stderr, "the bars could not be created\n");
        return 1;
    }
    layout->addWidget(selection.GetWidget());
    layout->addWidget(availability.GetWidget());
    selection.SetDocument(&doc);
    availability.SetDocument(&doc);

    switch (mode) {
    case ToStored(ViewMode::OrdersByConfiguration): selection.ShowForOrdersByConfiguration(); break;
    case ToStored(ViewMode::ActivitiesByEngineer): selection.ShowForActivitiesByEngineer(); break;
    case ToStored(ViewMode::ActivitiesByObject): selection.ShowForActivitiesByObject(); break;
    case ToStored(ViewMode::PlannedActivitiesByConfiguration): selection.ShowForPlannedByConfiguration(); break;
    case ToStored(ViewMode::PlannedActivitiesByObject): selection.ShowForPlannedByObject(); break;
    case ToStored(ViewMode::ActivitiesByOrder): selection.ShowForActivitiesByOrder(); break;
    default: selection.ShowForOrdersByEngineer(); break;
    }
    if (HasEngineerRows(mode))
        availability.ShowAvailabilityTypes();
    else
        availability.HideAvailabilityTypes();
    availability.SetDateRange(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 10, 0, 0, 0));

    host.GetWidget()->adjustSize();
    host.GetWidget()->show();
    QApplication::processEvents();
    if (!GrabToPng(host.GetWidget(), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: bars of view mode %d\n", argv[2], mode);
    return 0;
}
