#include "document/CPlandoraDoc.h"

#include "model/CPriorityTimeScale.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// The identity of a chart item: the order number, and for assignment lines the activity
// line and the assignment line. Views into the records, so that no text is copied.
struct ItemKey
{
    std::string_view orno;
    int acln = 0;
    int asln = 0;

    bool operator==(const ItemKey &other) const
    {
        return acln == other.acln && asln == other.asln && orno == other.orno;
    }
};

struct ItemKeyHash
{
    std::size_t operator()(const ItemKey &key) const noexcept
    {
        return std::hash<std::string_view>()(key.orno) ^ (static_cast<std::size_t>(key.acln) * 0x9E3779B1u)
            ^ (static_cast<std::size_t>(key.asln) << 20);
    }
};

// A quick, rough test of an order number against the loaded ones, so that the walk over
// the chart list hashes only the few elements that may match: a 1024-bit filter over the
// length and the first eight characters.
class OrderNumberFilter
{
public:
    void Add(std::string_view orno) { m_bits[Slot(orno) >> 6] |= std::uint64_t(1) << (Slot(orno) & 63); }
    bool MayHold(std::string_view orno) const
    {
        return (m_bits[Slot(orno) >> 6] >> (Slot(orno) & 63)) & 1;
    }

private:
    static unsigned Slot(std::string_view orno)
    {
        std::uint64_t head = 0;
        std::memcpy(&head, orno.data(), std::min<std::size_t>(orno.size(), sizeof head));
        head ^= orno.size() * 0x9E3779B97F4A7C15ull;
        return static_cast<unsigned>((head * 0xFF51AFD7ED558CCDull) >> 54);
    }

    std::uint64_t m_bits[16] = {};
};

ItemKey OrderKey(const CServiceOrder &order)
{
    return ItemKey{order.orno.View(), 0, 0};
}

ItemKey AssignmentKey(const CServiceActivity &activity)
{
    return ItemKey{activity.orno.View(), activity.acln, activity.asln};
}

// Merges the loaded elements into the chart list, which is kept in ascending planned
// start. An element of the chart list with the key of a loaded one is an older copy of
// the same item - perhaps at another start - and gives way to the loaded one. One walk
// over the chart list removes those copies and places the loaded elements (taken by
// start; the loader orders assignment lines by their activity's start) after every chart
// element that does not start later. Answers the number of loaded elements whose item
// was not on the chart before. With Take, the loaded elements move into the chart list
// instead of being copied (the loaded list is left empty).
template<bool Take, typename List, typename KeyOf>
int MergeElementsByStart(List &chart, std::conditional_t<Take, List &, const List &> loaded, KeyOf keyOf)
{
    using Element = typename std::decay_t<decltype(loaded.GetHead())>;
    struct Loaded
    {
        POSITION position;
        std::int64_t start;
    };
    std::vector<Loaded> ordered;
    ordered.reserve(static_cast<std::size_t>(loaded.GetCount()));
    // The keys view the loaded elements' order numbers, which stay where they are when the
    // elements move.
    std::unordered_set<ItemKey, ItemKeyHash> loadedKeys;
    OrderNumberFilter filter;
    for (POSITION pos = loaded.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const Element &element = loaded.GetNext(pos);
        ordered.push_back(Loaded{current, element.pstm.GetLinearSeconds()});
        loadedKeys.insert(keyOf(element));
        filter.Add(element.orno.View());
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Loaded &a, const Loaded &b) { return a.start < b.start; });
    const auto place = [&](POSITION before, POSITION element) {
        if constexpr (Take)
            chart.MoveBefore(before, loaded, element);
        else if (before)
            chart.InsertBefore(before, loaded.GetAt(element));
        else
            chart.AddTail(loaded.GetAt(element));
    };

    std::size_t next = 0;
    std::unordered_set<ItemKey, ItemKeyHash> replaced;
    for (POSITION pos = chart.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const Element &element = chart.GetNext(pos);
        if (filter.MayHold(element.orno.View())) {
            const auto found = loadedKeys.find(keyOf(element));
            if (found != loadedKeys.end()) {
                replaced.insert(*found);
                chart.RemoveAt(current);
                continue;
            }
        }
        // Once every loaded element is placed, the rest of the walk only removes copies.
        if (next == ordered.size())
            continue;
        const std::int64_t start = element.pstm.GetLinearSeconds();
        for (; next < ordered.size() && ordered[next].start < start; ++next)
            place(current, ordered[next].position);
    }
    for (; next < ordered.size(); ++next)
        place(nullptr, ordered[next].position);
    return static_cast<int>(ordered.size() - replaced.size());
}

template<typename List, typename KeyOf>
int MergeByStart(List &chart, const List &loaded, KeyOf keyOf)
{
    return MergeElementsByStart<false, List>(chart, loaded, keyOf);
}

// An item key that owns its order number, for keys kept beyond the loaded list.
struct OwnedItemKey
{
    std::string orno;
    int acln = 0;
    int asln = 0;

    explicit OwnedItemKey(const ItemKey &key) : orno(key.orno), acln(key.acln), asln(key.asln) {}
    bool operator==(const OwnedItemKey &other) const
    {
        return acln == other.acln && asln == other.asln && orno == other.orno;
    }
};

struct OwnedItemKeyHash
{
    std::size_t operator()(const OwnedItemKey &key) const noexcept
    {
        return ItemKeyHash()(ItemKey{key.orno, key.acln, key.asln});
    }
};

// The loaded lists of one chart list while a merge batch is open, in the order loaded.
template<typename List>
class PendingLists
{
public:
    // Keeps a loaded list. With countNew, answers the number of its elements whose item
    // was not on the chart list or in an earlier loaded list (what MergeByStart would
    // answer for it at this point).
    template<typename KeyOf>
    int Collect(const List &chart, const List &loaded, KeyOf keyOf, bool countNew)
    {
        int added = 0;
        if (countNew) {
            if (!m_presentBuilt) {
                for (POSITION pos = chart.GetHeadPosition(); pos;)
                    m_present.insert(OwnedItemKey(keyOf(chart.GetNext(pos))));
                m_presentBuilt = true;
            }
            std::unordered_set<ItemKey, ItemKeyHash> replaced;
            for (POSITION pos = loaded.GetHeadPosition(); pos;) {
                const ItemKey key = keyOf(loaded.GetNext(pos));
                if (m_present.count(OwnedItemKey(key)) != 0)
                    replaced.insert(key);
            }
            added = static_cast<int>(loaded.GetCount()) - static_cast<int>(replaced.size());
        }
        const int list = m_lists++;
        for (POSITION pos = loaded.GetHeadPosition(); pos;) {
            const auto &element = loaded.GetNext(pos);
            OwnedItemKey key(keyOf(element));
            const auto [entry, fresh] = m_lastList.try_emplace(key, list);
            if (!fresh) {
                m_repeated = true;
                entry->second = list;
            }
            if (countNew)
                m_present.insert(std::move(key));
            m_elements.AddTail(element);
            m_listOf.push_back(list);
        }
        return added;
    }

    // Merges what was kept: an item loaded in several lists counts with its last list
    // only, as the later merge one by one would have replaced the earlier one.
    template<typename KeyOf>
    void MergeInto(List &chart, KeyOf keyOf)
    {
        if (m_elements.IsEmpty())
            return;
        // What was kept is not needed afterwards: it moves into the chart list.
        if (!m_repeated) {
            MergeElementsByStart<true, List>(chart, m_elements, keyOf);
            return;
        }
        List latest;
        std::size_t index = 0;
        for (POSITION pos = m_elements.GetHeadPosition(); pos; ++index) {
            const POSITION current = pos;
            const auto &element = m_elements.GetNext(pos);
            if (m_lastList[OwnedItemKey(keyOf(element))] == m_listOf[index])
                latest.MoveBefore(nullptr, m_elements, current);
        }
        MergeElementsByStart<true, List>(chart, latest, keyOf);
    }

private:
    List m_elements;
    std::vector<int> m_listOf;
    std::unordered_map<OwnedItemKey, int, OwnedItemKeyHash> m_lastList;
    std::unordered_set<OwnedItemKey, OwnedItemKeyHash> m_present;
    bool m_presentBuilt = false;
    bool m_repeated = false; // an item was loaded more than once
    int m_lists = 0;
};

} // namespace

struct CPlandoraDoc::PendingChartMerge
{
    PendingLists<CServiceOrderList> orders;
    PendingLists<CServiceActivityList> activities;
    BatchedKeyAnswers::RowAnswers<CServiceOrder> prefetchedOrders;
    BatchedKeyAnswers::RowAnswers<CServiceActivity> prefetchedAssignments;
};

namespace {

// Fills rowList with the engineer's prefetched items and forgets them; false when the
// engineer was not answered (the caller reads them itself).
template<typename Item, typename List>
bool TakePrefetched(BatchedKeyAnswers::RowAnswers<Item> &prefetched, const CString &engineer, List &rowList)
{
    const auto found = prefetched.find(engineer.Str());
    if (found == prefetched.end())
        return false;
    for (Item &item : found->second)
        rowList.AddTail(std::move(item));
    prefetched.erase(found);
    return true;
}

} // namespace

// A failed read leaves the engineers it did not answer to their own reads.
void CPlandoraDoc::PrefetchEngineerOrders(const std::vector<CString> &engineers)
{
    if (!m_pendingChartMerge)
        return;
    m_pendingChartMerge->prefetchedOrders.clear();
    m_dataAccess.LoadAssignedServiceOrdersOfEngineers(engineers, m_settings, WindowFrom(), WindowTo(),
                                                      &m_pendingChartMerge->prefetchedOrders);
}

void CPlandoraDoc::PrefetchEngineerAssignments(const std::vector<CString> &engineers)
{
    if (!m_pendingChartMerge)
        return;
    m_pendingChartMerge->prefetchedAssignments.clear();
    m_dataAccess.LoadAssignedServiceActivitiesOfEngineers(engineers, m_settings, WindowFrom(), WindowTo(),
                                                          &m_pendingChartMerge->prefetchedAssignments);
}

CPlandoraDoc::ChartMergeBatch::ChartMergeBatch(CPlandoraDoc &doc) : m_doc(doc)
{
    if (m_doc.m_pendingChartMerge)
        return;
    m_doc.m_pendingChartMerge = std::make_shared<PendingChartMerge>();
    m_outermost = true;
}

CPlandoraDoc::ChartMergeBatch::~ChartMergeBatch()
{
    if (!m_outermost)
        return;
    const std::shared_ptr<PendingChartMerge> pending = std::move(m_doc.m_pendingChartMerge);
    m_doc.m_pendingChartMerge.reset();
    pending->orders.MergeInto(m_doc.m_chartOrders, OrderKey);
    pending->activities.MergeInto(m_doc.m_chartActivities, AssignmentKey);
}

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
    if (!m_pendingChartMerge || !TakePrefetched(m_pendingChartMerge->prefetchedOrders, engineer.emno, *rowList))
        m_dataAccess.LoadAssignedServiceOrders(engineer, m_settings, rowList, WindowFrom(), WindowTo());
    if (m_pendingChartMerge)
        return m_pendingChartMerge->orders.Collect(m_chartOrders, *rowList, OrderKey, true);
    return MergeByStart(m_chartOrders, *rowList, OrderKey);
}

int CPlandoraDoc::LoadEngineerAssignments(CServiceEmployee engineer, CServiceActivityList *rowList)
{
    rowList->RemoveAll();
    if (!m_pendingChartMerge || !TakePrefetched(m_pendingChartMerge->prefetchedAssignments, engineer.emno, *rowList))
        m_dataAccess.LoadAssignedServiceActivities(engineer, m_settings, rowList, WindowFrom(), WindowTo());
    if (m_pendingChartMerge)
        m_pendingChartMerge->activities.Collect(m_chartActivities, *rowList, AssignmentKey, false);
    else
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
