// Statement texts of the dialect without a test engine (Oracle) and the SQL Server forms
// the loaders document, as exact strings.
#include "PlanningTestSupport.h"

#include "model/CChangeKeyList.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CUserSettings.h"

#include <string>

namespace {

CUserSettings FreeAndPlanned(const char *centres, const char *areas)
{
    CUserSettings settings;
    settings.scse = centres;
    settings.sase = areas;
    settings.vrlo = settings.vcmo = settings.vcoo = settings.vcao = settings.vclo = 0;
    return settings;
}

std::string After(const CString &sql, const char *marker)
{
    const std::string text = sql.Str();
    const std::size_t at = text.find(marker);
    return at == std::string::npos ? std::string("<no marker>") : text.substr(at + std::strlen(marker));
}

TEST(StatementTextTest, QueueOrderWindowsHoldTheWholeLastDay)
{
    PlanningProbe sqlServer;
    sqlServer.UseDialect(CDataAccessCore::SqlServer);
    EXPECT_EQ(" AND tssoc200.cwoc IN (N'C1') AND ( tssoc200.osta = 5  OR  tssoc200.osta = 10  ) AND ((  ( "
              "tssoc200.pstm IS NULL OR  tssoc200.pstm >= {d  '2024-03-01'})  AND ( tssoc200.pstm IS NULL OR  "
              "tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'})) )  AND (tssoc200.pstm IS NULL OR tssoc200.ityn = 1 "
              "OR tssoc200.emno = '') ORDER BY tssoc200.pstm ",
              After(sqlServer.LoadServiceOrdersSql(30, FreeAndPlanned("^C1", ""), March1, March31), "WHERE 1 = 1 "));

    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    const struct {
        int mode;
        const char *centres, *areas;
        COleDateTime from, to;
        const char *expected;
    } cases[] = {
        {10, "", "^A1", March1, March31,
         "SELECT tssoc200.* FROM tssoc200 WHERE tssoc200.csar IN (N'A1') AND ( tssoc200.osta = 5  OR  "
         "tssoc200.osta = 10  ) AND TO_CHAR( tssoc200.pstm, 'yyyy-mm-dd') >= '2024-03-01' AND TO_CHAR( "
         "tssoc200.pstm, 'yyyy-mm-dd') <= '2024-03-31' ORDER BY tssoc200.pstm "},
        {30, "", "", Open, March31,
         "SELECT tssoc200.* FROM tssoc200 WHERE  ( tssoc200.osta = 5  OR  tssoc200.osta = 10  ) AND (  ( "
         "tssoc200.pstm IS NULL OR TO_CHAR( tssoc200.pstm, 'yyyy-mm-dd') <= '2024-03-31')) AND (tssoc200.pstm "
         "IS NULL OR tssoc200.ityn = 1 OR (tssoc200.emno = N' ' OR tssoc200.emno IS NULL) ) ORDER BY "
         "tssoc200.pstm "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, oracle.LoadServiceOrdersSql(c.mode, FreeAndPlanned(c.centres, c.areas), c.from, c.to).Str());
}

TEST(StatementTextTest, OracleReadsOfOrdersKeepOrdersWithoutAddress)
{
    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    const CString sql = oracle.LoadServiceOrdersByConfigurationSql(20, FreeAndPlanned("", ""), March1, Open);
    EXPECT_EQ("FROM tssoc200, tccom130 WHERE tssoc200.lcad = tccom130.cadr(+)  AND ( tssoc200.osta = 5  OR  "
              "tssoc200.osta = 10  ) AND TO_CHAR(tssoc200.pstm, 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00' "
              "AND tssoc200.pstm IS NOT NULL   AND tssoc200.ityn = 0  AND EXISTS (SELECT tssoc206.orno FROM "
              "tssoc206 WHERE tssoc206.orno = tssoc200.orno )  ORDER BY tssoc200.ccfg, tssoc200.pstm ",
              "FROM" + After(sql, "tccom130.pstc FROM"));
}

TEST(StatementTextTest, SingleAndEngineerOrderReadsOfOracle)
{
    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    const char *const columns = "SELECT tssoc200.orno,tssoc200.ccfg, tssoc200.ordt, tssoc200.osta, tssoc200.cwoc, "
                                "tssoc200.csar,tssoc200.emno, tssoc200.blyn, tssoc200.emer, tssoc200.ityn, "
                                "tssoc200.crit, tssoc200.ordu, tssoc200.tvdu, ";
    EXPECT_EQ(std::string(columns)
                  + "tssoc200.pstm, tssoc200.pftm, tssoc200.estm, tssoc200.lftm, tssoc200.otim, tssoc200.appo, "
                    "tssoc200.rsrp, tssoc200.ract, tssoc200.tstm,tssoc200.astm, tssoc200.aftm, tssoc200.stna, "
                    "tssoc200.lcad, tccom130.nama, tccom130.name, tccom130.pstc FROM tssoc200, tccom130 WHERE "
                    "tssoc200.lcad = tccom130.cadr(+) AND tssoc200.orno = N'O''7'",
              oracle.GetOrderSql("O'7").Str());
    EXPECT_EQ("SELECT tssoc200.csco, tssoc200.csqu, tssoc200.stbp FROM tssoc200 WHERE tssoc200.orno = N'O''7'",
              oracle.LoadAssignedOrderSql("O'7").Str());

    CServiceEmployee engineer;
    engineer.emno = "E'1";
    const std::string at = ", 'yyyy-mm-dd HH24:MI:SS')";
    EXPECT_EQ(std::string(columns) + "TO_CHAR(tssoc200.pstm" + at + ", TO_CHAR(tssoc200.pftm" + at
                  + ", TO_CHAR(tssoc200.estm" + at + ", TO_CHAR(tssoc200.lftm" + at
                  + ", tssoc200.otim, tssoc200.appo, tssoc200.rsrp, tssoc200.ract, TO_CHAR(tssoc200.tstm" + at
                  + ", TO_CHAR(tssoc200.astm" + at + ", TO_CHAR(tssoc200.aftm" + at
                  + ", tssoc200.stna, tssoc200.lcad, tccom130.nama, tccom130.name, tccom130.pstc FROM tssoc200, "
                    "tccom130 WHERE tssoc200.lcad = tccom130.cadr(+) AND  tssoc200.emno = N'E''1' AND ( "
                    "tssoc200.osta = 5  OR  tssoc200.osta = 10  ) AND  tssoc200.pstm >= TO_DATE( '2024-03-01 "
                    "00:00:00'"
                  + at + " AND tssoc200.pstm <= TO_DATE( '2024-03-31 23:59:59'" + at
                  + " AND tssoc200.pstm IS NOT NULL   AND tssoc200.ityn = 0  ORDER BY tssoc200.pstm ",
              oracle.LoadAssignedServiceOrdersSql(engineer, FreeAndPlanned("^C1", "^A1"), March1, March31).Str());
}

// The window groups of the configuration chart, whose spacing differs between its parts.
TEST(StatementTextTest, ChartOrderWindowsInBothDialects)
{
    const std::string queue = " AND ( tssoc200.pstm IS NULL   OR tssoc200.ityn = 1 OR NOT EXISTS (SELECT "
                              "tssoc206.orno FROM tssoc206 WHERE tssoc206.orno = tssoc200.orno )  )";
    const std::string order = " ORDER BY tssoc200.ccfg, tssoc200.pstm ";
    const std::string status = " AND ( tssoc200.osta = 5  OR  tssoc200.osta = 10  )";
    const std::string oracleFrom = "TO_CHAR(tssoc200.pstm, 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00'";
    const std::string oracleTo = "TO_CHAR(tssoc200.pstm, 'yyyy-mm-dd HH24:MI:SS') <= '2024-03-31 23:59:59'";
    const struct {
        int dialect, mode;
        COleDateTime from, to;
        std::string expected;
    } cases[] = {
        {CDataAccessCore::SqlServer, 30, March1, March31,
         status + " AND ((  ( tssoc200.pstm IS NULL OR  tssoc200.pstm >= {Ts  '2024-03-01 00:00:00'})  AND ( "
                  "tssoc200.pstm IS NULL  OR tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'})) ) "
             + queue + order},
        {CDataAccessCore::SqlServer, 30, Open, March31,
         status + " AND (  ( tssoc200.pstm IS NULL OR tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'}))" + queue + order},
        {CDataAccessCore::SqlServer, 10, March1, March31,
         status + " AND  tssoc200.pstm >= {Ts  '2024-03-01 00:00:00'} AND tssoc200.pstm <= {Ts  '2024-03-31 "
                  "23:59:59'}"
             + order},
        {CDataAccessCore::Oracle, 30, March1, Open,
         status + " AND (  ( tssoc200.pstm IS NULL OR " + oracleFrom + ") ) " + queue + order},
        {CDataAccessCore::Oracle, 30, March1, March31,
         status + " AND ((  ( tssoc200.pstm IS NULL OR " + oracleFrom + ")  AND ( tssoc200.pstm IS NULL  OR "
             + oracleTo + ")) ) " + queue + order},
        {CDataAccessCore::Oracle, 10, March1, March31, status + " AND " + oracleFrom + " AND " + oracleTo + order},
        {CDataAccessCore::Oracle, 10, Open, Open, status + order},
    };
    for (const auto &c : cases) {
        PlanningProbe access;
        access.UseDialect(c.dialect);
        const CString sql = access.LoadServiceOrdersByConfigurationSql(c.mode, FreeAndPlanned("", ""), c.from, c.to);
        const char *marker = c.dialect == CDataAccessCore::SqlServer ? "WHERE 1=1 " : "cadr(+) ";
        EXPECT_EQ(c.expected, After(sql, marker)) << c.dialect << " mode " << c.mode;
    }
}

TEST(StatementTextTest, OracleActivityStatements)
{
    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    CServiceEmployee engineer;
    engineer.emno = "E'1";
    EXPECT_EQ(" SELECT tssoc210.*, tssoc206.asln FROM tssoc210, tssoc200, tssoc206 WHERE tssoc210.orno = "
              "tssoc200.orno  AND tssoc206.orno = tssoc200.orno AND tssoc206.acln = tssoc210.acln  AND "
              "tssoc206.emno = N'E''1' AND tssoc200.ityn = 0  AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) "
              "AND TO_CHAR(tssoc206.pstm, 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00' AND "
              "TO_CHAR(tssoc206.pstm, 'yyyy-mm-dd HH24:MI:SS') <= '2024-03-31 23:59:59' AND tssoc206.pstm IS NOT "
              "NULL   ORDER BY tssoc210.pstm ",
              oracle.LoadAssignedServiceActivitiesSql(engineer, FreeAndPlanned("^C9", ""), March1, March31).Str());

    CServiceActivity activity;
    activity.orno = "O'7";
    activity.acln = 10;
    EXPECT_EQ("SELECT tssoc210.* FROM tssoc210 WHERE tssoc210.orno = N'O''7' AND tssoc210.acln = 10",
              oracle.LoadActivitySql(activity).Str());
    EXPECT_EQ("SELECT tsmdm140.dsca FROM tsmdm140 WHERE tsmdm140.emno = (SELECT tscfg200.emno FROM tscfg200 WHERE "
              "tscfg200.ccfg = N'CF1' AND tscfg200.crob = N'OB''J' AND tscfg200.oseq = 3)",
              oracle.ObjectEngineerNameSql("CF1", "OB'J", 3).Str());

    FakeViewState view;
    view.viewMode = ViewMode::ActivitiesByOrder;
    view.selectedOrder = "O'7";
    oracle.SetViewState(&view);
    EXPECT_EQ(" AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND ((  ( tssoc210.pstm IS NULL or TO_CHAR( "
              "tssoc210.pstm , 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00')  and ( tssoc210.pstm IS NULL  or "
              "TO_CHAR(tssoc210.pstm, 'yyyy-mm-dd HH24:MI:SS') <= '2024-03-31 23:59:59')) )  AND tssoc210.orno = "
              "N'O''7' and ( tssoc210.pstm IS NULL   OR tssoc200.ityn = 1 OR NOT EXISTS(SELECT tssoc206.orno FROM "
              "tssoc206 WHERE tssoc206.orno  = tssoc200.orno AND tssoc206.acln = tssoc210.acln )) ",
              After(oracle.LaodServiceActivitiesSql(30, FreeAndPlanned("", ""), March1, March31),
                    "WHERE tssoc210.orno = tssoc200.orno "));

    CConfiguration configuration;
    configuration.ccfg = "CF1";
    EXPECT_EQ(" SELECT tssoc210.* FROM tssoc210, tssoc200 WHERE tssoc210.orno = tssoc200.orno  AND tssoc210.ccfg = "
              "N'CF1' AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND TO_CHAR(tssoc210.pstm, 'yyyy-mm-dd "
              "HH24:MI:SS') <= '2024-03-31 23:59:59' ORDER BY tssoc210.crob, tssoc210.oseq, tssoc210.pstm",
              oracle.LoadServiceActivitiesByObjectsSql(FreeAndPlanned("", ""), configuration, Open, March31).Str());
}

TEST(StatementTextTest, SqlServerQueueActivitiesAsDocumented)
{
    PlanningProbe sqlServer;
    sqlServer.UseDialect(CDataAccessCore::SqlServer);
    FakeViewState view;
    sqlServer.SetViewState(&view);
    EXPECT_EQ(" AND tssoc200.cwoc IN (N'C1') AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND ((  ( "
              "tssoc210.pstm IS NULL or  tssoc210.pstm >= {Ts '2024-03-01 00:00:00'})  and ( tssoc210.pstm IS NULL  "
              "or   tssoc210.pstm <= {Ts  '2024-03-31 23:59:59'})) )  and ( tssoc210.pstm IS NULL   OR "
              "tssoc200.ityn = 1 OR NOT EXISTS(SELECT tssoc206.orno FROM tssoc206 WHERE tssoc206.orno  = "
              "tssoc200.orno AND tssoc206.acln = tssoc210.acln )) ",
              After(sqlServer.LaodServiceActivitiesSql(30, FreeAndPlanned("^C1", ""), March1, March31), "WHERE 1 = 1"));
}

// The start windows, one side open or both set, of the statements that build them alike but
// for their words, gaps and glue: each window stands whole in its statement, up to what
// follows.
TEST(StatementTextTest, StartWindowsOfEitherSide)
{
    PlanningProbe sqlServer;
    sqlServer.UseDialect(CDataAccessCore::SqlServer);
    FakeViewState view;
    sqlServer.SetViewState(&view);
    const CUserSettings settings = FreeAndPlanned("", "");
    const struct {
        const char *name;
        CString sql;
        const char *window;
    } cases[] = {
        {"queue activities from", sqlServer.LaodServiceActivitiesSql(30, settings, March1, Open),
         " AND (  ( tssoc210.pstm IS NULL or  tssoc210.pstm >= {Ts '2024-03-01 00:00:00'}) )  and ( tssoc210.pstm"},
        {"queue activities to", sqlServer.LaodServiceActivitiesSql(30, settings, Open, March31),
         " AND (  ( tssoc210.pstm IS NULL or   tssoc210.pstm <= {Ts  '2024-03-31 23:59:59'})) and ( tssoc210.pstm"},
        {"queue orders from", sqlServer.LoadServiceOrdersSql(30, settings, March1, Open),
         " AND (  ( tssoc200.pstm IS NULL OR  tssoc200.pstm >= {d  '2024-03-01'}) )  AND (tssoc200.pstm"},
        {"orders from", sqlServer.LoadServiceOrdersSql(10, settings, March1, Open),
         "  ) AND  tssoc200.pstm >= {d  '2024-03-01'} ORDER BY"},
        {"orders from and to", sqlServer.LoadServiceOrdersSql(10, settings, March1, March31),
         "  ) AND  tssoc200.pstm >= {d  '2024-03-01'} AND tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'} ORDER BY"},
        {"orders to", sqlServer.LoadServiceOrdersSql(10, settings, Open, March31),
         "  ) AND  tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'} ORDER BY"},
        {"chart orders from", sqlServer.LoadServiceOrdersByConfigurationSql(10, settings, March1, Open),
         "  ) AND  tssoc200.pstm >= {Ts  '2024-03-01 00:00:00'} ORDER BY"},
        {"chart orders to", sqlServer.LoadServiceOrdersByConfigurationSql(10, settings, Open, March31),
         "  ) AND  tssoc200.pstm <= {Ts  '2024-03-31 23:59:59'} ORDER BY"},
    };
    for (const auto &c : cases)
        EXPECT_NE(c.sql.Str().find(c.window), std::string::npos) << c.name << ": " << c.sql.Str();
}

// The day windows and the centre and area selections of the reads not shown above, in the
// dialects whose spacing differs, after the fixed head of each statement.
TEST(StatementTextTest, WindowsAndSelectionsOfTheOtherReads)
{
    CUserSettings settings = FreeAndPlanned("^C1", "^A1^A'2");
    settings.vrlp = settings.vfip = settings.vtrp = settings.vcmp = 0;
    settings.pbst = March1;
    settings.pbet = March31;
    CConfiguration configuration;
    configuration.ccfg = "CF1";
    CServiceEmployee engineer;
    engineer.emno = "E1";
    PlanningProbe sqlServer;
    sqlServer.UseDialect(CDataAccessCore::SqlServer);
    PlanningProbe oracle;
    oracle.UseDialect(CDataAccessCore::Oracle);
    CChangeKeyList keys;

    const std::string selection = " AND tscfg220.cwoc IN (N'C1') AND tscfg220.csar IN (N'A1',N'A''2') AND ( "
                                  "tsspc200.stat = 5  )";
    const std::string activitySelection = " AND tssoc200.cwoc IN (N'C1') AND tssoc200.csar IN (N'A1',N'A''2') "
                                          "AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  )";
    const struct {
        const char *name;
        CString sql;
        const char *marker;
        std::string expected;
    } cases[] = {
        {"plans, SQL Server", sqlServer.LoadSPCPlansSql(settings, March1, March31), "tscfg220.ccfg ",
         selection + " AND tsspc200.psct >= {Ts  '2024-03-01 00:00:00'} AND tsspc200.psct <= {Ts  '2024-03-31 "
                     "23:59:59'} ORDER BY tsspc200.ccfg, tsspc200.psct "},
        {"plans, Oracle", oracle.LoadSPCPlansSql(settings, March1, March31), "tscfg220.ccfg ",
         selection + " AND TO_CHAR(tsspc200.psct, 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00' AND "
                     "TO_CHAR(tsspc200.psct, 'yyyy-mm-dd HH24:MI:SS') <= '2024-03-31 23:59:59' ORDER BY "
                     "tsspc200.ccfg, tsspc200.psct "},
        {"object plans, SQL Server", sqlServer.LoadSPCPlansByObjectsSql(settings, configuration, March1, Open),
         "'CF1' ",
         selection + " AND tsspc200.psct >= {Ts  '2024-03-01 00:00:00'}ORDER BY tsspc200.crob, tsspc200.oseq, "
                     "tsspc200.psct "},
        {"object activities, SQL Server",
         sqlServer.LoadServiceActivitiesByObjectsSql(settings, configuration, March1, Open), "N'CF1'",
         activitySelection + " AND tssoc210.pstm >= {Ts  '2024-03-01 00:00:00'} ORDER BY tssoc210.crob, "
                             "tssoc210.oseq, tssoc210.pstm"},
        {"queue activities, SQL Server", sqlServer.LaodServiceActivitiesSql(10, settings, March1, March31),
         "WHERE 1 = 1",
         activitySelection + " AND  tssoc210.pstm >= {Ts '2024-03-01 00:00:00'} and tssoc210.pstm <= {Ts "
                             "'2024-03-31 23:59:59'}"},
        {"queue activities, Oracle", oracle.LaodServiceActivitiesSql(10, settings, March1, March31),
         "tssoc210.orno = tssoc200.orno ",
         activitySelection + " AND TO_CHAR( tssoc210.pstm , 'yyyy-mm-dd HH24:MI:SS') >= '2024-03-01 00:00:00' and "
                             "TO_CHAR(tssoc210.pstm , 'yyyy-mm-dd HH24:MI:SS')<= '2024-03-31 23:59:59'"},
        {"assigned activities, Oracle", oracle.LaodServiceActivitiesSql(20, settings, Open, March31),
         "tssoc210.orno = tssoc200.orno ",
         activitySelection + " AND TO_CHAR( tssoc210.pstm , 'yyyy-mm-dd HH24:MI:SS') <= '2024-03-31 23:59:59' "
                             "AND tssoc200.ityn = 0 "},
        {"queue orders, SQL Server", sqlServer.LoadServiceOrdersSql(10, settings, Open, Open), "WHERE 1 = 1 ",
         " AND tssoc200.cwoc IN (N'C1') AND tssoc200.csar IN (N'A1',N'A''2') AND ( tssoc200.osta = 5  OR  "
         "tssoc200.osta = 10  ) ORDER BY tssoc200.pstm "},
        {"queue orders, Oracle", oracle.LoadServiceOrdersSql(10, settings, Open, Open), "FROM tssoc200 ",
         "WHERE tssoc200.cwoc IN (N'C1') AND tssoc200.csar IN (N'A1',N'A''2') AND ( tssoc200.osta = 5  OR  "
         "tssoc200.osta = 10  ) ORDER BY tssoc200.pstm "},
        {"engineer activities, SQL Server",
         sqlServer.LoadAssignedServiceActivitiesSql(engineer, settings, March1, March31), "tssoc200.ityn = 0 ",
         " AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND  tssoc206.pstm >={Ts  '2024-03-01 00:00:00'} "
         "AND tssoc206.pstm <= {Ts '2024-03-31 23:59:59'} AND tssoc206.pstm IS NOT NULL   ORDER BY tssoc210.pstm "},
        {"engineer activities to a day, SQL Server",
         sqlServer.LoadAssignedServiceActivitiesSql(engineer, settings, Open, March31), "tssoc200.ityn = 0 ",
         " AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND  tssoc206.pstm <= {Ts '2024-03-31 23:59:59'} "
         "AND tssoc206.pstm IS NOT NULL   ORDER BY tssoc210.pstm "},
        {"changed orders, SQL Server", sqlServer.GetLatestOrdersSql(settings, March1, "N'E1'"), "N'E1')",
         " AND ( tssoc200.osta = 5  OR  tssoc200.osta = 10  ) AND (( tssoc200.pstm IS NULL OR tssoc200.pstm "
         ">={Ts  '2024-03-01 00:00:00'} AND tssoc200.pstm <= {Ts '2024-03-31 23:59:59'}))) ORDER BY "
         "tssoc200.pstm "},
        {"changed activities, SQL Server", sqlServer.GetLatestActivitiesSql(keys, settings, March1, "N'E1'"),
         "tssoc206.emno IN (N'E1') ",
         " AND ( tssoc210.asta = 5  OR  tssoc210.asta = 10  ) AND (( tssoc210.pstm IS NULL OR (tssoc210.pstm "
         ">={Ts  '2024-03-01 00:00:00'} AND tssoc206.pstm <= {Ts '2024-03-31 23:59:59'})) OR (tssoc210.pstm IS "
         "NULL OR NOT EXISTS(SELECT tssoc206.orno FROM tssoc206 WHERE  tssoc206.orno = tssoc200.orno AND "
         "tssoc206.acln = tssoc210.acln )))) ORDER BY tssoc210.pstm "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, After(c.sql, c.marker)) << c.name;
}

} // namespace
