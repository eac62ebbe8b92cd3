#include "document/CPlandoraDoc.h"

// The document's data sets: before a view mode is drawn its lists are filled with exactly
// the data of that mode. The loaders log their own failures; a data set goes on with what
// was read.

namespace {

constexpr int QueueSetMode = 30;
constexpr int ConfigurationChartMode = 10;
constexpr int OrderFilters = 1;
constexpr int ActivityFilters = 2;

} // namespace

void CPlandoraDoc::ReloadMasterData()
{
    m_serviceCenters.RemoveAll();
    m_serviceAreas.RemoveAll();
    m_skills.RemoveAll();
    m_priorityTimeScales.RemoveAll();
    m_responseTimes.RemoveAll();
    m_serviceTypes.RemoveAll();
    m_availabilityTypes.RemoveAll();

    m_dataAccess.LoadServiceCenters(&m_serviceCenters);
    m_dataAccess.LoadServiceAreas(&m_serviceAreas);
    m_dataAccess.LoadSkills(&m_skills);
    m_dataAccess.LoadPriorityTimeScales(&m_priorityTimeScales);
    m_dataAccess.LoadResponseTimes(&m_responseTimes);
    m_dataAccess.LoadServiceTypes(&m_serviceTypes);
    m_dataAccess.LoadAvailabilityType(&m_availabilityTypes);
}

void CPlandoraDoc::ReloadConfigurations()
{
    m_configurations.RemoveAll();
    m_dataAccess.LoadConfigurations(m_settings, &m_configurations);
}

void CPlandoraDoc::ClearDataLists()
{
    if (m_reloadPending)
        m_engineers.RemoveAll();
    m_objects.RemoveAll();
    m_chartActivities.RemoveAll();
    m_queueActivities.RemoveAll();
    m_chartOrders.RemoveAll();
    m_queueOrders.RemoveAll();
    m_plannedActivities.RemoveAll();
}

COleDateTime CPlandoraDoc::WindowFrom() const
{
    return m_getLatest ? m_refreshFrom : m_settings.pbst;
}

COleDateTime CPlandoraDoc::WindowTo() const
{
    return m_getLatest ? m_refreshTo : m_settings.pbet;
}

void CPlandoraDoc::ReloadEngineers()
{
    if (!m_reloadPending)
        return;
    if (m_availabilityWindow) {
        m_dataAccess.LaodServiceEmployees(m_settings, &m_engineers, m_refreshFrom, m_refreshTo);
        m_availabilityWindow = 0;
        return;
    }
    m_dataAccess.LaodServiceEmployees(m_settings, &m_engineers, m_settings.pbst, m_settings.pbet);
}

void CPlandoraDoc::LoadOrdersByEngineerData()
{
    ClearDataLists();
    m_configurations.RemoveAll();
    ReloadEngineers();
    if (!m_getLatest)
        m_dataAccess.LoadServiceOrders(QueueSetMode, m_settings, &m_queueOrders, m_settings.pbst, m_settings.pbet);
    m_dataAccess.LoadFilters(m_settings, &m_filters, OrderFilters);
}

void CPlandoraDoc::LoadActivitiesByEngineerData()
{
    ClearDataLists();
    m_configurations.RemoveAll();
    ReloadEngineers();
    if (!m_getLatest)
        m_dataAccess.LaodServiceActivities(QueueSetMode, m_settings, &m_queueActivities, m_settings.pbst,
                                           m_settings.pbet);
    m_dataAccess.LoadFilters(m_settings, &m_filters, ActivityFilters);
}

void CPlandoraDoc::LoadOrdersByConfigurationData()
{
    ClearDataLists();
    ReloadConfigurations();
    m_dataAccess.LoadServiceOrdersByConfiguration(ConfigurationChartMode, m_settings, &m_chartOrders, WindowFrom(),
                                                  WindowTo());
    m_dataAccess.LoadFilters(m_settings, &m_filters, OrderFilters);
}

void CPlandoraDoc::LoadActivitiesByObjectData()
{
    ClearDataLists();
    m_dataAccess.LoadObjects(m_settings, m_objectViewConfiguration, &m_objects);
    m_dataAccess.LoadServiceActivitiesByObjects(m_settings, m_objectViewConfiguration, &m_chartActivities,
                                                WindowFrom(), WindowTo());
    m_dataAccess.LoadFilters(m_settings, &m_filters, ActivityFilters);
}

void CPlandoraDoc::LoadPlannedByConfigurationData()
{
    ClearDataLists();
    ReloadConfigurations();
    m_dataAccess.LoadSPCPlans(m_settings, &m_plannedActivities, WindowFrom(), WindowTo());
}

void CPlandoraDoc::LoadPlannedByObjectData()
{
    ClearDataLists();
    m_dataAccess.LoadObjects(m_settings, m_objectViewConfiguration, &m_objects);
    m_dataAccess.LoadSPCPlansByObjects(m_settings, m_objectViewConfiguration, &m_plannedActivities, WindowFrom(),
                                       WindowTo());
}
