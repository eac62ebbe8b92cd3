#include "document/CChangedDataFilter.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"

namespace {

CString Trimmed(CString text)
{
    return text.Trim();
}

bool IsOpenSide(const COleDateTime &side)
{
    return side.GetOleDate() == 0.0;
}

COleDateTime DayAt(const COleDateTime &day, int hour, int minute, int second)
{
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, second);
}

} // namespace

CChangedDataFilter::CChangedDataFilter(const CUserSettings &settings, ViewMode viewMode, const CString &viewOrder,
                                       const CString &viewConfiguration)
    : m_settings(settings), m_viewMode(viewMode), m_viewOrder(Trimmed(viewOrder)),
      m_viewConfiguration(Trimmed(viewConfiguration))
{
}

bool CChangedDataFilter::HasCodes(const CString &list)
{
    return list.Find('^') >= 0;
}

bool CChangedDataFilter::ListNames(const CString &list, const CString &code)
{
    CString codes = list;
    codes.Trim();
    if (!HasCodes(codes))
        return true;
    const CString wanted = Trimmed(code);
    // The codes as the statements' IN lists read them: from the character after the
    // leading "^", at every further "^".
    int start = 1;
    for (;;) {
        const int next = codes.Find('^', start);
        const CString entry = next < 0 ? codes.Mid(start) : codes.Mid(start, next - start);
        if (Trimmed(entry) == wanted)
            return true;
        if (next < 0)
            return false;
        start = next + 1;
    }
}

bool CChangedDataFilter::StatusShown(int status) const
{
    switch (status) {
    case 5: return m_settings.vfro != 0;
    case 10: return m_settings.vplo != 0;
    case 15: return m_settings.vrlo != 0;
    case 20: return m_settings.vcmo != 0;
    case 23: return m_settings.vcoo != 0;
    case 35: return m_settings.vcao != 0;
    case 25: return m_settings.vclo != 0;
    default: return false;
    }
}

bool CChangedDataFilter::CentreAndAreaSelected(const CString &cwoc, const CString &csar) const
{
    return ListNames(m_settings.scse, cwoc) && ListNames(m_settings.sase, csar);
}

bool CChangedDataFilter::OrderSelected(const OrderFacts &order) const
{
    if (order.found)
        return CentreAndAreaSelected(order.cwoc, order.csar);
    // Without its order the loaders' outer join has no centre or area: only a view that
    // selects none takes the activity.
    return !HasCodes(m_settings.scse) && !HasCodes(m_settings.sase);
}

bool CChangedDataFilter::WithinHorizon(const COleDateTime &date) const
{
    const bool openStart = IsOpenSide(m_settings.pbst);
    const bool openEnd = IsOpenSide(m_settings.pbet);
    if (!date.IsValid())
        return openStart && openEnd;
    if (!openStart && date < DayAt(m_settings.pbst, 0, 0, 0))
        return false;
    if (!openEnd && date > DayAt(m_settings.pbet, 23, 59, 59))
        return false;
    return true;
}

bool CChangedDataFilter::EmptyOrWithinHorizon(const COleDateTime &date) const
{
    return !date.IsValid() || WithinHorizon(date);
}

bool CChangedDataFilter::IsQueueOrder(const CServiceOrder &order) const
{
    if (m_viewMode != ViewMode::OrdersByEngineer)
        return false;
    if (!CentreAndAreaSelected(order.cwoc, order.csar) || !StatusShown(order.osta))
        return false;
    if (!EmptyOrWithinHorizon(order.pstm))
        return false;
    return !order.pstm.IsValid() || order.ityn != 0 || Trimmed(order.emno).IsEmpty();
}

bool CChangedDataFilter::IsChartOrder(const CServiceOrder &order) const
{
    if (!StatusShown(order.osta))
        return false;
    if (m_viewMode == ViewMode::OrdersByEngineer) {
        return !Trimmed(order.emno).IsEmpty() && order.ityn == 0 && order.pstm.IsValid()
            && WithinHorizon(order.pstm);
    }
    if (m_viewMode == ViewMode::OrdersByConfiguration)
        return CentreAndAreaSelected(order.cwoc, order.csar) && WithinHorizon(order.pstm);
    return false;
}

bool CChangedDataFilter::IsQueueActivity(const CServiceActivity &activity, const OrderFacts &order,
                                         bool hasLines) const
{
    if (!ShowsEngineerActivities(m_viewMode))
        return false;
    if (m_viewMode == ViewMode::ActivitiesByOrder && Trimmed(activity.orno) != m_viewOrder)
        return false;
    if (!OrderSelected(order) || !StatusShown(activity.asta))
        return false;
    const COleDateTime &start = activity.activityPstm;
    if (!EmptyOrWithinHorizon(start))
        return false;
    return !start.IsValid() || (order.found && order.ityn != 0) || !hasLines;
}

bool CChangedDataFilter::IsChartActivity(const CServiceActivity &activity, const OrderFacts &order) const
{
    if (!StatusShown(activity.asta))
        return false;
    if (ShowsEngineerActivities(m_viewMode)) {
        return activity.asln > 0 && !Trimmed(activity.emno).IsEmpty() && order.found && order.ityn == 0
            && activity.pstm.IsValid() && WithinHorizon(activity.pstm);
    }
    if (m_viewMode == ViewMode::ActivitiesByObject) {
        if (m_viewConfiguration.IsEmpty() || Trimmed(activity.ccfg) != m_viewConfiguration)
            return false;
        return OrderSelected(order) && WithinHorizon(activity.activityPstm);
    }
    return false;
}
