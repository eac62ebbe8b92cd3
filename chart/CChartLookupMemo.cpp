#include "chart/CChartLookupMemo.h"

#include "db/planning/CDataAccess.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"

namespace {

std::string Key(std::initializer_list<std::string> parts)
{
    std::string key;
    for (const std::string &part : parts) {
        key += part;
        key += '\x01';
    }
    return key;
}

} // namespace

void CChartLookupMemo::Begin()
{
    m_active = true;
    m_reads = 0;
}

void CChartLookupMemo::End()
{
    m_active = false;
    m_configurations.clear();
    m_objects.clear();
    m_activityEngineers.clear();
    m_orderEngineers.clear();
    m_orderFlags.clear();
}

template<typename Read>
CString CChartLookupMemo::Cached(std::unordered_map<std::string, CString> &cache, const std::string &key, Read read)
{
    if (m_active) {
        const auto found = cache.find(key);
        if (found != cache.end())
            return found->second;
    }
    CString value;
    ++m_reads;
    if (!read(value))
        value.Empty(); // the data layer has logged the failure; the label stays empty
    if (m_active)
        cache.emplace(key, value);
    return value;
}

CString CChartLookupMemo::ConfigurationDesc(CDataAccess &access, const CString &configuration)
{
    return Cached(m_configurations, configuration.Str(),
                  [&](CString &value) { return access.GetConfigurationDesc(configuration, &value) != 0; });
}

CString CChartLookupMemo::ObjectDesc(CDataAccess &access, const CServiceActivity &activity)
{
    const std::string key = Key({activity.ccfg.Str(), activity.crob.Str(), std::to_string(activity.oseq)});
    return Cached(m_objects, key, [&](CString &value) { return access.GetObjectDesc(activity, &value) != 0; });
}

CString CChartLookupMemo::ActivityEngineer(CDataAccess &access, const CServiceActivity &activity)
{
    const std::string key = Key({activity.orno.Str(), std::to_string(activity.acln), std::to_string(activity.asln)});
    return Cached(m_activityEngineers, key,
                  [&](CString &value) { return access.GetActivitySpecificEngineer(activity, &value) != 0; });
}

CString CChartLookupMemo::OrderEngineer(CDataAccess &access, const CServiceActivity &activity)
{
    return Cached(m_orderEngineers, activity.orno.Str(),
                  [&](CString &value) { return access.GetEngineerFromOrder(activity, &value) != 0; });
}

void CChartLookupMemo::OrderFlags(CDataAccess &access, const CString &orderNumber, unsigned char &blocked,
                                  unsigned char &emergency)
{
    if (m_active) {
        const auto found = m_orderFlags.find(orderNumber.Str());
        if (found != m_orderFlags.end()) {
            if (found->second.ok) {
                blocked = found->second.blocked;
                emergency = found->second.emergency;
            }
            return;
        }
    }
    CServiceOrder order;
    order.orno = orderNumber;
    ++m_reads;
    Flags flags;
    flags.ok = access.GetOrder(order) != 0;
    flags.blocked = order.blyn;
    flags.emergency = order.emer;
    if (flags.ok) {
        blocked = flags.blocked;
        emergency = flags.emergency;
    }
    if (m_active)
        m_orderFlags.emplace(orderNumber.Str(), flags);
}

namespace {

// The keys a prefetch still has to read: not blank and not kept yet.
template<typename Cache>
std::vector<CString> Missing(const Cache &cache, const std::vector<CString> &keys)
{
    std::vector<CString> missing;
    for (const CString &key : keys) {
        if (cache.find(key.Str()) == cache.end())
            missing.push_back(key);
    }
    return missing;
}

} // namespace

void CChartLookupMemo::PrefetchConfigurationDescs(CDataAccess &access, const std::vector<CString> &configurations)
{
    if (!m_active || !access.BatchesKeyLookups())
        return;
    const std::vector<CString> missing = Missing(m_configurations, configurations);
    if (missing.empty())
        return;
    BatchedKeyAnswers::Answers<CString> answers;
    ++m_reads;
    access.GetConfigurationDescs(missing, &answers);
    for (const auto &[key, description] : answers)
        m_configurations.emplace(key, description ? *description : CString());
}

void CChartLookupMemo::PrefetchOrderFlags(CDataAccess &access, const std::vector<CString> &orderNumbers)
{
    if (!m_active || !access.BatchesKeyLookups())
        return;
    const std::vector<CString> missing = Missing(m_orderFlags, orderNumbers);
    if (missing.empty())
        return;
    BatchedKeyAnswers::Answers<CServiceOrder> answers;
    ++m_reads;
    access.GetOrders(missing, &answers);
    for (const auto &[key, order] : answers) {
        Flags flags;
        flags.ok = order.has_value();
        if (order) {
            flags.blocked = order->blyn;
            flags.emergency = order->emer;
        }
        m_orderFlags.emplace(key, flags);
    }
}
