#include "chart/CGanttChart.h"

#include "chart/ChartDateText.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "platform/ui/CMenu.h"

void CGanttChart::ClearMenuBars()
{
    m_menuBars.RemoveAll();
}

bool CGanttChart::CollectBarsInInterval(int row, COleDateTime start, COleDateTime end)
{
    bool added = false;
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        COleDateTime barStart, barEnd;
        ReadBarDates(bar, barStart, barEnd);
        const bool clickedInside = start >= barStart && start < barEnd;
        const bool startsInside = barStart >= start && barStart < end;
        const bool endsInside = barEnd >= start && barEnd < end;
        if (clickedInside || startsInside || endsInside) {
            m_menuBars.AddInt(bar);
            added = true;
        }
    }
    return added;
}

void CGanttChart::AppendMenuItems(CMenu *menu, int clickedBar, const std::function<CString(int)> &text) const
{
    if (!menu)
        return;
    int id = FirstMenuBarId;
    for (POSITION pos = m_menuBars.GetHeadPosition(); pos; ++id) {
        const int bar = m_menuBars.GetNext(pos);
        menu->AppendMenu(MF_STRING | (bar == clickedBar ? MF_CHECKED : MF_UNCHECKED), id, text(bar));
    }
}

void CGanttChart::AppendOrderMenuItems(CMenu *menu, int clickedBar) const
{
    AppendMenuItems(menu, clickedBar, [this](int bar) {
        CServiceOrder order;
        GetOrderFromBar(bar, order);
        return order.orno;
    });
}

void CGanttChart::AppendActivityMenuItems(CMenu *menu, int clickedBar) const
{
    AppendMenuItems(menu, clickedBar, [this](int bar) {
        CServiceActivity activity;
        GetActivityFromBar(bar, activity);
        return activity.orno + "/" + IntToString(activity.acln);
    });
}

void CGanttChart::AppendPlannedMenuItems(CMenu *menu, int clickedBar) const
{
    AppendMenuItems(menu, clickedBar, [this](int bar) {
        CSpcPlan plan;
        GetPlannedFromBar(bar, plan);
        return plan.ccfg + "/" + plan.crac + "/" + IntToString(plan.aseq);
    });
}

int CGanttChart::GetMenuBar(int id) const
{
    const int position = id - FirstMenuBarId;
    if (position < 0 || position >= static_cast<int>(m_menuBars.GetCount()))
        return -1;
    POSITION pos = m_menuBars.FindIndex(position);
    return pos ? m_menuBars.GetAt(pos) : -1;
}
