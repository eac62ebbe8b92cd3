#include "platform/ado/CAdoConnection.h"
#include "platform/ado/StatementTiming.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

class CAdoConnectionTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_db = TestDatabase::Create(GetParam());
        ASSERT_NE(m_db, nullptr);
        m_connection = m_db->Connect();
    }

    long Count(const char *sql)
    {
        CAdoConnectionPtr reader = m_db->Connect();
        return reader->Execute(sql)->GetInt(0);
    }

    std::unique_ptr<TestDatabase> m_db;
    CAdoConnectionPtr m_connection;
};

TEST_P(CAdoConnectionTest, ReadsValuesByNameAndPosition)
{
    m_db->Execute("INSERT INTO tsparameters (comp, nama) VALUES (12, 'Company')");
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT * FROM tsparameters");
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->GetInt("comp"), 12);
    EXPECT_EQ(rs->GetInt("COMP"), 12);
    EXPECT_EQ(rs->GetText(0), "12");
    EXPECT_EQ(rs->GetText("nama"), "Company");
    EXPECT_EQ(rs->GetFieldCount(), 4);
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
}

// A Qt program takes its locale from the environment; numbers from the driver keep their
// full stop all the same.
TEST_P(CAdoConnectionTest, NumbersReadTheSameUnderAGermanProcessLocale)
{
    const ScopedLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is not installed";
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT 1.5, 2.0, '-0.25', '+3'");
    EXPECT_DOUBLE_EQ(rs->GetDouble(0), 1.5);
    EXPECT_EQ(rs->GetInt(1), 2);
    EXPECT_DOUBLE_EQ(rs->GetDouble(2), -0.25);
    EXPECT_EQ(rs->GetInt(3), 3);
}

TEST_P(CAdoConnectionTest, NullIsDetectedAndCannotBeReadAsText)
{
    m_db->Execute("INSERT INTO tccom130 (cadr, nama) VALUES ('A1', NULL)");
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT nama, cadr FROM tccom130");
    EXPECT_TRUE(rs->IsNull("nama"));
    EXPECT_FALSE(rs->IsNull(1));
    EXPECT_THROW(rs->GetText("nama"), CAdoException);
    EXPECT_THROW(rs->GetDate(0), CAdoException);
    CAdoRecordsetPtr wrapped = m_connection->Execute("SELECT ISNULL(nama, '') FROM tccom130");
    EXPECT_EQ(wrapped->GetText(0), "");
}

TEST_P(CAdoConnectionTest, ReadingAtEndOrBeyondTheColumnsRaises)
{
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT comp FROM tsparameters");
    EXPECT_TRUE(rs->IsEOF());
    rs->MoveFirst();
    EXPECT_THROW(rs->GetText(0), CAdoException);
    EXPECT_THROW(rs->MoveNext(), CAdoException);
    m_db->Execute("INSERT INTO tsparameters (comp) VALUES (1)");
    rs = m_connection->Execute("SELECT comp FROM tsparameters");
    EXPECT_THROW(rs->GetText(1), CAdoException);
    EXPECT_THROW(rs->GetText("nope"), CAdoException);
}

TEST_P(CAdoConnectionTest, KeepsUtf8TextWhole)
{
    const std::string name = "M\xC3\xBCller \xE2\x80\x93 \xC3\x86r\xC3\xB8 \xE6\x9D\xB1\xE4\xBA\xAC";
    m_db->Execute("INSERT INTO tccom130 (cadr, nama) VALUES ('A1', N'" + name + "')");
    CAdoRecordsetPtr rs = m_connection->Execute(("SELECT cadr FROM tccom130 WHERE nama = N'" + name + "'").c_str());
    ASSERT_FALSE(rs->IsEOF());
    rs = m_connection->Execute("SELECT nama FROM tccom130");
    EXPECT_EQ(rs->GetText(0).Str(), name);
}

TEST_P(CAdoConnectionTest, ErrorsCarrySqlStateAndDriverMessage)
{
    try {
        m_connection->Execute("SELECT * FROM no_such_table");
        FAIL() << "no exception";
    } catch (const CAdoException &error) {
        EXPECT_TRUE(std::regex_match(error.what(), std::regex("[0-9A-Z]{5}: .*no_such_table.*")))
            << error.what();
        EXPECT_EQ(error.SqlState().GetLength(), 5);
    }
}

TEST_P(CAdoConnectionTest, LongTextsArriveWhole)
{
    const std::string list(1200, 'x');
    m_db->Execute("INSERT INTO tslmt001 (seco, scse) VALUES ('S1', '" + list + "')");
    EXPECT_EQ(m_connection->Execute("SELECT scse FROM tslmt001")->GetText(0).Str(), list);
}

// Short columns are fetched into buffers of their declared width; values beside NULLs and
// long columns, and a value longer than its column declares (SQLite keeps any length), still
// arrive whole.
TEST_P(CAdoConnectionTest, ValuesArriveWholeWhateverTheirDeclaredWidth)
{
    const bool sqlite = m_db->Engine() == "sqlite";
    const std::string code = sqlite ? std::string(700, 'c') : std::string("abc");
    const std::string longText(1200, 'x');
    m_db->Execute("CREATE TABLE narrow (code VARCHAR(3), note VARCHAR(2000), num INTEGER)");
    m_db->Execute("INSERT INTO narrow (code, note, num) VALUES ('" + code + "', '" + longText + "', 7)");
    m_db->Execute("INSERT INTO narrow (code, num) VALUES ('zz', 8)");
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT code, note, num, code FROM narrow ORDER BY num");
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->GetText(0).Str(), code);
    EXPECT_EQ(rs->GetText(1).Str(), longText);
    EXPECT_EQ(rs->GetInt(2), 7);
    EXPECT_EQ(rs->GetText(3).Str(), code);
    rs->MoveNext();
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->GetText(0).Str(), "zz");
    EXPECT_TRUE(rs->IsNull(1));
    EXPECT_EQ(rs->GetInt(2), 8);
}

TEST_P(CAdoConnectionTest, StatementsOfTheSqlServerDialectRun)
{
    const char *const statements[] = {
        "SET ANSI_WARNINGS OFF",
        "INSERT INTO tslmt001 (seco, dsca, pbst, tost, uset) VALUES (N'S1', N'it''s', {d  '2024-01-05'}, {t  '07:30:00'}, 1)",
        "UPDATE  tslmt001 SET  dsca = N'new', tost = {t  '08:15:00'} WHERE seco = N'S1'",
        "INSERT INTO tssoc200 (orno, osta, pstm, emno) VALUES (N'SO1', 5, {Ts  '2024-03-01 09:05:00'}, '')",
        " UPDATE tssoc200 SET tssoc200.ityn = 1 WHERE tssoc200.orno = N'SO1'",
        "INSERT INTO tssoc200_audit (orno, time, action) VALUES (N'SO1', {Ts'2024-03-01 08:05:00'}, N'U')",
        "UPDATE tssoc200_audit SET orno = N'SO1', time = {Ts'2024-03-01 08:06:00'}, action = N'U' WHERE tssoc200_audit.orno = N'SO1'",
    };
    for (const char *sql : statements)
        EXPECT_NO_THROW(m_connection->Execute(sql)) << sql;

    CAdoRecordsetPtr rs = m_connection->Execute(
        "SELECT ISNULL(dsca,''), tost, pbst FROM tslmt001 WHERE seco = N'S1' AND uset = 1AND vers IS NULL");
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->GetText(0), "new");
    EXPECT_EQ(rs->GetDate(1).Format("%Y-%m-%d %H:%M:%S"), "1899-12-30 08:15:00");
    EXPECT_EQ(rs->GetDate(2).Format("%Y-%m-%d"), "2024-01-05");

    rs = m_connection->Execute("SELECT orno FROM tssoc200 WHERE tssoc200.pstm >= {d  '2024-03-01'} AND ityn = 1 "
                               "AND tssoc200.emno = '' ORDER BY tssoc200.pstm ");
    EXPECT_EQ(rs->GetRecordCount(), 1);
    rs = m_connection->Execute("SELECT tssoc200_audit.* FROM tssoc200_audit WHERE tssoc200_audit.time > '2024-03-01 08:05:59'");
    EXPECT_EQ(rs->GetRecordCount(), 1);
}

TEST_P(CAdoConnectionTest, TrailingBlanksAreIgnoredInComparisons)
{
    m_db->Execute("INSERT INTO tsmdm140 (emno, dsca, ccal) VALUES ('E1', 'Anna', '')");
    EXPECT_EQ(m_connection->Execute("SELECT emno FROM tsmdm140 WHERE ccal = N'' AND emno = N'E1  '")->GetRecordCount(), 1);
}

TEST_P(CAdoConnectionTest, NestedTransactionJoinsAndCommitsOnce)
{
    EXPECT_EQ(m_connection->BeginTrans(), 1);
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S1', 'one')");
    EXPECT_EQ(m_connection->BeginTrans(), 2);
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S2', 'two')");
    m_connection->CommitTrans();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 0);
    m_connection->CommitTrans();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 2);
}

TEST_P(CAdoConnectionTest, FailedStatementRollsTheWholeTransactionBack)
{
    m_db->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S1', 'one')");
    m_connection->BeginTrans();
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S2', 'two')");
    m_connection->BeginTrans();
    EXPECT_THROW(m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S1', 'duplicate')"), CAdoException);
    m_connection->CommitTrans();
    EXPECT_TRUE(m_connection->IsTransactionFailed());
    // Statements after the failure still run (psqlODBC keeps the transaction alive) ...
    try {
        m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S3', 'three')");
    } catch (const CAdoException &) {
    }
    // ... but the commit must not report success.
    EXPECT_THROW(m_connection->CommitTrans(), CAdoException);
    EXPECT_EQ(m_connection->GetTransactionDepth(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 1);
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S4', 'autocommit again')");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 2);
}

TEST_P(CAdoConnectionTest, InnerRollbackUndoesTheOuterTransaction)
{
    m_connection->BeginTrans();
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('S1', 'one')");
    m_connection->BeginTrans();
    m_connection->RollbackTrans();
    EXPECT_THROW(m_connection->CommitTrans(), CAdoException);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 0);
    EXPECT_THROW(m_connection->CommitTrans(), CAdoException); // nothing open any more
}

TEST_P(CAdoConnectionTest, TwoConnectionsCommitToOneDatabase)
{
    CAdoConnectionPtr other = m_db->Connect();
    m_connection->BeginTrans();
    other->BeginTrans();
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('A', 'first')");
    CAdoRecordsetPtr seen = other->Execute("SELECT COUNT(*) FROM tsmdm130");
    EXPECT_EQ(seen->GetInt(0), 0);
    other->RollbackTrans();
    m_connection->CommitTrans();
    other->BeginTrans();
    other->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('B', 'second')");
    other->CommitTrans();
    m_connection->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('C', 'third')");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsmdm130"), 3);
}

TEST_P(CAdoConnectionTest, RowsAffectedAndSessionNoOps)
{
    m_db->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('A', 'a')");
    m_db->Execute("INSERT INTO tsmdm130 (skll, dsca) VALUES ('B', 'b')");
    long affected = -5;
    m_connection->Execute("UPDATE tsmdm130 SET dsca = 'x'", &affected);
    EXPECT_EQ(affected, 2);
    m_connection->PutDefaultDatabase("erp");
    EXPECT_EQ(m_connection->GetDefaultDatabase(), "erp");
    EXPECT_EQ(m_connection->Execute("ALTER SESSION SET CURRENT_SCHEMA = erp")->GetFieldCount(), 0);
}

TEST_P(CAdoConnectionTest, ClosedConnectionRefusesStatements)
{
    m_connection->Close();
    EXPECT_EQ(m_connection->GetState(), CAdoConnection::adStateClosed);
    EXPECT_THROW(m_connection->Execute("SELECT 1"), CAdoException);
    CAdoConnection bad;
    EXPECT_THROW(bad.Open("dsn=plandora_no_such_dsn;uid=x;pwd=y"), CAdoException);
    EXPECT_FALSE(bad.IsOpen());
}

// The observer sees what reaches the driver: the bridged text, no session no-op, nothing
// once it is taken away.
TEST_P(CAdoConnectionTest, StatementObserverSeesTheStatementsSentToTheDriver)
{
    std::vector<std::string> seen;
    CAdoConnection::SetStatementObserver([&seen](const std::string &sql) { seen.push_back(sql); });
    m_connection->Execute("SELECT ISNULL(nama, '') FROM tccom130");
    m_connection->Execute("ALTER SESSION SET CURRENT_SCHEMA = erp");
    CAdoConnection::SetStatementObserver({});
    m_connection->Execute("SELECT 1");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("FROM tccom130"), std::string::npos);
    EXPECT_EQ(seen[0].find("ISNULL("), std::string::npos) << seen[0];
}

// The statement timer is told of each statement a driver ran, as sent, with the rows of its
// result; the timing mode's line gives the figures and the text on one line.
TEST_P(CAdoConnectionTest, StatementTimerIsToldTheRowsOfEachStatement)
{
    m_db->Execute("INSERT INTO tccom130 (cadr, nama) VALUES ('A1', 'x')");
    m_db->Execute("INSERT INTO tccom130 (cadr, nama) VALUES ('A2', 'y')");
    std::vector<std::pair<std::string, std::size_t>> timed;
    CAdoConnection::SetStatementTimer([&timed](const std::string &sql, const CAdoConnection::StatementTime &time) {
        EXPECT_GE(time.wallMs, 0);
        EXPECT_GE(time.cpuMs, 0);
        timed.emplace_back(sql, time.rows);
    });
    m_connection->Execute("SELECT cadr FROM tccom130 ORDER BY cadr");
    m_connection->Execute("SELECT cadr FROM tccom130 WHERE cadr = 'none'");
    CAdoConnection::SetStatementTimer({});
    m_connection->Execute("SELECT 1");
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_NE(timed[0].first.find("ORDER BY cadr"), std::string::npos);
    EXPECT_EQ(timed[0].second, 2u);
    EXPECT_EQ(timed[1].second, 0u);

    CAdoConnection::StatementTime time;
    time.wallMs = 1.5;
    time.cpuMs = 0.25;
    time.rows = 7;
    EXPECT_EQ(StatementTiming::Line("  SELECT a,\n\t b  FROM t \r\n", time), "1.50\t0.25\t7\tSELECT a, b FROM t");
}

INSTANTIATE_TEST_SUITE_P(Engines, CAdoConnectionTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
