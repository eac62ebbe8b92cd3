#include "board/CPlandoraView.h"

// Each passes its call unchanged to the chart.

void CPlandoraView::ApplyTimescale(int timescale)
{
    m_chart.ApplyTimescale(timescale);
}

void CPlandoraView::SetupEngineerOrderView()
{
    m_chart.SetupEngineerOrderView();
}

void CPlandoraView::SetupConfigurationOrderView()
{
    m_chart.SetupConfigurationOrderView();
}

void CPlandoraView::SetupEngineerActivityView()
{
    m_chart.SetupEngineerActivityView();
}

void CPlandoraView::SetupObjectActivityView()
{
    m_chart.SetupObjectActivityView();
}

void CPlandoraView::SetupConfigurationPlannedView()
{
    m_chart.SetupConfigurationPlannedView();
}

void CPlandoraView::SetupObjectPlannedView()
{
    m_chart.SetupObjectPlannedView();
}

void CPlandoraView::LoadEngineersWithOrders()
{
    m_chart.LoadEngineersWithOrders();
}

void CPlandoraView::LoadConfigurationsWithOrders()
{
    m_chart.LoadConfigurationsWithOrders();
}

void CPlandoraView::LoadEngineersWithActivities()
{
    m_chart.LoadEngineersWithActivities();
}

void CPlandoraView::LoadObjectsWithActivities()
{
    m_chart.LoadObjectsWithActivities();
}

void CPlandoraView::LoadConfigurationsWithPlanned()
{
    m_chart.LoadConfigurationsWithPlanned();
}

void CPlandoraView::LoadObjectsWithPlanned()
{
    m_chart.LoadObjectsWithPlanned();
}
