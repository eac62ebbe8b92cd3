#include "ChartDemoLoad.h"

#include "model/COverlapSlotList.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"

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

// Lanes of every row from the times the bars were given, in start order.
void LayOutAllRows(CGanttChart &chart)
{
    for (int row = 0; row < chart.GetRowCount(); ++row) {
        COverlapSlotList slotList;
        CGanttChart::BuildSlotList(chart.GetRowBarTimes(row), slotList);
        chart.ApplyLanes(slotList, false);
    }
}

void LoadEngineerRows(CGanttChart &chart, CPlandoraDoc &doc, bool orders)
{
    CServiceEmployee engineer;
    for (int more = doc.m_engineers.GetFirst(engineer); more; more = doc.m_engineers.GetNext(engineer)) {
        chart.AddEngineerRow(engineer);
        if (orders) {
            CServiceOrderList rowList;
            doc.LoadEngineerOrders(engineer, &rowList);
            CServiceOrder order;
            for (int next = rowList.GetFirst(order); next; next = rowList.GetNext(order))
                chart.AddOrderBar(order);
        } else {
            CServiceActivityList rowList;
            doc.LoadEngineerAssignments(engineer, &rowList);
            CServiceActivity activity;
            for (int next = rowList.GetFirst(activity); next; next = rowList.GetNext(activity))
                chart.AddActivityBar(activity);
        }
    }
}

void AddConfigurationRows(CGanttChart &chart, CPlandoraDoc &doc)
{
    for (POSITION pos = doc.m_configurations.GetHeadPosition(); pos;)
        chart.AddConfigurationRow(doc.m_configurations.GetNext(pos));
}

void AddObjectRows(CGanttChart &chart, CPlandoraDoc &doc)
{
    for (POSITION pos = doc.m_objects.GetHeadPosition(); pos;)
        chart.AddObjectRow(doc.m_objects.GetNext(pos));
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

int LoadChartForMode(CGanttChart &chart, CPlandoraDoc &doc, ToolFrameState &frame, int viewMode)
{
    frame.viewMode = viewMode;
    const bool engineerView = viewMode == 0 || viewMode == 2;
    doc.m_reloadPending = 1;
    doc.m_configObjectView = engineerView ? 0 : 1;
    doc.m_loadedIntervals.RemoveAll();
    doc.m_timescale = MonthTimescale;
    chart.ResetChart(engineerView ? "Engineer" : viewMode == 3 || viewMode == 5 ? "Object" : "Configuration");
    CGanttChart::LookupRun run(chart);
    switch (viewMode) {
    case 0:
        doc.LoadOrdersByEngineerData();
        LoadEngineerRows(chart, doc, true);
        break;
    case 1:
        doc.LoadOrdersByConfigurationData();
        AddConfigurationRows(chart, doc);
        for (POSITION pos = doc.m_chartOrders.GetHeadPosition(); pos;) {
            const CServiceOrder &order = doc.m_chartOrders.GetNext(pos);
            const int row = chart.FindRow(order.ccfg);
            if (row != -1)
                chart.AddOrderBarToRow(row, order);
        }
        break;
    case 2:
        doc.LoadActivitiesByEngineerData();
        LoadEngineerRows(chart, doc, false);
        break;
    case 3:
        ChooseObjectConfiguration(doc);
        doc.LoadActivitiesByObjectData();
        AddObjectRows(chart, doc);
        for (POSITION pos = doc.m_chartActivities.GetHeadPosition(); pos;) {
            const CServiceActivity &activity = doc.m_chartActivities.GetNext(pos);
            CServiceObject object;
            object.ccfg = activity.ccfg;
            object.crob = activity.crob;
            object.oseq = activity.oseq;
            const int row = chart.FindObjectRow(object);
            if (row != -1)
                chart.AddActivityBarToRow(row, activity);
        }
        break;
    case 4:
    case 5:
        if (viewMode == 4) {
            doc.LoadPlannedByConfigurationData();
            AddConfigurationRows(chart, doc);
        } else {
            ChooseObjectConfiguration(doc);
            doc.LoadPlannedByObjectData();
            AddObjectRows(chart, doc);
        }
        for (POSITION pos = doc.m_plannedActivities.GetHeadPosition(); pos;) {
            const CSpcPlan &plan = doc.m_plannedActivities.GetNext(pos);
            CServiceObject object;
            object.ccfg = plan.ccfg;
            object.crob = plan.crob;
            object.oseq = plan.oseq;
            const int row = viewMode == 4 ? chart.FindRow(plan.ccfg) : chart.FindObjectRow(object);
            if (row == -1)
                continue;
            chart.m_currentRow = row;
            chart.AddPlannedBar(plan);
        }
        break;
    default:
        throw std::runtime_error("view mode must be 0 to 5");
    }
    LayOutAllRows(chart);
    chart.ApplyTimescale(doc.m_timescale);
    if (engineerView)
        chart.AfterLoad();
    doc.m_reloadPending = 0;
    chart.SetAutoRedraw(true);
    return chart.GetBlockCount();
}
