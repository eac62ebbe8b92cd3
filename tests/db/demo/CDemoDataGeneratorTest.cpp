#include "db/demo/CDemoDataGenerator.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class CDemoDataGeneratorTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_db = TestDatabase::Create(GetParam());
        ASSERT_NE(m_db, nullptr);
        m_connection = m_db->Connect();
        CDemoDataGenerator generator(DemoSize::Demo(), 7, 2024, 3, 4);
        m_counts = generator.Generate(*m_connection);
    }

    int Count(const std::string &sql) { return m_connection->Execute(sql.c_str())->GetInt(0); }

    std::unique_ptr<TestDatabase> m_db;
    CAdoConnectionPtr m_connection;
    DemoCounts m_counts;
};

TEST_P(CDemoDataGeneratorTest, WritesTheDemoSizes)
{
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm140"), 40);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200"), 400);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc210"), 1200);
    EXPECT_EQ(m_counts.Of("tssoc210"), 1200);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tslmt001, tslmt002, tslmt003 WHERE tslmt001.seco = N'DEMO' "
                    "AND tslmt002.seco = N'DEMO' AND tslmt003.seco = N'DEMO'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Filters, FilterConditions WHERE Filters.cflt = FilterConditions.cflt"), 2);
}

// The large company's shape for other numbers of engineers: everything in proportion.
TEST(DemoSizeTest, LargeWithEngineersKeepsTheProportions)
{
    const struct {
        int engineers, centers, configurations, orders, activities, planned;
    } cases[] = {{700, 14, 900, 4000, 12000, 1500}, {1400, 28, 1800, 8000, 24000, 3000},
                 {2100, 42, 2700, 12000, 36000, 4500}, {1, 1, 1, 6, 17, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.engineers);
        const DemoSize size = DemoSize::LargeWithEngineers(c.engineers);
        EXPECT_EQ(c.engineers, size.engineers);
        EXPECT_EQ(c.centers, size.centers);
        EXPECT_EQ(c.configurations, size.configurations);
        EXPECT_EQ(c.orders, size.orders);
        EXPECT_EQ(c.activities, size.activities);
        EXPECT_EQ(c.planned, size.plannedActivities);
    }
}

TEST_P(CDemoDataGeneratorTest, CoversEveryStatusAndAssignmentState)
{
    for (int status : {5, 10, 15, 20, 23, 25, 35}) {
        EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc200 WHERE osta = " + std::to_string(status)), 0) << status;
        EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc210 WHERE asta = " + std::to_string(status)), 0) << status;
    }
    for (const char *column : {"dltm", "actm", "rjtm", "jctm", "astm"})
        EXPECT_GT(Count(std::string("SELECT COUNT(*) FROM tssoc206 WHERE ") + column + " IS NOT NULL"), 0) << column;
    EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc200 WHERE pstm IS NULL"), 0);
    EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc200 WHERE ityn = 1"), 0);
    for (int status : {5, 10, 15})
        EXPECT_GT(Count("SELECT COUNT(*) FROM tsspc200 WHERE stat = " + std::to_string(status)), 0) << status;
    // Calendars reach around the given day.
    EXPECT_GT(Count("SELECT COUNT(*) FROM tcccp030 WHERE ract = N'WORK' AND ustm >= {d '2024-03-04'} "
                    "AND ustm < {d '2024-03-05'}"), 20);
}

// The demo settings colour every priority time scale and every service type, so the colour
// procedures Priority and Service Type change the bars and the queue's swatches on the demo.
TEST_P(CDemoDataGeneratorTest, TheSettingsColourEveryPriorityScaleAndServiceType)
{
    auto text = [&](const std::string &sql) { return m_connection->Execute(sql.c_str())->GetText(0).Str(); };
    const std::string priorities = text("SELECT cpts FROM tslmt003 WHERE seco = N'DEMO'");
    const std::string serviceTypes = text("SELECT csrp FROM tslmt003 WHERE seco = N'DEMO'");
    ASSERT_FALSE(priorities.empty());
    EXPECT_EQ('\x01', priorities.back()) << "the map ends with its closing byte";
    CAdoRecordsetPtr scales = m_connection->Execute("SELECT sltt FROM tsclm024");
    int scaleCount = 0;
    for (; !scales->IsEOF(); scales->MoveNext(), ++scaleCount) {
        char key[32];
        std::snprintf(key, sizeof(key), "%.2f", static_cast<double>(static_cast<float>(scales->GetDouble(0))));
        EXPECT_NE(std::string::npos, priorities.find(std::string("\x01") + key + "\x02")) << key;
    }
    EXPECT_EQ(5, scaleCount);
    CAdoRecordsetPtr types = m_connection->Execute("SELECT cstp FROM tsmdm030");
    int typeCount = 0;
    for (; !types->IsEOF(); types->MoveNext(), ++typeCount) {
        const std::string code = types->GetText(0).Str();
        EXPECT_NE(std::string::npos, serviceTypes.find("\x01" + code + "\x02")) << code;
    }
    EXPECT_EQ(5, typeCount);
}

// The demo's custom timescale shows a working span: a day of twelve two-hour columns
// (days over hours), not a single column.
TEST_P(CDemoDataGeneratorTest, TheCustomTimescaleShowsADay)
{
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tslmt002 WHERE seco = N'DEMO' AND cvma = 4 AND cvmi = 5 AND cvmt = 12 "
                    "AND cvmc = 2"),
              1);
}

TEST_P(CDemoDataGeneratorTest, RowsReferToExistingRows)
{
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc210 WHERE NOT EXISTS (SELECT orno FROM tssoc200 WHERE tssoc200.orno = tssoc210.orno)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE NOT EXISTS (SELECT orno FROM tssoc210 WHERE "
                    "tssoc210.orno = tssoc206.orno AND tssoc210.acln = tssoc206.acln)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE NOT EXISTS (SELECT emno FROM tsmdm140 WHERE tsmdm140.emno = tssoc206.emno)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc210 WHERE NOT EXISTS (SELECT ccfg FROM tscfg200 WHERE "
                    "tscfg200.ccfg = tssoc210.ccfg AND tscfg200.crob = tssoc210.crob AND tscfg200.oseq = tssoc210.oseq)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200 WHERE NOT EXISTS (SELECT cadr FROM tccom130 WHERE tccom130.cadr = tssoc200.lcad)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm140 WHERE NOT EXISTS (SELECT cwoc FROM tsmdm100 WHERE tsmdm100.cwoc = tsmdm140.cwoc)"), 0);
}

// Durations are in the ERP's duration unit, hours (what its parameter data names and what
// the ERP computes a finish from): a planned activity lasts its duration, and a service
// activity's planned time is its duration, to the second.
TEST_P(CDemoDataGeneratorTest, DurationsAreInHours)
{
    const struct
    {
        const char *sql;
        const char *what;
    } tables[] = {
        {"SELECT acdu, pstm, pftm FROM tssoc210 WHERE pstm IS NOT NULL ORDER BY orno, acln", "activity"},
        {"SELECT adur, psct, pfct FROM tsspc200 ORDER BY ccfg, crac, aseq", "planned activity"},
    };
    for (const auto &table : tables) {
        CAdoRecordsetPtr rows = m_connection->Execute(table.sql);
        int checked = 0;
        for (; !rows->IsEOF() && checked < 50; rows->MoveNext(), ++checked) {
            const COleDateTimeSpan planned = rows->GetDate(2) - rows->GetDate(1);
            EXPECT_NEAR(rows->GetDouble(0), planned.GetTotalHours(), 1.0 / 3600) << table.what << " " << checked;
        }
        EXPECT_EQ(checked, 50) << table.what;
    }
}

// The work lasts quarter hours, odd minutes and odd seconds as well as whole and half hours,
// so that a change that loses time to a coarser step (a minute, six minutes, a quarter hour,
// two decimals of an hour) shows on the demo; every duration is whole seconds.
TEST_P(CDemoDataGeneratorTest, TheWorkLastsQuarterHoursOddMinutesAndOddSeconds)
{
    const struct
    {
        const char *sql;
        const char *what;
    } tables[] = {
        {"SELECT acdu FROM tssoc210", "activity"},
        {"SELECT ordu FROM tssoc200", "order"},
        {"SELECT adur FROM tsspc200", "planned activity"},
    };
    for (const auto &table : tables) {
        SCOPED_TRACE(table.what);
        int offTheMinute = 0, offTheHalfHour = 0, offSixMinutes = 0, offHundredths = 0, rows = 0;
        for (CAdoRecordsetPtr durations = m_connection->Execute(table.sql); !durations->IsEOF(); durations->MoveNext()) {
            const double hours = durations->GetDouble(0);
            // Six decimals of an hour keep the second: 1.8 ms at most off it.
            EXPECT_NEAR(hours * 3600.0, std::round(hours * 3600.0), 0.002) << hours << " h is not whole seconds";
            const long seconds = std::lround(hours * 3600.0);
            offTheMinute += seconds % 60 != 0 ? 1 : 0;
            offTheHalfHour += seconds % 1800 != 0 ? 1 : 0;
            offSixMinutes += seconds % 360 != 0 ? 1 : 0;
            offHundredths += std::abs(hours * 100.0 - std::round(hours * 100.0)) > 1e-4 ? 1 : 0;
            ++rows;
        }
        EXPECT_GT(rows, 0);
        EXPECT_GT(offTheMinute, rows / 8) << "too few durations off the whole minute";
        EXPECT_GT(offTheHalfHour, rows / 4) << "too few durations off the half hour";
        EXPECT_GT(offSixMinutes, rows / 4) << "too few durations that six minutes do not divide";
        EXPECT_GT(offHundredths, rows / 8) << "too few durations that two decimals of an hour do not keep";
    }
}

TEST_P(CDemoDataGeneratorTest, SameSeedAndDayGiveTheSameRows)
{
    auto other = TestDatabase::Create(GetParam());
    ASSERT_NE(other, nullptr);
    CAdoConnectionPtr connection = other->Connect();
    CDemoDataGenerator(DemoSize::Demo(), 7, 2024, 3, 4).Generate(*connection);
    const char *sql = "SELECT orno, osta, emno, pstm, stna FROM tssoc200 ORDER BY orno";
    CAdoRecordsetPtr a = m_connection->Execute(sql), b = connection->Execute(sql);
    ASSERT_EQ(a->GetRecordCount(), b->GetRecordCount());
    for (; !a->IsEOF(); a->MoveNext(), b->MoveNext()) {
        for (int i = 0; i < a->GetFieldCount(); ++i)
            ASSERT_EQ(a->IsNull(i) ? "NULL" : a->GetText(i), b->IsNull(i) ? "NULL" : b->GetText(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CDemoDataGeneratorTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
