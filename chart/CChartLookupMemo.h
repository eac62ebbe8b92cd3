#pragma once

#include "platform/afx/CString.h"

#include <string>
#include <unordered_map>
#include <vector>

class CDataAccess;
class CServiceActivity;

// The database look-ups behind bar labels and activity symbols. Outside a bulk run each
// call reads the database; inside one (Begin to End) each distinct key is read once and
// kept until the run ends. Counts the reads it makes.
class CChartLookupMemo
{
public:
    void Begin();
    void End();
    bool IsActive() const { return m_active; }
    long GetReadCount() const { return m_reads; }

    CString ConfigurationDesc(CDataAccess &access, const CString &configuration);
    CString ObjectDesc(CDataAccess &access, const CServiceActivity &activity);
    CString ActivityEngineer(CDataAccess &access, const CServiceActivity &activity);
    CString OrderEngineer(CDataAccess &access, const CServiceActivity &activity);
    // The order's blocked and emergency flags as GetOrder reads them; a failed read
    // leaves both as the caller passed them.
    void OrderFlags(CDataAccess &access, const CString &orderNumber, unsigned char &blocked,
                    unsigned char &emergency);

    // Inside a bulk run: reads the configurations' descriptions and the orders' flags not
    // kept yet in batched statements where the data layer has them (BatchesKeyLookups), and
    // keeps every answer the batch gives, so that the run's per-bar calls find them. Keys the
    // batch leaves unanswered are read one by one as before.
    void PrefetchConfigurationDescs(CDataAccess &access, const std::vector<CString> &configurations);
    void PrefetchOrderFlags(CDataAccess &access, const std::vector<CString> &orderNumbers);

private:
    struct Flags
    {
        bool ok = false;
        unsigned char blocked = 0;
        unsigned char emergency = 0;
    };
    template<typename Read>
    CString Cached(std::unordered_map<std::string, CString> &cache, const std::string &key, Read read);

    bool m_active = false;
    long m_reads = 0;
    std::unordered_map<std::string, CString> m_configurations;
    std::unordered_map<std::string, CString> m_objects;
    std::unordered_map<std::string, CString> m_activityEngineers;
    std::unordered_map<std::string, CString> m_orderEngineers;
    std::unordered_map<std::string, Flags> m_orderFlags;
};
