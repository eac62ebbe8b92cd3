#include "chart/CGanttChart.h"

#include "chart/CBarKeyIndex.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"

void CGanttChart::ClearBarIndex()
{
    m_barIndex->Clear();
}

void CGanttChart::IndexNewBar(int bar, const CString &user1, const CString &user2, const CString &user4)
{
    m_barIndex->Add(bar, user1, user2, user4);
}

void CGanttChart::RewriteBarTexts(int bar, const CString &user1, const CString &user2, const CString &label,
                                  const CString &user4)
{
    const CString old1 = GetBlockUser1(bar);
    const CString old2 = GetBlockUser2(bar);
    const CString old4 = GetBlockUser4(bar);
    if (old1 != user1 || old2 != user2 || GetBlockUser3(bar) != label || old4 != user4)
        SetBlockUsers(bar, user1, user2, label, user4);
    if (old1 != user1 || old2 != user2 || old4 != user4)
        m_barIndex->Rekey(bar, user1, user2, user4);
    // Every bar has a style of its own, whose label the bar shows.
    SetStyleLabel(GetBlockStyle(bar), label);
}

bool CGanttChart::FillTwinsFrom(const std::vector<int> *bars, int exclude)
{
    // The twin list grows with the bars found: an order of an activity view may have
    // hundreds of them.
    m_twinBars.clear();
    if (!bars)
        return false;
    for (int bar : *bars) {
        if (bar != exclude)
            m_twinBars.push_back(bar);
    }
    return !m_twinBars.empty();
}

int CGanttChart::FindOrderBar(CServiceOrder order) const
{
    const std::vector<int> *bars = m_barIndex->ByOrder(order.orno);
    return bars ? bars->front() : -1;
}

int CGanttChart::FindActivityBar(CServiceActivity activity) const
{
    const std::vector<int> *bars = m_barIndex->ByAssignment(activity.orno, activity.acln, activity.asln);
    return bars ? bars->front() : -1;
}

int CGanttChart::FindBarByOrder(CServiceOrder order)
{
    FillTwinsFrom(m_barIndex->ByOrder(order.orno), -1);
    return static_cast<int>(m_twinBars.size());
}

int CGanttChart::FindBarByOrderLine(CServiceActivity activity)
{
    FillTwinsFrom(m_barIndex->ByLine(activity.orno, activity.acln), -1);
    return static_cast<int>(m_twinBars.size());
}

int CGanttChart::FindPlannedBarOnRow(const int &row, CSpcPlan plan) const
{
    const CString configuration = WithoutTrailingBlanks(plan.ccfg);
    const CString activity = WithoutTrailingBlanks(plan.crac);
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        if (WithoutTrailingBlanks(GetBlockUser1(bar)) == configuration
            && WithoutTrailingBlanks(GetBlockUser2(bar)) == activity && StringToInt(GetBlockUser3(bar)) == plan.aseq)
            return bar;
    }
    return -1;
}

bool CGanttChart::HasBarOnRow(const std::vector<int> *bars, int row) const
{
    if (!bars)
        return false;
    for (int bar : *bars) {
        if (GetBlockRow(bar) == row)
            return true;
    }
    return false;
}
