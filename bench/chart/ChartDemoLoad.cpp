#include "ChartDemoLoad.h"

#include "chart/IChartProgress.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"
#include "model/ViewMode.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr int MonthTimescale = 2;

std::string Value(const std::string &text, const std::string &key)
{
    const std::size_t start = text.find(key + "=");
    if (start == std::string::npos)
        return std::string();
    const std::size_t from = start + key.size() + 1;
    const std::size_t end = text.find(';', from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The configuration of the object views: the settings' one, else the first with objects.
void ChooseObjectConfiguration(CPlandoraDoc &doc)
{
    doc.m_objectViewConfiguration.ccfg = doc.m_settings.cfse;
    doc.m_objectViewConfiguration.ccfg.Trim();
    if (!doc.m_objectViewConfiguration.ccfg.IsEmpty())
        return;
    doc.ReloadConfigurations();
    std::unordered_map<std::string, int> activities;
    CServiceActivityList all;
    doc.m_dataAccess.LaodServiceActivities(10, doc.m_settings, &all, doc.m_settings.pbst, doc.m_settings.pbet);
    CString best;
    int most = -1;
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = all.GetNext(pos);
        const int count = ++activities[activity.ccfg.Str()];
        if (count > most && !activity.ccfg.IsEmpty()) {
            most = count;
            best = activity.ccfg;
        }
    }
    if (best.IsEmpty() && !doc.m_configurations.IsEmpty())
        best = doc.m_configurations.GetHead().ccfg;
    doc.m_objectViewConfiguration.ccfg = best;
}

// The loaders' progress window has nobody to show it to here.
class SilentProgress : public IChartProgress
{
public:
    void Begin(int, int, const CString &) override {}
    bool Step(const CString &) override { return true; }
};

} // namespace

void OpenDemoDocument(CPlandoraDoc &doc, const std::string &dataSource, const CString &settingsCode)
{
    const std::string dsn = Value(dataSource, "dsn");
    if (doc.m_dataAccess.OpenCommunication(CUserSettings(), Value(dataSource, "uid").c_str(),
                                           Value(dataSource, "pwd").c_str(), dsn.c_str(), "", "1")
        != 1)
        throw std::runtime_error("cannot open the data source " + dsn);
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    doc.m_dataAccess.ChangeSettingsForDatabase("");
    doc.m_dataAccess.LoadSettingCodeDetails(settingsCode, &doc.m_settings);
    doc.m_settings.seco = settingsCode;
    doc.ReloadMasterData();
    if (doc.m_fontName.IsEmpty())
        doc.m_fontName = "Arial";
}

int LoadChartForMode(CGanttChart &chart, CPlandoraDoc &doc, ToolFrameState &frame, ViewMode viewMode)
{
    // What the view-mode command does: the document's data set, the setup and the loader
    // of the mode, then the timescale preset (which loads the calendar blocks it shows).
    frame.viewMode = viewMode;
    doc.m_reloadPending = 1;
    doc.m_getLatest = 0;
    doc.m_loadedIntervals.RemoveAll();
    doc.m_timescale = MonthTimescale;
    chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
    switch (viewMode) {
    case ViewMode::OrdersByEngineer:
        doc.m_configObjectView = 0;
        doc.LoadOrdersByEngineerData();
        chart.SetupEngineerOrderView();
        chart.LoadEngineersWithOrders();
        break;
    case ViewMode::OrdersByConfiguration:
        doc.m_configObjectView = 1;
        doc.LoadOrdersByConfigurationData();
        chart.SetupConfigurationOrderView();
        chart.LoadConfigurationsWithOrders();
        break;
    case ViewMode::ActivitiesByEngineer:
        doc.m_configObjectView = 0;
        doc.LoadActivitiesByEngineerData();
        chart.SetupEngineerActivityView();
        chart.LoadEngineersWithActivities();
        break;
    case ViewMode::ActivitiesByObject:
        doc.m_configObjectView = 1;
        ChooseObjectConfiguration(doc);
        doc.LoadActivitiesByObjectData();
        chart.SetupObjectActivityView();
        chart.LoadObjectsWithActivities();
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
        doc.m_configObjectView = 1;
        doc.LoadPlannedByConfigurationData();
        chart.SetupConfigurationPlannedView();
        chart.LoadConfigurationsWithPlanned();
        break;
    case ViewMode::PlannedActivitiesByObject:
        doc.m_configObjectView = 1;
        ChooseObjectConfiguration(doc);
        doc.LoadPlannedByObjectData();
        chart.SetupObjectPlannedView();
        chart.LoadObjectsWithPlanned();
        break;
    default:
        throw std::runtime_error("view mode must be 0 to 5");
    }
    chart.ApplyTimescale(doc.m_timescale);
    doc.m_reloadPending = 0;
    chart.SetAutoRedraw(true);
    return chart.GetBlockCount();
}
