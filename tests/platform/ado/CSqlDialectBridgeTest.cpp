#include "platform/ado/CSqlDialectBridge.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CSqlDialectBridge::Rule &RuleNamed(const std::string &name)
{
    for (const CSqlDialectBridge::Rule &rule : CSqlDialectBridge::Rules()) {
        if (name == rule.name)
            return rule;
    }
    throw std::invalid_argument("no rule " + name);
}

struct RuleCase
{
    const char *rule;
    SqlEngine engine;
    const char *input;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const RuleCase &c)
{
    return out << c.rule << ": " << c.input;
}

class BridgeRuleTest : public testing::TestWithParam<RuleCase>
{
};

TEST_P(BridgeRuleTest, RewritesOnlyWhatTheEngineRejects)
{
    const RuleCase &c = GetParam();
    const CSqlDialectBridge::Rule &rule = RuleNamed(c.rule);
    ASSERT_TRUE(CSqlDialectBridge::AppliesTo(rule, c.engine));
    EXPECT_EQ(rule.apply(c.input, c.engine), c.expected);
}

constexpr SqlEngine Lite = SqlEngine::SQLite;
constexpr SqlEngine Pg = SqlEngine::PostgreSQL;

INSTANTIATE_TEST_SUITE_P(
    Rules, BridgeRuleTest,
    testing::Values(
        RuleCase{"national literals", Lite, "SELECT a FROM t WHERE b = N'x' AND c IN (N'A',n'B')",
                 "SELECT a FROM t WHERE b = 'x' AND c IN ('A','B')"},
        RuleCase{"national literals", Lite, "SELECT 'N''x', N'it''s N''y' FROM t WHERE colN = 'a'",
                 "SELECT 'N''x', 'it''s N''y' FROM t WHERE colN = 'a'"},
        RuleCase{"null replacement", Lite, "SELECT ISNULL(a.dsca,''), isnull (b,'ISNULL(') FROM t WHERE c IS NULL",
                 "SELECT IFNULL(a.dsca,''), IFNULL (b,'ISNULL(') FROM t WHERE c IS NULL"},
        RuleCase{"null replacement", Pg, "SELECT ISNULL(x.dsca,''), NVL(y.dsca, N' '), MYISNULL(z) FROM t",
                 "SELECT COALESCE(x.dsca,''), COALESCE(y.dsca, N' '), MYISNULL(z) FROM t"},
        RuleCase{"time literals", Pg, "UPDATE t SET tost = {t  '07:30:00'}, toet = {T '9:05:00'}, x = '{t ''08:00:00''}'",
                 "UPDATE t SET tost = {ts '1899-12-30 07:30:00'}, toet = {ts '1899-12-30 09:05:00'}, x = '{t ''08:00:00''}'"},
        RuleCase{"time literals", Lite, "SELECT {ts '2024-01-05 10:00:00'}, {d '2024-01-05'} FROM t",
                 "SELECT {ts '2024-01-05 10:00:00'}, {d '2024-01-05'} FROM t"},
        RuleCase{"escape spacing", Pg, "SELECT * FROM t WHERE a > {Ts'2024-01-05 10:00:00'}ORDER BY a",
                 "SELECT * FROM t WHERE a > {Ts '2024-01-05 10:00:00'} ORDER BY a"},
        RuleCase{"escape spacing", Lite, "SELECT '{ts''x''}ORDER' FROM t WHERE a = {d  '2024-01-05'} ",
                 "SELECT '{ts''x''}ORDER' FROM t WHERE a = {d  '2024-01-05'} "},
        RuleCase{"qualified update targets", Pg,
                 " UPDATE tssoc200 SET tssoc200.ityn = 1 WHERE tssoc200.orno = N'SO1'",
                 " UPDATE tssoc200 SET ityn = 1 WHERE tssoc200.orno = N'SO1'"},
        RuleCase{"qualified update targets", Lite,
                 "UPDATE tssoc206 SET  tssoc206.emno = N'E1', tssoc206.pstm = NULL, tssoc206.pftm = x.y, "
                 "z = 'tssoc206.a = 1' WHERE tssoc206.orno = 'x'",
                 "UPDATE tssoc206 SET  emno = N'E1', pstm = NULL, pftm = x.y, z = 'tssoc206.a = 1' WHERE tssoc206.orno = 'x'"},
        RuleCase{"qualified update targets", Pg, "UPDATE tssoc210_audit SET orno = N'a', time = {Ts'2024-01-01 00:00:00'}",
                 "UPDATE tssoc210_audit SET orno = N'a', time = {Ts'2024-01-01 00:00:00'}"},
        RuleCase{"session statements", Lite, "SET ANSI_WARNINGS OFF", ""},
        RuleCase{"session statements", Pg, "  set ansi_warnings on ", ""},
        RuleCase{"session statements", Pg, "ALTER SESSION SET CURRENT_SCHEMA = erp", ""},
        RuleCase{"session statements", Lite, "USE erpdb", ""},
        RuleCase{"session statements", Lite, "SELECT * FROM t WHERE a = 'SET ANSI_WARNINGS OFF'",
                 "SELECT * FROM t WHERE a = 'SET ANSI_WARNINGS OFF'"},
        RuleCase{"number before word", Lite, "WHERE acln = 10AND asln = 2.5OR x = 1e5 AND t2.c = 3",
                 "WHERE acln = 10 AND asln = 2.5 OR x = 1e5 AND t2.c = 3"},
        RuleCase{"number before word", Pg, "SELECT '10AND' FROM tssoc200 WHERE a = 1ORDER BY b",
                 "SELECT '10AND' FROM tssoc200 WHERE a = 1 ORDER BY b"}));

TEST(CSqlDialectBridgeTest, LeavesOtherEnginesAlone)
{
    const std::string sql = "SET ANSI_WARNINGS OFF";
    EXPECT_EQ(CSqlDialectBridge::Translate(sql, SqlEngine::Other), sql);
    const std::string update = "UPDATE t SET t.a = N'x' WHERE ISNULL(b,'') = ''";
    EXPECT_EQ(CSqlDialectBridge::Translate(update, SqlEngine::Other), update);
}

TEST(CSqlDialectBridgeTest, KeepsNationalLiteralsOnPostgreSql)
{
    EXPECT_EQ(CSqlDialectBridge::Translate("SELECT a FROM t WHERE b = N'x'", SqlEngine::PostgreSQL),
              "SELECT a FROM t WHERE b = N'x'");
}

// Runs of a mebibyte where a rule looks for blanks, a name or the end of a literal: every
// rule must get through them in one pass, with no more stack than for a short statement.
constexpr std::size_t LongRun = 1024 * 1024;

TEST(CSqlDialectBridgeTest, LongRunsOfBlanksWordsAndLiteralsTranslate)
{
    const std::string blanks(LongRun, ' ');
    const std::string word(LongRun, 'a');
    const struct
    {
        std::string input;
        std::string sqlite;
        std::string postgresql;
    } cases[] = {
        {"SELECT" + blanks + "1", "SELECT" + blanks + "1", "SELECT" + blanks + "1"},
        {"SELECT ISNULL" + blanks + "(a, 1) FROM t", "SELECT IFNULL" + blanks + "(a, 1) FROM t",
         "SELECT COALESCE" + blanks + "(a, 1) FROM t"},
        {"SELECT ISNULL" + blanks + "a", "SELECT ISNULL" + blanks + "a", "SELECT ISNULL" + blanks + "a"},
        {"UPDATE" + blanks + "t" + blanks + "SET t.a = 1", "UPDATE" + blanks + "t" + blanks + "SET a = 1",
         "UPDATE" + blanks + "t" + blanks + "SET a = 1"},
        {"UPDATE " + word + " SET " + word + ".a = 1", "UPDATE " + word + " SET a = 1", "UPDATE " + word + " SET a = 1"},
        {"UPDATE t " + word + " X", "UPDATE t " + word + " X", "UPDATE t " + word + " X"},
        {"SELECT " + word + " FROM t", "SELECT " + word + " FROM t", "SELECT " + word + " FROM t"},
        {"SELECT x FROM t WHERE y = {t" + blanks + "'7:30:00'" + blanks + "}",
         "SELECT x FROM t WHERE y = {ts '1899-12-30 07:30:00'}", "SELECT x FROM t WHERE y = {ts '1899-12-30 07:30:00'}"},
        {"SELECT x FROM t WHERE y = {" + blanks + "ts'2024-01-05 10:00:00'}", "SELECT x FROM t WHERE y = {ts '2024-01-05 10:00:00'}",
         "SELECT x FROM t WHERE y = {ts '2024-01-05 10:00:00'}"},
        {"SELECT N'" + blanks + "ISNULL(" + word + "'", "SELECT '" + blanks + "ISNULL(" + word + "'",
         "SELECT N'" + blanks + "ISNULL(" + word + "'"},
        {"USE" + blanks + word + blanks + ";", "", ""},
        {"ALTER SESSION SET CURRENT_SCHEMA" + blanks + "=" + blanks + word + " x", "ALTER SESSION SET CURRENT_SCHEMA" + blanks + "=" + blanks + word + " x",
         "ALTER SESSION SET CURRENT_SCHEMA" + blanks + "=" + blanks + word + " x"},
        {"SET" + blanks + "ANSI_WARNINGS" + blanks + "ON" + blanks, "", ""},
    };
    for (const auto &c : cases) {
        const std::string shown = c.input.substr(0, 40);
        EXPECT_EQ(CSqlDialectBridge::Translate(c.input, SqlEngine::SQLite), c.sqlite) << shown;
        EXPECT_EQ(CSqlDialectBridge::Translate(c.input, SqlEngine::PostgreSQL), c.postgresql) << shown;
    }
}

// The same runs sent to the database: each statement either runs or raises the engine's
// error; none brings the process down.
class LongStatementTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_db = TestDatabase::Create(GetParam());
        ASSERT_NE(m_db, nullptr);
        m_connection = m_db->Connect();
    }

    std::unique_ptr<TestDatabase> m_db;
    CAdoConnectionPtr m_connection;
};

TEST_P(LongStatementTest, MebibyteStatementsRunOrFailCleanly)
{
    const std::string blanks(LongRun, ' ');
    const std::string word(LongRun, 'w');

    CAdoRecordsetPtr rs = m_connection->Execute(CString("SELECT ISNULL" + blanks + "(NULL, 7)" + blanks));
    EXPECT_EQ(rs->GetInt(0), 7);

    rs = m_connection->Execute(CString("SELECT LENGTH('" + blanks + "ISNULL (" + blanks + "{t ''7:30:00''}')"));
    EXPECT_EQ(rs->GetInt(0), static_cast<int>(2 * LongRun + 21));

    m_db->Execute("CREATE TABLE longtexts (id INTEGER, body TEXT)");
    m_db->Execute("INSERT INTO longtexts (id, body) VALUES (1, 'x')");
    long changed = 0;
    m_connection->Execute(CString("UPDATE" + blanks + "longtexts" + blanks + "SET longtexts.body = '" + word + "'"), &changed);
    EXPECT_EQ(changed, 1);
    rs = m_connection->Execute("SELECT LENGTH(body) FROM longtexts");
    EXPECT_EQ(rs->GetInt(0), static_cast<int>(LongRun));

    EXPECT_THROW(m_connection->Execute(CString("SELECT " + word + " FROM longtexts")), CAdoException);
    EXPECT_THROW(m_connection->Execute(CString("UPDATE " + word + " SET " + word + ".a = 1")), CAdoException);
}

INSTANTIATE_TEST_SUITE_P(Engines, LongStatementTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
