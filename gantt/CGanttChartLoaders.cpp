#include "gantt/CGanttChart.h"

#include "gantt/CChartLookupMemo.h"
#include "gantt/IChartProgress.h"
#include "gantt/IChartView.h"
#include "gantt/RedrawOffScope.h"
#include "db/core/CErrorLog.h"
#include "doc/CPlandoraDoc.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttCallError.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "ui/CProgressRunner.h"

#include <exception>
#include <optional>
#include <string>

namespace {

CString TrimmedLeft(CString text)
{
    text.TrimLeft(' ');
    return text;
}

CString Trimmed(CString text)
{
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

// The progress window over the planning board view.
class ViewProgress : public IChartProgress
{
public:
    void Begin(int upper, int step, const CString &text) override { m_runner.BeginProgressOverView(upper, step, text); }
    bool Step(const CString &text) override { return m_runner.StepProgress(text); }

private:
    CProgressRunner m_runner;
};

} // namespace

void CGanttChart::Log(const CString &line) const
{
    if (m_logWriter) {
        m_logWriter(line);
        return;
    }
    CErrorLog().Write(" CGanttChart: ", line, true);
}

void CGanttChart::LogSkipped(const char *what, int count) const
{
    if (count == 0)
        return;
    Log(IntToString(count) + " " + what + " without a row or dates were not drawn");
}

bool CGanttChart::TryAddOrderBar(const CServiceOrder &order)
{
    try {
        AddOrderBar(order);
        return true;
    } catch (const GanttCallError &error) {
        Log("order " + order.orno + " not drawn: " + CString(error.what()));
        return false;
    }
}

bool CGanttChart::TryAddActivityBar(const CServiceActivity &activity)
{
    try {
        AddActivityBar(activity);
        return true;
    } catch (const GanttCallError &error) {
        Log("activity " + activity.orno + "/" + IntToString(activity.acln) + " not drawn: " + CString(error.what()));
        return false;
    }
}

bool CGanttChart::TryAddPlannedBar(const CSpcPlan &plan)
{
    try {
        AddPlannedBar(plan);
        return true;
    } catch (const GanttCallError &error) {
        Log("planned activity " + plan.ccfg + "/" + plan.crac + " not drawn: " + CString(error.what()));
        return false;
    }
}

int CGanttChart::ChooseOrderRow(const CServiceOrder &order, ::ViewMode viewMode) const
{
    if (viewMode == ViewMode::OrdersByEngineer)
        return FindRow(order.emno);
    if (m_rowCount == 0)
        return -1;
    const CString configuration = TrimmedLeft(order.ccfg);
    if (configuration.IsEmpty())
        return 0;
    CConfiguration probe;
    probe.ccfg = configuration;
    const int row = FindConfigurationRow(probe);
    return row == -1 ? 0 : row;
}

int CGanttChart::ChooseActivityRow(const CServiceActivity &activity, ::ViewMode viewMode) const
{
    if (ShowsEngineerActivities(viewMode))
        return FindRow(activity.emno);
    if (m_rowCount == 0)
        return -1;
    CServiceObject object;
    object.ccfg = Trimmed(activity.ccfg);
    object.crob = Trimmed(activity.crob);
    object.oseq = activity.oseq;
    if (object.ccfg.IsEmpty() || object.crob.IsEmpty())
        return 0;
    const int row = FindObjectRow(object);
    return row == -1 ? 0 : row;
}

int CGanttChart::ChoosePlannedRow(const CSpcPlan &plan, ::ViewMode viewMode) const
{
    if (viewMode == ViewMode::PlannedActivitiesByConfiguration) {
        CConfiguration probe;
        probe.ccfg = plan.ccfg;
        return FindConfigurationRow(probe);
    }
    if (m_rowCount == 0)
        return -1;
    if (Trimmed(plan.crob).IsEmpty())
        return 0;
    CServiceObject object;
    object.ccfg = plan.ccfg;
    object.crob = plan.crob;
    object.oseq = plan.oseq;
    const int row = FindObjectRow(object);
    return row == -1 ? 0 : row;
}

struct CGanttChart::EngineerOrders
{
    int row;
    CServiceOrderList list;
};

struct CGanttChart::EngineerActivities
{
    int row;
    CServiceActivityList list;
};

bool CGanttChart::ReadEngineerItems(const std::function<void()> &read, const CString &engineer) const
{
    // One engineer's failed read leaves his row empty; the others still load.
    try {
        read();
        return true;
    } catch (const std::exception &error) {
        Log("engineer " + engineer + " not loaded: " + CString(error.what()));
        return false;
    }
}

void CGanttChart::LoadEngineers(bool orders)
{
    if (!m_doc)
        return;
    const bool byOrder = !orders && ViewMode() == ViewMode::ActivitiesByOrder;
    CString firstOrder = "NoOrders";
    CString firstLine;
    bool loadedAny = false;
    {
        RedrawOffScope redraw(*this);
        LookupRun run(*this);
        std::unique_ptr<IChartProgress> progress =
            m_progressFactory ? m_progressFactory() : std::make_unique<ViewProgress>();
        progress->Begin(static_cast<int>(m_doc->m_engineers.GetCount()), 1, AfxLoadString(IDS_LOADING_ENGINEERS));
        if (m_doc->m_reloadPending == 1) {
            for (POSITION pos = m_doc->m_engineers.GetHeadPosition(); pos;)
                AddEngineerRow(m_doc->m_engineers.GetNext(pos));
        }
        // Every engineer's list is read first (the progress window steps with these
        // reads), then the look-ups their bars need are made in batches, then the bars.
        std::vector<EngineerOrders> orderRows;
        std::vector<EngineerActivities> activityRows;
        // The bars are made from the lists read, after every engineer is read; the
        // document's chart lists take all the engineers' items in one merge meanwhile.
        std::optional<CPlandoraDoc::ChartMergeBatch> mergeBatch(std::in_place, *m_doc);
        {
            std::vector<CString> codes;
            for (POSITION pos = m_doc->m_engineers.GetHeadPosition(); pos;)
                codes.push_back(m_doc->m_engineers.GetNext(pos).emno);
            if (orders)
                m_doc->PrefetchEngineerOrders(codes);
            else
                m_doc->PrefetchEngineerAssignments(codes);
        }
        for (POSITION pos = m_doc->m_engineers.GetHeadPosition(); pos;) {
            const CServiceEmployee engineer = m_doc->m_engineers.GetNext(pos);
            CString text;
            text.Format(AfxLoadString(orders ? IDS_LOADING_ENGINEER_ORDERS : IDS_LOADING_ENGINEER_ACTIVITIES),
                        engineer.dsca.GetString());
            if (!progress->Step(text))
                break;
            const int row = FindRow(engineer.emno);
            if (orders) {
                EngineerOrders read{row, {}};
                if (ReadEngineerItems([&] { m_doc->LoadEngineerOrders(engineer, &read.list); }, engineer.emno))
                    orderRows.push_back(std::move(read));
            } else {
                EngineerActivities read{row, {}};
                if (ReadEngineerItems([&] { m_doc->LoadEngineerAssignments(engineer, &read.list); }, engineer.emno))
                    activityRows.push_back(std::move(read));
            }
        }
        mergeBatch.reset();
        if (orders)
            PrefetchOrderLookups(orderRows);
        else
            PrefetchActivityLookups(activityRows);
        // The rows get their lanes when redraw is switched on again (OnBarRowsChanged).
        int skipped = 0;
        for (const EngineerOrders &read : orderRows) {
            if (read.row == -1) {
                skipped += static_cast<int>(read.list.GetCount());
                continue;
            }
            m_currentRow = read.row;
            for (POSITION item = read.list.GetHeadPosition(); item;) {
                const CServiceOrder &order = read.list.GetNext(item);
                COleDateTime start, end;
                if (!PickOrderDates(order, start, end)) {
                    ++skipped;
                    continue;
                }
                if (!TryAddOrderBar(order))
                    ++skipped;
            }
        }
        for (const EngineerActivities &read : activityRows) {
            if (read.row == -1) {
                skipped += static_cast<int>(read.list.GetCount());
                continue;
            }
            m_currentRow = read.row;
            for (POSITION item = read.list.GetHeadPosition(); item;) {
                const CServiceActivity &activity = read.list.GetNext(item);
                COleDateTime start, end;
                if (!PickActivityDates(activity, false, start, end)) {
                    ++skipped;
                    continue;
                }
                if (!TryAddActivityBar(activity)) {
                    ++skipped;
                    continue;
                }
                if (!loadedAny) {
                    loadedAny = true;
                    firstOrder = activity.orno;
                    firstLine = IntToString(activity.acln);
                }
            }
        }
        LogSkipped(orders ? "orders" : "activities", skipped);
        m_doc->m_getLatest = 0;
    }
    if (m_doc->m_reloadPending == 1)
        AfterLoad();
    if (byOrder && m_view)
        m_view->ShowItemAfterLoad(firstOrder, firstLine);
}

void CGanttChart::PrefetchOrderLookups(const std::vector<EngineerOrders> &reads)
{
    if (StringToInt(m_doc->m_settings.obdc) != 1)
        return; // only the configuration label reads the database
    std::vector<CString> configurations;
    for (const EngineerOrders &read : reads) {
        if (read.row == -1)
            continue;
        for (POSITION item = read.list.GetHeadPosition(); item;) {
            const CServiceOrder &order = read.list.GetNext(item);
            if (!order.ccfg.IsEmpty())
                configurations.push_back(order.ccfg);
        }
    }
    m_memo->PrefetchConfigurationDescs(m_doc->m_dataAccess, configurations);
}

void CGanttChart::PrefetchActivityLookups(const std::vector<EngineerActivities> &reads)
{
    std::vector<const CServiceActivityList *> lists;
    for (const EngineerActivities &read : reads) {
        if (read.row != -1)
            lists.push_back(&read.list);
    }
    PrefetchActivityListLookups(lists);
}

void CGanttChart::PrefetchActivityListLookups(const std::vector<const CServiceActivityList *> &lists)
{
    const bool configurationLabels = StringToInt(m_doc->m_settings.abdc) == 3;
    std::vector<CString> orderNumbers;
    std::vector<CString> configurations;
    for (const CServiceActivityList *list : lists) {
        for (POSITION item = list->GetHeadPosition(); item;) {
            const CServiceActivity &activity = list->GetNext(item);
            orderNumbers.push_back(activity.orno);
            if (configurationLabels && !activity.ccfg.IsEmpty())
                configurations.push_back(activity.ccfg);
        }
    }
    m_memo->PrefetchOrderFlags(m_doc->m_dataAccess, orderNumbers);
    m_memo->PrefetchConfigurationDescs(m_doc->m_dataAccess, configurations);
}

void CGanttChart::LoadEngineersWithOrders()
{
    LoadEngineers(true);
}

void CGanttChart::LoadEngineersWithActivities()
{
    LoadEngineers(false);
}

void CGanttChart::LoadConfigurationsWithOrders()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    AddPlainRow("Empty Configuration", " ");
    for (POSITION pos = m_doc->m_configurations.GetHeadPosition(); pos;)
        AddConfigurationRow(m_doc->m_configurations.GetNext(pos));
    int skipped = 0;
    for (POSITION pos = m_doc->m_chartOrders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = m_doc->m_chartOrders.GetNext(pos);
        COleDateTime start, end;
        const int row = ChooseOrderRow(order, ViewMode::OrdersByConfiguration);
        if (row == -1 || !PickOrderDates(order, start, end)) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        if (!TryAddOrderBar(order))
            ++skipped;
    }
    LogSkipped("orders", skipped);
    m_doc->m_getLatest = 0;
}

void CGanttChart::LoadObjectsWithActivities()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    AddPlainRow("All Objects", " ");
    for (POSITION pos = m_doc->m_objects.GetHeadPosition(); pos;)
        AddObjectRow(m_doc->m_objects.GetNext(pos));
    int skipped = 0;
    for (POSITION pos = m_doc->m_chartActivities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = m_doc->m_chartActivities.GetNext(pos);
        COleDateTime start, end;
        const int row = ChooseActivityRow(activity, ViewMode::ActivitiesByObject);
        if (row == -1 || !PickBarDates(activity.activityPstm, activity.activityPftm, start, end)) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        if (!TryAddActivityBar(activity))
            ++skipped;
    }
    LogSkipped("activities", skipped);
    m_doc->m_getLatest = 0;
}

void CGanttChart::LoadConfigurationsWithPlanned()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    for (POSITION pos = m_doc->m_configurations.GetHeadPosition(); pos;)
        AddConfigurationRow(m_doc->m_configurations.GetNext(pos));
    LoadPlannedRuns(ViewMode::PlannedActivitiesByConfiguration);
}

void CGanttChart::LoadObjectsWithPlanned()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    AddPlainRow("All Objects", " ");
    for (POSITION pos = m_doc->m_objects.GetHeadPosition(); pos;)
        AddObjectRow(m_doc->m_objects.GetNext(pos));
    LoadPlannedRuns(ViewMode::PlannedActivitiesByObject);
}

void CGanttChart::LoadPlannedRuns(::ViewMode viewMode)
{
    int skipped = 0;
    for (POSITION pos = m_doc->m_plannedActivities.GetHeadPosition(); pos;) {
        const CSpcPlan &plan = m_doc->m_plannedActivities.GetNext(pos);
        COleDateTime start, end;
        const int row = ChoosePlannedRow(plan, viewMode);
        if (row == -1 || !PickBarDates(plan.psct, plan.pfct, start, end)) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        if (!TryAddPlannedBar(plan))
            ++skipped;
    }
    LogSkipped("planned activities", skipped);
    m_doc->m_getLatest = 0;
}
