#include "QueueWorld.h"

#include "LargeDemoDatabase.h"

#include <stdexcept>

namespace {

// Priority colours from urgent to relaxed (0x00BBGGRR).
const int kPriorityColours[] = {0x3030E0, 0x2090F0, 0x30D0F0, 0x60C060, 0xC0A040, 0xA06060, 0x808080};

} // namespace

void OpenLargeDemoQueue(CPlandoraDoc &document, const char *folderName, bool allActivities)
{
    const char *const dsn = "queue_large_sqlite";
    PrepareLargeDemoDatabase(dsn, folderName);
    CDataAccess &access = document.m_dataAccess;
    if (access.OpenCommunication(CUserSettings(), "", "", dsn, "", "1") != 1)
        throw std::runtime_error("cannot open the demo database");
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    document.m_settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
    document.m_settings.pbet = COleDateTime(2024, 12, 31, 0, 0, 0);
    access.LoadPriorityTimeScales(&document.m_priorityTimeScales);
    CString map;
    int index = 0;
    for (POSITION pos = document.m_priorityTimeScales.GetHeadPosition(); pos; ++index) {
        const CPriorityTimeScale &scale = document.m_priorityTimeScales.GetNext(pos);
        const int colour = kPriorityColours[static_cast<std::size_t>(index) % std::size(kPriorityColours)];
        map += "\x01" + CString::Formatted("%.2f", static_cast<double>(static_cast<float>(scale.threshold))) + "\x02"
               + CString::Formatted("%d", colour);
    }
    document.m_settings.cpts = map + "\x01";
    document.m_reloadPending = 1;
    document.LoadOrdersByEngineerData();
    CServiceOrderList orders(document.m_queueOrders);
    document.LoadActivitiesByEngineerData();
    document.m_queueOrders.Copy(orders);
    if (allActivities) {
        document.m_queueActivities.RemoveAll();
        access.LaodServiceActivities(10, document.m_settings, &document.m_queueActivities, COleDateTime(),
                                     COleDateTime());
    }
    document.m_reloadPending = 0;
}
