#include "platform/ado/CAdoConnection.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// One row of tsmdm140 plus a timestamp and a flag, bound the way the loaders bind.
class EngineerRow : public CADORecordBinding
{
public:
    explicit EngineerRow(int extraOrdinal = 0)
    {
        BindText(1, emno, 6, emnoStatus);
        BindText(2, name, 5, nameStatus);
        BindDouble(3, rate, rateStatus);
        BindText(4, calendar, 9, calendarStatus);
        BindDate(5, start, startStatus);
        BindFlag(6, flag, flagStatus);
        BindInt(7, level, levelStatus);
        if (extraOrdinal > 0)
            BindText(extraOrdinal, extra, 10, extraStatus);
    }

    CString emno, name, calendar, extra;
    double rate = -1;
    COleDateTime start;
    unsigned char flag = 7;
    int level = -1;
    BindStatus emnoStatus{}, nameStatus{}, rateStatus{}, calendarStatus{}, startStatus{}, flagStatus{}, levelStatus{},
        extraStatus{};
};

class CAdoRecordsetBindingTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_db = TestDatabase::Create(GetParam());
        ASSERT_NE(m_db, nullptr);
        m_db->Execute("INSERT INTO tsmdm140 (emno, dsca, rate, ccal) VALUES (N'E1', N'J\xC3\xB6rg', 61.5, NULL)");
        m_db->Execute("INSERT INTO tsmdm140 (emno, dsca, rate, ccal) VALUES (N'E2', N'M\xC3\xBCllerson', NULL, N'CAL1')");
        m_db->Execute("INSERT INTO tcccp030 (ccal, ract, ustm, uftm) VALUES (N'CAL1', N'WORK', {ts '2024-03-04 08:00:00'}, "
                      "{ts '2024-03-04 17:00:00'})");
        m_db->Execute("INSERT INTO tssoc200 (orno, blyn) VALUES (N'SO1', 1)");
        m_db->Execute("INSERT INTO tsmdm135 (emno, skll, levl) VALUES (N'E1', N'S1', 4)");
        m_connection = m_db->Connect();
    }

    CAdoRecordsetPtr Query()
    {
        return m_connection->Execute(
            "SELECT tsmdm140.emno, tsmdm140.dsca, tsmdm140.rate, tsmdm140.ccal, tcccp030.ustm, tssoc200.blyn, tsmdm135.levl "
            "FROM tsmdm140 LEFT OUTER JOIN tcccp030 ON tcccp030.ccal = tsmdm140.ccal "
            "LEFT OUTER JOIN tsmdm135 ON tsmdm135.emno = tsmdm140.emno, tssoc200 ORDER BY tsmdm140.emno");
    }

    std::unique_ptr<TestDatabase> m_db;
    CAdoConnectionPtr m_connection;
};

TEST_P(CAdoRecordsetBindingTest, FillsValuesStatusesAndTruncation)
{
    EngineerRow row;
    CAdoRecordsetPtr rs = Query();
    rs->Bind(row);

    EXPECT_EQ(row.emno, "E1");
    EXPECT_EQ(row.name, "J\xC3\xB6rg"); // four characters fit in five
    EXPECT_EQ(row.nameStatus, BindStatus::Ok);
    EXPECT_DOUBLE_EQ(row.rate, 61.5);
    EXPECT_EQ(row.calendarStatus, BindStatus::Null);
    EXPECT_EQ(row.startStatus, BindStatus::Null);
    EXPECT_EQ(row.flag, 0xFF);
    EXPECT_EQ(row.level, 4);

    rs->MoveNext(); // the binding follows the recordset
    EXPECT_EQ(row.emno, "E2");
    EXPECT_EQ(row.nameStatus, BindStatus::Truncated); // nine characters do not fit in five
    EXPECT_EQ(row.name, "M\xC3\xBCll" "e");
    EXPECT_EQ(row.rateStatus, BindStatus::Null);
    EXPECT_EQ(row.calendar, "CAL1");
    EXPECT_EQ(row.startStatus, BindStatus::Ok);
    EXPECT_EQ(row.start.Format("%Y-%m-%d %H:%M:%S"), "2024-03-04 08:00:00");
    EXPECT_EQ(row.levelStatus, BindStatus::Null);
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
}

TEST_P(CAdoRecordsetBindingTest, OrdinalBeyondTheColumnsRaises)
{
    EngineerRow row(8);
    CAdoRecordsetPtr rs = Query();
    EXPECT_THROW(rs->Bind(row), CAdoException);
    EXPECT_THROW(rs->Fill(row), CAdoException);
}

INSTANTIATE_TEST_SUITE_P(Engines, CAdoRecordsetBindingTest, testing::ValuesIn(TestEngines()), TestEngineName());

TEST(CAdoCommandTimeoutTest, LongStatementIsCancelled)
{
    auto db = TestDatabase::Create("postgresql");
    ASSERT_NE(db, nullptr);
    CAdoConnectionPtr connection = db->Connect();
    EXPECT_EQ(connection->GetCommandTimeout(), 30);
    connection->PutCommandTimeout(1);
    EXPECT_THROW(connection->Execute("SELECT pg_sleep(5)"), CAdoException);
    connection->PutCommandTimeout(30);
    EXPECT_EQ(connection->Execute("SELECT 7")->GetInt(0), 7);
}

} // namespace
