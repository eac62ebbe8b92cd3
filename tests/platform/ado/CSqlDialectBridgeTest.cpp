#include "platform/ado/CSqlDialectBridge.h"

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

} // namespace
