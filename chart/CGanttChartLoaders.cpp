#include "chart/CGanttChart.h"

#include "chart/CChartLookupMemo.h"
#include "chart/CViewProgress.h"
#include "chart/IChartView.h"
#include "chart/RedrawOffScope.h"
#include "db/core/CErrorLog.h"
#include "document/CPlandoraDoc.h"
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

namespace {

// An item as the log names it.
CString ItemName(const CServiceOrder &order)
{
    return "order " + order.orno;
}

CString ItemName(const CServiceActivity &activity)
{
    return "activity " + activity.orno + "/" + IntToString(activity.acln);
}

CString ItemName(const CSpcPlan &plan)
{
    return "planned activity " + plan.ccfg + "/" + plan.crac;
}

} // namespace

template<class Record>
bool CGanttChart::TryAddBar(const Record &record, void (CGanttChart::*add)(Record))
{
    try {
        (this->*add)(record);
        return true;
    } catch (const GanttCallError &error) {
        Log(ItemName(record) + " not drawn: " + CString(error.what()));
        return false;
    }
}

bool CGanttChart::TryAddOrderBar(const CServiceOrder &order)
{
    return TryAddBar(order, &CGanttChart::AddOrderBar);
}

bool CGanttChart::TryAddActivityBar(const CServiceActivity &activity)
{
    return TryAddBar(activity, &CGanttChart::AddActivityBar);
}

bool CGanttChart::TryAddPlannedBar(const CSpcPlan &plan)
{
    return TryAddBar(plan, &CGanttChart::AddPlannedBar);
}

template<class List, class Record, class Place, class Added>
int CGanttChart::AddListBars(const List &list, bool (CGanttChart::*tryAdd)(const Record &), Place &&place,
                             Added &&added)
{
    int skipped = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const Record &record = list.GetNext(pos);
        const int row = place(record);
        if (row == -1) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        if ((this->*tryAdd)(record))
            added(record);
        else
            ++skipped;
    }
    return skipped;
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
            m_progressFactory ? m_progressFactory() : std::make_unique<CViewProgress>();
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
            skipped += AddListBars(
                read.list, &CGanttChart::TryAddOrderBar,
                [&](const CServiceOrder &order) {
                    COleDateTime start, end;
                    return read.row != -1 && PickOrderDates(order, start, end) ? read.row : -1;
                },
                [](const CServiceOrder &) {});
        }
        for (const EngineerActivities &read : activityRows) {
            skipped += AddListBars(
                read.list, &CGanttChart::TryAddActivityBar,
                [&](const CServiceActivity &activity) {
                    COleDateTime start, end;
                    return read.row != -1 && PickActivityDates(activity, false, start, end) ? read.row : -1;
                },
                [&](const CServiceActivity &activity) {
                    if (!loadedAny) {
                        loadedAny = true;
                        firstOrder = activity.orno;
                        firstLine = IntToString(activity.acln);
                    }
                });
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

template<class List, class Record, class Place>
void CGanttChart::LoadItemChart(const std::function<void()> &addRows, List CPlandoraDoc::*list, const char *what,
                                bool (CGanttChart::*tryAdd)(const Record &), Place &&place)
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    addRows();
    LogSkipped(what, AddListBars(m_doc->*list, tryAdd, place, [](const Record &) {}));
    m_doc->m_getLatest = 0;
}

void CGanttChart::AddConfigurationRows()
{
    for (POSITION pos = m_doc->m_configurations.GetHeadPosition(); pos;)
        AddConfigurationRow(m_doc->m_configurations.GetNext(pos));
}

void CGanttChart::AddObjectRows()
{
    AddPlainRow("All Objects", " ");
    for (POSITION pos = m_doc->m_objects.GetHeadPosition(); pos;)
        AddObjectRow(m_doc->m_objects.GetNext(pos));
}

void CGanttChart::LoadConfigurationsWithOrders()
{
    LoadItemChart(
        [this] {
            AddPlainRow("Empty Configuration", " ");
            AddConfigurationRows();
        },
        &CPlandoraDoc::m_chartOrders, "orders", &CGanttChart::TryAddOrderBar,
        [this](const CServiceOrder &order) {
            COleDateTime start, end;
            const int row = ChooseOrderRow(order, ViewMode::OrdersByConfiguration);
            return row != -1 && PickOrderDates(order, start, end) ? row : -1;
        });
}

void CGanttChart::LoadObjectsWithActivities()
{
    LoadItemChart([this] { AddObjectRows(); }, &CPlandoraDoc::m_chartActivities, "activities",
                  &CGanttChart::TryAddActivityBar, [this](const CServiceActivity &activity) {
                      COleDateTime start, end;
                      const int row = ChooseActivityRow(activity, ViewMode::ActivitiesByObject);
                      return row != -1 && PickBarDates(activity.activityPstm, activity.activityPftm, start, end) ? row
                                                                                                                 : -1;
                  });
}

void CGanttChart::LoadConfigurationsWithPlanned()
{
    LoadPlannedChart(ViewMode::PlannedActivitiesByConfiguration, [this] { AddConfigurationRows(); });
}

void CGanttChart::LoadObjectsWithPlanned()
{
    LoadPlannedChart(ViewMode::PlannedActivitiesByObject, [this] { AddObjectRows(); });
}

void CGanttChart::LoadPlannedChart(::ViewMode viewMode, const std::function<void()> &addRows)
{
    LoadItemChart(addRows, &CPlandoraDoc::m_plannedActivities, "planned activities", &CGanttChart::TryAddPlannedBar,
                  [this, viewMode](const CSpcPlan &plan) {
                      COleDateTime start, end;
                      const int row = ChoosePlannedRow(plan, viewMode);
                      return row != -1 && PickBarDates(plan.psct, plan.pfct, start, end) ? row : -1;
                  });
}
