#include "PlanningTestSupport.h"

#include "db/demo/CDemoDataGenerator.h"
#include "db/planning/AuditTime.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"
#include "model/ViewMode.h"

#include <random>
#include <utility>
#include <string>
#include <vector>

// The batched and keyed reads on the demo company: each answers exactly what the single
// reads (the engineer rows) or the joined statement (Get Latest Data) answer there.

namespace {

// 2024-03-04 12:00:00 UTC, the demo's day.
constexpr std::int64_t DemoNoon = 1709553600;

class DemoReadsTest : public AccessEngineTest<PlanningProbe>
{
protected:
    void FillDatabase(TestDatabase &database) override
    {
        CAdoConnectionPtr connection = database.Connect();
        CDemoDataGenerator(DemoSize::Demo(), 7, 2024, 3, 4).Generate(*connection);
    }

    void LoggedIn() override
    {
        m_access.SetViewState(&m_view);
        m_access.SetClock([] { return DemoNoon + 60; });
        ASSERT_EQ(1, m_access.LoadSettingCodeDetails("DEMO", &m_settings));
        m_settings.pbst = Day(2024, 2, 19);
        m_settings.pbet = Day(2024, 4, 14);
        CAdoConnectionPtr connection = m_database->Connect();
        for (CAdoRecordsetPtr rows = connection->Execute("SELECT emno FROM tsmdm140 ORDER BY emno"); !rows->IsEOF();
             rows->MoveNext())
            m_engineers.push_back(rows->GetText(0));
        ASSERT_GT(m_engineers.size(), 10u);
    }

    // The engineer IN text of the first count engineers.
    CString EngineerList(std::size_t count) const
    {
        CString list;
        for (std::size_t i = 0; i < count && i < m_engineers.size(); ++i)
            list += (i ? ",'" : "'") + m_engineers[i] + "'";
        return list;
    }

    FakeViewState m_view;
    CUserSettings m_settings;
    std::vector<CString> m_engineers;
};

TEST_P(DemoReadsTest, EngineerOrdersInOneReadAsEngineerByEngineer)
{
    const COleDateTime windows[][2] = {{Day(2024, 2, 19), Day(2024, 4, 14)}, {Day(2024, 3, 4), Day(2024, 3, 4)}};
    for (const auto &window : windows) {
        SCOPED_TRACE(window[0].Format("%Y-%m-%d").Str());
        BatchedKeyAnswers::RowAnswers<CServiceOrder> answers;
        ASSERT_EQ(1, m_access.LoadAssignedServiceOrdersOfEngineers(m_engineers, m_settings, window[0], window[1],
                                                                   &answers));
        ASSERT_EQ(m_engineers.size(), answers.size());
        std::size_t orders = 0;
        for (const CString &code : m_engineers) {
            SCOPED_TRACE(code.Str());
            CServiceEmployee engineer;
            engineer.emno = code;
            CServiceOrderList single;
            ASSERT_EQ(1, m_access.LoadAssignedServiceOrders(engineer, m_settings, &single, window[0], window[1]));
            std::multiset<std::string> batchedRows;
            for (const CServiceOrder &order : answers[code.Str()])
                batchedRows.insert(OrderRowText(order));
            EXPECT_EQ(OrderRowTexts(single), batchedRows);
            orders += batchedRows.size();
        }
        EXPECT_GT(orders, 0u);
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(DemoReadsTest, LatestActivitiesKeyedAsJoined)
{
    // Audit rows of a fifth of the activities and of their lines: inserted, updated and
    // deleted, before and after the last load.
    std::mt19937 random(11);
    const char *actions[] = {"U", "I", "D"};
    const std::int64_t times[] = {DemoNoon - 3600, DemoNoon, DemoNoon + 30};
    std::vector<std::string> audits;
    {
        CAdoConnectionPtr connection = m_database->Connect();
        for (CAdoRecordsetPtr rows = connection->Execute("SELECT orno, acln FROM tssoc210"); !rows->IsEOF();
             rows->MoveNext()) {
            if (random() % 5 != 0)
                continue;
            const std::string key = "'" + rows->GetText(0).Str() + "', " + rows->GetText(1).Str();
            audits.push_back("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES (" + key + ", '"
                             + AuditTime::FormatUtc(times[random() % 3]).Str() + "', '" + actions[random() % 3] + "')");
        }
        for (CAdoRecordsetPtr rows = connection->Execute("SELECT orno, asln, acln FROM tssoc206"); !rows->IsEOF();
             rows->MoveNext()) {
            if (random() % 5 != 0)
                continue;
            const std::string key =
                "'" + rows->GetText(0).Str() + "', " + rows->GetText(1).Str() + ", " + rows->GetText(2).Str();
            audits.push_back("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) VALUES (" + key + ", '"
                             + AuditTime::FormatUtc(times[random() % 3]).Str() + "', '" + actions[random() % 3] + "')");
        }
    }
    for (const std::string &sql : audits)
        Exec(sql);
    const COleDateTime since = AuditTime::UtcToLocal(DemoNoon);
    CChangeKeyList listed;
    ASSERT_EQ(1, m_access.GetActivityAuditList(&listed, since));
    ASSERT_GT(listed.GetCount(), 50);

    const struct {
        const char *name;
        std::size_t engineers;
        bool keys;
    } cases[] = {
        {"every engineer, listed keys", m_engineers.size(), true},
        {"a third of the engineers, listed keys", m_engineers.size() / 3, true},
        {"a third of the engineers", m_engineers.size() / 3, false},
        {"no engineer", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CChangeKeyList keys = c.keys ? listed : CChangeKeyList();
        const CString engineers = EngineerList(c.engineers);
        const CServiceActivityList joined =
            m_access.ReadJoinedActivities(m_access.GetLatestActivitiesSql(keys, m_settings, since, engineers));
        CServiceActivityList keyed;
        ASSERT_EQ(1, m_access.GetLatestActivities(&keyed, keys, m_settings, since, engineers));
        EXPECT_GT(keyed.GetCount(), 0);
        EXPECT_EQ(LineTexts(Lines(joined)), LineTexts(Lines(keyed)));
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(DemoReadsTest, LatestOrdersKeyedAsJoined)
{
    std::mt19937 random(5);
    const char *actions[] = {"U", "I", "D"};
    const std::int64_t times[] = {DemoNoon - 3600, DemoNoon, DemoNoon + 30};
    std::vector<std::string> audits;
    CAdoConnectionPtr connection = m_database->Connect();
    for (CAdoRecordsetPtr rows = connection->Execute("SELECT orno FROM tssoc200"); !rows->IsEOF(); rows->MoveNext()) {
        if (random() % 4 == 0)
            audits.push_back("INSERT INTO tssoc200_audit (orno, time, action) VALUES ('" + rows->GetText(0).Str() + "', '"
                             + AuditTime::FormatUtc(times[random() % 3]).Str() + "', '" + actions[random() % 3] + "')");
    }
    for (const std::string &sql : audits)
        Exec(sql);
    const COleDateTime since = AuditTime::UtcToLocal(DemoNoon);
    for (const auto &[viewMode, engineers] : {std::pair{ViewMode::OrdersByEngineer, m_engineers.size()},
                                              std::pair{ViewMode::OrdersByEngineer, m_engineers.size() / 3},
                                              std::pair{ViewMode::OrdersByEngineer, std::size_t{0}},
                                              std::pair{ViewMode::OrdersByConfiguration, std::size_t{0}}}) {
        SCOPED_TRACE(std::to_string(engineers) + " engineers");
        m_view.viewMode = viewMode;
        const CString list = EngineerList(engineers);
        const CServiceOrderList joined =
            m_access.ReadJoinedOrders(m_access.GetLatestOrdersSql(m_settings, since, list));
        CServiceOrderList keyed;
        ASSERT_EQ(1, m_access.GetLatestOrders(&keyed, CChangeKeyList(), m_settings, since, list));
        EXPECT_GT(keyed.GetCount(), 0);
        EXPECT_EQ(OrderRowTexts(joined), OrderRowTexts(keyed));
    }
    EXPECT_EQ("", ReadErrorLog());
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoReadsTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
