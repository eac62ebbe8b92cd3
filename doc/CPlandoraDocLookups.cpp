#include "doc/CPlandoraDoc.h"

#include "model/CPriorityTimeScale.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_set>

namespace {

constexpr char EntryStart = '\x01';
constexpr char ValueStart = '\x02';

// The colour stored under key in a settings colour map (entries of 0x01, key, 0x02,
// colour), or -1. The key is matched whole: "A" does not find an entry keyed "AB".
int LookupColorMap(const CString &map, const CString &key)
{
    const CString probe = CString(EntryStart) + key + CString(ValueStart);
    const int entry = map.Find(probe);
    if (entry < 0)
        return -1;
    const int colourStart = entry + probe.GetLength();
    const int colourEnd = map.Find(EntryStart, colourStart + 1);
    const CString colour = colourEnd < 0 ? map.Mid(colourStart) : map.Mid(colourStart, colourEnd - colourStart);
    return std::atoi(colour);
}

// The Gantt control's shape code of a symbol setting.
int SymbolShape(int setting)
{
    static constexpr int Shapes[] = {3, 4, 11, 12, 13, 14, 6, 5};
    if (setting < 0 || setting >= static_cast<int>(std::size(Shapes)))
        return 0;
    return Shapes[setting];
}

std::string OrderKey(const CServiceOrder &order)
{
    return order.orno.Str();
}

std::string AssignmentKey(const CServiceActivity &activity)
{
    return activity.orno.Str() + '\x01' + std::to_string(activity.acln) + '\x01' + std::to_string(activity.asln);
}

// Merges the loaded elements (ascending planned start) into the chart list, which is kept
// in ascending planned start. An element of the chart list with the key of a loaded one is
// an older copy of the same item - perhaps at another start - and gives way to the loaded
// one. One walk removes those copies; a cursor that never goes back places the loaded
// elements after every chart element that does not start later. Answers the number of
// loaded elements whose item was not on the chart before.
template<typename List, typename KeyOf>
int MergeByStart(List &chart, const List &loaded, KeyOf keyOf)
{
    using Element = typename std::decay_t<decltype(loaded.GetHead())>;
    std::unordered_set<std::string> loadedKeys;
    for (POSITION pos = loaded.GetHeadPosition(); pos;)
        loadedKeys.insert(keyOf(loaded.GetNext(pos)));

    std::unordered_set<std::string> replaced;
    for (POSITION pos = chart.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const std::string key = keyOf(chart.GetNext(pos));
        if (loadedKeys.count(key)) {
            replaced.insert(key);
            chart.RemoveAt(current);
        }
    }

    int added = 0;
    POSITION cursor = chart.GetHeadPosition();
    for (POSITION pos = loaded.GetHeadPosition(); pos;) {
        const Element &element = loaded.GetNext(pos);
        while (cursor && !(element.pstm < chart.GetAt(cursor).pstm))
            chart.GetNext(cursor);
        if (cursor)
            chart.InsertBefore(cursor, element);
        else
            chart.AddTail(element);
        if (!replaced.count(keyOf(element)))
            ++added;
    }
    return added;
}

} // namespace

int CPlandoraDoc::LookupSettingColor(CString serviceType)
{
    return LookupColorMap(m_settings.csrp, serviceType);
}

int CPlandoraDoc::GetPriorityColor(COleDateTime date, double *threshold)
{
    return GetPriorityColorBetween(date, COleDateTime::GetCurrentTime(), threshold);
}

int CPlandoraDoc::GetPriorityColorBetween(COleDateTime later, COleDateTime earlier, double *threshold)
{
    if (!later.IsValid() || !earlier.IsValid())
        return -1;
    // Without priority time scales there is no threshold and no colour.
    if (m_priorityTimeScales.IsEmpty())
        return -1;

    double hours = 0.0;
    if (later > earlier) {
        const COleDateTimeSpan span = later - earlier;
        hours = span.GetDays() * 24.0 + span.GetHours() + span.GetMinutes() / 60.0;
    }

    const CPriorityTimeScale *found = nullptr;
    for (POSITION pos = m_priorityTimeScales.GetHeadPosition(); pos;) {
        const CPriorityTimeScale &scale = m_priorityTimeScales.GetNext(pos);
        if (scale.threshold >= hours && (!found || scale.threshold < found->threshold))
            found = &scale;
    }
    if (!found)
        found = &m_priorityTimeScales.GetTail();
    if (threshold)
        *threshold = found->threshold;
    const CString key = CString::Formatted("%.2f", static_cast<double>(static_cast<float>(found->threshold)));
    return LookupColorMap(m_settings.cpts, key);
}

int CPlandoraDoc::LoadEngineerOrders(CServiceEmployee engineer, CServiceOrderList *rowList)
{
    rowList->RemoveAll();
    m_dataAccess.LoadAssignedServiceOrders(engineer, m_settings, rowList, WindowFrom(), WindowTo());
    return MergeByStart(m_chartOrders, *rowList, OrderKey);
}

int CPlandoraDoc::LoadEngineerAssignments(CServiceEmployee engineer, CServiceActivityList *rowList)
{
    rowList->RemoveAll();
    m_dataAccess.LoadAssignedServiceActivities(engineer, m_settings, rowList, WindowFrom(), WindowTo());
    MergeByStart(m_chartActivities, *rowList, AssignmentKey);
    return rowList->GetCount();
}

int CPlandoraDoc::GetBlockStartShape() const { return SymbolShape(m_settings.sybl); }
int CPlandoraDoc::GetBlockEndShape() const { return SymbolShape(m_settings.sybl); }
int CPlandoraDoc::GetEmergencyStartShape() const { return SymbolShape(m_settings.syem); }
int CPlandoraDoc::GetEmergencyEndShape() const { return SymbolShape(m_settings.syem); }
int CPlandoraDoc::GetEmergencyAppointmentStartShape() const { return SymbolShape(m_settings.syaa); }
int CPlandoraDoc::GetEmergencyAppointmentEndShape() const { return SymbolShape(m_settings.syaa); }
int CPlandoraDoc::GetAppointmentStartShape() const { return SymbolShape(m_settings.syap); }
int CPlandoraDoc::GetAppointmentEndShape() const { return SymbolShape(m_settings.syap); }

void CPlandoraDoc::ReloadSettingCodes()
{
    m_settingsList.RemoveAll();
    m_settingCodes.RemoveAll();
    m_dataAccess.LoadSettingCodeList(&m_settingCodes);
}
