// Statement texts checked as they stand: the Oracle dialect has no test engine, and the
// literal forms of both dialects are part of what the ERP database receives.

#include "CoreTestSupport.h"

#include "model/CConfiguration.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CUserSettings.h"

#include <gtest/gtest.h>

namespace {

constexpr int SqlServer = CDataAccessCore::SqlServer;
constexpr int Oracle = CDataAccessCore::Oracle;

const char *const OracleClose = ", 'yyyy-mm-dd HH24:MI:SS')";

class StatementTextTest : public testing::Test
{
protected:
    CoreProbe &Dialect(int dialect)
    {
        m_access.UseDialect(dialect);
        return m_access;
    }

    ScopedTempDir m_dir;
    CoreProbe m_access;
};

TEST_F(StatementTextTest, InListsOfCodeLists)
{
    struct Case
    {
        const char *list;
        int dialect;
        const char *sqlIn;
        const char *quotedIn;
        const char *count;
    };
    const Case cases[] = {
        {"^A^B", SqlServer, "(N'A',N'B')", "('A','B')", "2"},
        {"^A^", SqlServer, "(N'A',N'')", "('A','')", "1"},
        {"^A^", Oracle, "(N'A',N' ')", "('A',' ')", "1"},
        {"^", SqlServer, "(N'')", "('')", "0"},
        {"^", Oracle, "(N' ')", "(' ')", "0"},
        {"^O'B", SqlServer, "(N'O''B')", "('O''B')", "1"},
        {"^A^ ^B", SqlServer, "(N'A',N' ',N'B')", "('A',' ','B')", "2"},
        {"", SqlServer, "", "", ""},
        {"AB", SqlServer, "", "", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        CoreProbe &access = Dialect(c.dialect);
        EXPECT_STREQ(c.sqlIn, access.MakeSqlInList(c.list));
        EXPECT_STREQ(c.quotedIn, access.MakeQuotedInList(c.list));
        EXPECT_STREQ(c.count, CDataAccessCore::CountListItems(c.list));
    }
}

TEST_F(StatementTextTest, AvailabilityTypesOfBothDialects)
{
    EXPECT_STREQ("SELECT * FROM tcccp001 WHERE EXISTS( SELECT tcccp030.ract FROM tcccp030 WHERE tcccp030.ract = "
                 "tcccp001.ract) ORDER BY tcccp001.ract ",
                 Dialect(SqlServer).LoadAvailabilityTypeSql());
    EXPECT_STREQ("SELECT DISTINCT tcccp001.* FROM tcccp001, tcccp030 WHERE tcccp001.ract = tcccp030.ract ORDER BY "
                 "tcccp001.ract ",
                 Dialect(Oracle).LoadAvailabilityTypeSql());
}

TEST_F(StatementTextTest, ConfigurationAndObjectQueries)
{
    CoreProbe &oracle = Dialect(Oracle);
    EXPECT_STREQ("SELECT tscfg220.* FROM tscfg220 WHERE 1 = 1  AND tscfg220.cwoc IN (N'C1',N'C2') AND "
                 "tscfg220.csar IN (N'A1') ORDER BY ccfg ",
                 oracle.LoadConfigurationsSql(Selection(" ^C1^C2 ", "^A1", "", "")));
    EXPECT_STREQ("SELECT tscfg220.* FROM tscfg220 WHERE 1 = 1  ORDER BY ccfg ",
                 oracle.LoadConfigurationsSql(Selection("C1", "", "", "")));

    CConfiguration configuration;
    configuration.ccfg = "CF'1 ";
    EXPECT_STREQ("SELECT tscfg200.* FROM tscfg200, tscfg220 WHERE tscfg220.ccfg = tscfg200.ccfg AND tscfg200.ccfg = "
                 "N'CF''1 '",
                 oracle.LoadObjectsSql(configuration));

    CServiceActivity activity;
    activity.ccfg = "CF'1";
    activity.crob = "OB";
    activity.oseq = 3;
    EXPECT_STREQ(" SELECT tscfg200.dsca FROM tscfg200 WHERE  tscfg200.ccfg = N'CF''1' AND  tscfg200.crob = N'OB' "
                 "AND  tscfg200.oseq = 3",
                 oracle.GetObjectDescSql(activity));
    EXPECT_STREQ(" SELECT NVL(tscfg220.dsca,N' ') FROM tscfg220 WHERE tscfg220.ccfg = N'CF''1' ",
                 oracle.GetConfigurationDescSql("CF'1"));
    EXPECT_STREQ(" SELECT ISNULL(tscfg220.dsca,'') FROM tscfg220 WHERE tscfg220.ccfg = N'CF''1' ",
                 Dialect(SqlServer).GetConfigurationDescSql("CF'1"));
}

TEST_F(StatementTextTest, EngineerQueriesOfTheOracleDialect)
{
    CoreProbe &oracle = Dialect(Oracle);
    const COleDateTime from(2024, 1, 5, 10, 30, 0);
    const COleDateTime to(2024, 1, 7, 8, 0, 0);
    const CString head = " SELECT tsmdm140.*,tsmdm100.ccal FROM tsmdm140,tsmdm100 ";
    const CString skills = CString(" SELECT tsmdm135.emno FROM tsmdm135 WHERE tsmdm135.emno = tsmdm140.emno AND ")
        + " tsmdm135.skll IN " + "(N'S1',N'S2')" + " GROUP BY tsmdm135.emno HAVING COUNT(*) = " + "2";

    struct Case
    {
        CUserSettings settings;
        CString expected;
    };
    const Case cases[] = {
        {Selection("", "", "", ""), " SELECT tsmdm140.* FROM tsmdm140  ORDER BY tsmdm140.dsca"},
        {Selection("^A^B", "", "", ""),
         " SELECT tsmdm140.* FROM tsmdm140  WHERE tsmdm140.cwoc IN (N'A',N'B') ORDER BY tsmdm140.dsca"},
        {Selection("", "^R", "", ""),
         " SELECT tsmdm140.* FROM tsmdm140  WHERE tsmdm140.csar IN (N'R') ORDER BY tsmdm140.dsca"},
        {Selection("", "", "^S1^S2", "", 0),
         " SELECT tsmdm140.* FROM tsmdm140  WHERE EXISTS ( SELECT tsmdm135.emno FROM tsmdm135 WHERE tsmdm135.emno "
         "= tsmdm140.emno AND  tsmdm135.skll IN (N'S1',N'S2') GROUP BY tsmdm135.emno ) ORDER BY tsmdm140.dsca"},
        {Selection("^A", "", "^", ""),
         " SELECT tsmdm140.* FROM tsmdm140  WHERE tsmdm140.cwoc IN (N'A') AND NOT EXISTS  ( SELECT tsmdm135.emno "
         "FROM tsmdm135 WHERE tsmdm135.emno = tsmdm140.emno  ) ORDER BY tsmdm140.dsca"},
        {Selection("", "", "", "^T"),
         head + " WHERE EXISTS" + "(" + " SELECT tcccp030.ract FROM tcccp030 WHERE ( tcccp030.ccal = tsmdm140.ccal OR "
             + " ( tsmdm100.ccal = tcccp030.ccal AND (tsmdm140.ccal = N' ' OR tsmdm140.ccal IS NULL))) AND "
             + "tcccp030.ract IN " + "(N'T')" + " AND " + "TO_CHAR(" + "tcccp030.stdt" + OracleClose + " <= '"
             + "2024-01-07" + " 23:59:59" + "'" + " AND " + "TO_CHAR(" + "tcccp030.endt " + OracleClose + " >= '"
             + "2024-01-05" + " 00:00:00" + "'" + ")" + " and tsmdm100.cwoc = tsmdm140.cwoc"
             + " ORDER BY tsmdm140.dsca"},
        {Selection("^A^B", "", "^S1^S2", "^T"),
         head + " WHERE tsmdm140.cwoc IN (N'A',N'B')" + " AND EXISTS " + " (" + skills + " )" + " AND EXISTS" + " ("
             + " select tcccp030.ract from tcccp030 where ( tcccp030.ccal = tsmdm140.ccal or "
             + " ( tsmdm100.ccal = tcccp030.ccal AND (tsmdm140.ccal = N' ' OR tsmdm140.ccal IS NULL) )) and "
             + " tcccp030.ract in " + "(N'T')" + " AND " + "TO_CHAR(" + "tcccp030.stdt" + OracleClose + " <= '"
             + "2024-01-07" + " 23:59:59" + "'" + " AND " + "TO_CHAR(" + "tcccp030.endt" + OracleClose + " >= '"
             + "2024-01-05" + " 00:00:00" + "'" + " )" + " and tsmdm100.cwoc = tsmdm140.cwoc"
             + " ORDER BY tsmdm140.dsca"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.GetString());
        EXPECT_STREQ(c.expected, oracle.LaodServiceEmployeesSql(c.settings, from, to));
    }

    CServiceEmployee engineer;
    engineer.emno = "E'1";
    EXPECT_STREQ("SELECT COUNT(*) FROM tsmdm135 WHERE tsmdm135.emno = N'E''1' AND tsmdm135.skll IN (N'S1',N' ')",
                 oracle.GetSkillCountOfEngineerSql(Selection("", "", " ^S1^ ", ""), engineer));
}

TEST_F(StatementTextTest, AvailabilityOfTheSqlServerDialectAfterAnotherCondition)
{
    const CString expected = CString(" SELECT tsmdm140.*,tsmdm100.ccal FROM tsmdm140,tsmdm100 ")
        + " WHERE tsmdm140.csar IN (N'R')" + " AND EXISTS" + " ("
        + " select tcccp030.ract from tcccp030 where ( tcccp030.ccal = tsmdm140.ccal or "
        + " ( tsmdm100.ccal = tcccp030.ccal and tsmdm140.ccal = '' )) and tcccp030.ract in " + "(N'T')"
        + " AND tcccp030.stdt <= " + "{Ts " + " '" + "2024-01-07" + " 23:59:59" + "' " + "}"
        + " AND tcccp030.endt >= " + "{Ts " + " '" + "2024-01-05" + " 00:00:00" + "'" + "}" + " )"
        + " and tsmdm100.cwoc = tsmdm140.cwoc" + " ORDER BY tsmdm140.dsca";
    EXPECT_STREQ(expected, Dialect(SqlServer).LaodServiceEmployeesSql(Selection("", "^R", "", "^T"),
                                                                      COleDateTime(2024, 1, 5, 0, 0, 0),
                                                                      COleDateTime(2024, 1, 7, 0, 0, 0)));
}

// The window of calendar lines holds the whole of its last day in both dialects.
TEST_F(StatementTextTest, CalendarWindowHoldsItsLastDay)
{
    const COleDateTime from(2024, 1, 5, 10, 30, 0);
    const COleDateTime to(2024, 1, 7, 8, 0, 0);
    const auto window = [](const CString &open, const CString &close) {
        const CString start = open + " '2024-01-05 00:00:00'" + close;
        const CString end = open + " '2024-01-07 23:59:59'" + close;
        return " ((tcccp030.ustm >= " + start + " AND " + " tcccp030.ustm <= " + end + ") OR (" + "tcccp030.uftm >= "
            + start + " AND " + "tcccp030.uftm <= " + end + ") OR " + " ( tcccp030.ustm < " + start + " AND "
            + "tcccp030.uftm > " + end + "))";
    };
    const CString head = " SELECT ccal, ract, ustm, uftm, ahrs FROM tcccp030 WHERE tcccp030.ccal = N'C''1' AND ";
    const CString tail = " ORDER BY tcccp030.ccal, tcccp030.ract, tcccp030.ustm  ";

    EXPECT_STREQ(head + window("TO_DATE(", OracleClose) + " AND tcccp030.ract IN (N'T')" + tail,
                 Dialect(Oracle).LoadCalendarLinesSql("C'1", Selection("", "", "", " ^T "), from, to));
    EXPECT_STREQ(head + window("{Ts ", "}") + tail,
                 Dialect(SqlServer).LoadCalendarLinesSql("C'1", Selection("", "", "", ""), from, to));
}

TEST_F(StatementTextTest, FilterInsertHandsBackItsId)
{
    EXPECT_STREQ("INSERT INTO Filters (seco,tviw,fltr)  OUTPUT INSERTED.cflt VALUES ( N'S''1', 2 , N'Mine')",
                 Dialect(SqlServer).InsertFilterSql("S'1", 2, "Mine", 0));
    EXPECT_STREQ("INSERT INTO Filters (cflt,seco,tviw,fltr)  VALUES ( 17, N'S''1', 2 , N'Mine')",
                 Dialect(Oracle).InsertFilterSql("S'1", 2, "Mine", 17));
    EXPECT_STREQ("SELECT Filters_cflt.NEXTVAL FROM DUAL", CoreProbe::NextFilterIdSql());
    EXPECT_STREQ("INSERT INTO FilterConditions (cflt,seqn,cfld,oper,valu)  VALUES ( 17 , 1 , 4 , 2 , N'O''Brien')",
                 Dialect(Oracle).InsertFilterConditionSql(17, 1, 4, 2, "O'Brien"));
}

TEST_F(StatementTextTest, OracleSchemaSwitchTakesOnlyPlainIdentifiers)
{
    EXPECT_STREQ("ALTER SESSION SET CURRENT_SCHEMA = ERP_1", m_access.SchemaStatement("ERP_1"));
    for (const char *name : {"", "erp; DROP TABLE x", "1erp", "\"erp\"", "erp x"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(m_access.SchemaStatement(name), CAdoException);
    }
}

CUserSettings FixedSettings()
{
    CUserSettings settings;
    settings.seco = "U'1";
    settings.dsca = "Dispatch  ";
    settings.pbst = COleDateTime(2024, 3, 1, 0, 0, 0);
    settings.pbet = COleDateTime(2024, 3, 31, 23, 59, 59);
    settings.tost.SetTime(7, 30, 0);
    settings.toet.SetTime(18, 0, 5);
    settings.cvst = COleDateTime(2024, 3, 4, 9, 5, 0);
    settings.scse = "^C1";
    settings.obdc = "2";
    settings.abdc = "3";
    return settings;
}

TEST_F(StatementTextTest, SettingsRowOfTheOracleDialect)
{
    CoreProbe &oracle = Dialect(Oracle);
    const CUserSettings settings = FixedSettings();
    EXPECT_STREQ("INSERT INTO tslmt001 (seco,dsca,vers,pbst,pbet,tost,toet,uset,vidt,vitt,scse, sase, skse, dspr, aurf, "
                 "rein, obdc, abdc, grid, plmd, rlst, rlen) VALUES (N'U''1',N'Dispatch  ',1,"
                 "TO_DATE( '2024-03-01', 'yyyy-mm-dd'),TO_DATE( '2024-03-31', 'yyyy-mm-dd'),"
                 "TO_DATE( '07:30:00', 'HH24:MI:SS'),TO_DATE( '18:00:05', 'HH24:MI:SS'),0,0,0,N'^C1',N' ',N' ',1,0,0,"
                 "N'2',N'3',0,0,0,0)",
                 oracle.InsertSettingsSql(1, settings, " Insert: "));
    EXPECT_STREQ("UPDATE  tslmt001 SET  dsca = N'Dispatch', vers = 1, pbst = TO_DATE( '2024-03-01','yyyy-mm-dd'), "
                 "pbet = TO_DATE( '2024-03-31','yyyy-mm-dd'), tost = TO_DATE( '07:30:00','HH24:MI:SS'), "
                 "toet = TO_DATE( '18:00:05','HH24:MI:SS'), uset = 0, vidt = 0, vitt = 0, scse = N'^C1', sase = N' ', "
                 "skse = N' ', dspr = 1, aurf = 0, rein = 0, obdc = N'2', abdc = N'3', grid = 0, plmd = 0, rlst = 0, "
                 "rlen = 0 WHERE seco = N'U''1'",
                 oracle.UpdateSettingsSql(1, settings, " Update: "));

    const CString insert002 = oracle.InsertSettingsSql(2, settings, " Insert: ");
    EXPECT_NE(-1, insert002.Find(",TO_DATE( '2024-03-04 09:05:00', 'yyyy-mm-dd HH24:MI:SS'))"));
    const CString update002 = oracle.UpdateSettingsSql(2, settings, " Update: ");
    EXPECT_NE(-1, update002.Find(" fonc = 0, fint = 0, bcna = "));
    EXPECT_NE(-1, update002.Find(" cvst = TO_DATE( '2024-03-04 09:05:00','yyyy-mm-dd HH24:MI:SS') WHERE seco = "));
    EXPECT_EQ(0, update002.Find("UPDATE tslmt002 SET  vfro = 1,"));
    EXPECT_EQ(0, oracle.UpdateSettingsSql(3, settings, " Update: ").Find("UPDATE  tslmt003 SET  cfse = N' ',"));
}

// The Oracle rows of the second and third settings tables, whole.
TEST_F(StatementTextTest, SettingsRowsOfTheOracleDialectWhole)
{
    CoreProbe &oracle = Dialect(Oracle);
    const CUserSettings settings = FixedSettings();
    const CString orpo = "N'0001020304050607080910111213141516171819202122232425262728293031323334353637'";
    const CString acpo = "N'000102030405060708091011121314151617181920212223242526272829303132333435363738'";
    struct Case
    {
        CString written;
        CString expected;
    };
    const Case cases[] = {
        {oracle.InsertSettingsSql(2, settings, " Insert: "),
         "INSERT INTO tslmt002 (seco, vfro,vplo,vrlo,vcmo,vcoo,vcao,vclo,dsuo,dsua,flyn,flin,ftna,fonr,fonc,bcna,cfro,"
         "cplo,crlo,ccmo,ccoo,ccao,cclo,sybl,syem,syap,syaa,orpo,acpo,avse,cavb,fint,tobe,tobc,tabe,tabo,tpbc,tpbo,catm,"
         "cdtm,cctm,cjtm,crtm,alsk,cvma,vmaf,cvmi,vmif,cvmt,cvmc,cvst) VALUES (N'U''1',1,1,1,1,1,1,1,N'1',N'1',0,0,0,0,"
         "0,8421504,12615680,8830969,4171324,7497560,8388672,8454143,32896,0,0,0,0,"
             + orpo + "," + acpo
             + ",N' ',N' ',0,N'00',N'00',N'00',N'00',N'00',N'00',5744565,32768,32896,8388672,7497560,1,0,0,0,0,0,1,"
               "TO_DATE( '2024-03-04 09:05:00', 'yyyy-mm-dd HH24:MI:SS'))"},
        {oracle.UpdateSettingsSql(2, settings, " Update: "),
         "UPDATE tslmt002 SET  vfro = 1, vplo = 1, vrlo = 1, vcmo = 1, vcoo = 1, vcao = 1, vclo = 1, dsuo = N'1', "
         "dsua = N'1', flyn = 0, flin = 0, ftna = 0, fonr = 0, fonc = 0, fint = 0, bcna = 8421504, cfro = 12615680, "
         "cplo = 8830969, crlo = 4171324, ccmo = 7497560, ccoo = 8388672, ccao = 8454143, cclo = 32896, sybl = 0, "
         "syem = 0, syap = 0, syaa = 0, orpo = "
             + orpo + ", acpo = " + acpo
             + ", avse = N' ', cavb = N' ', tobe = N'00', tobc = N'00', tabe = N'00', tabo = N'00', tpbc = N'00', "
               "tpbo = N'00', catm = 5744565, cdtm = 32768, cctm = 32896, cjtm = 8388672, crtm = 7497560, alsk = 1, "
               "cvma = 0, vmaf = 0, cvmi = 0, vmif = 0, cvmt = 0, cvmc = 1, "
               "cvst = TO_DATE( '2024-03-04 09:05:00','yyyy-mm-dd HH24:MI:SS') WHERE seco = N'U''1'"},
        {oracle.InsertSettingsSql(3, settings, " Insert: "),
         "INSERT INTO tslmt003 (seco,cfse,vfrp,vrlp,vfip,vtrp,vcmp,crla,cfrp,crlp,cflp,ctrp,ccmp,cpts,csrp,bcrs,bcrv,"
         "bctv,bcsa,prsh,zefpath, zefEngineMachine, vxpa) VALUES (N'U''1',N' ',1,1,1,1,1,0,12615680,5744565,32768,"
         "32768,32768,N' ',N' ',12632256,12632256,12632256,12632256,10,N' ',N' ',N' ')"},
        {oracle.UpdateSettingsSql(3, settings, " Update: "),
         "UPDATE  tslmt003 SET  cfse = N' ', vfrp = 1, vrlp = 1, vfip = 1, vtrp = 1, vcmp = 1, crla = 0, "
         "cfrp = 12615680, crlp = 5744565, cflp = 32768, ctrp = 32768, ccmp = 32768, cpts = N' ', csrp = N' ', "
         "bcrs = 12632256, bcrv = 12632256, bctv = 12632256, bcsa = 12632256, prsh = 10, zefpath = N' ', "
         "zefEngineMachine = N' ', vxpa = N' ' WHERE seco = N'U''1'"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(c.expected, c.written);
}

TEST_F(StatementTextTest, SettingsDatesOfTheSqlServerDialect)
{
    CoreProbe &server = Dialect(SqlServer);
    const CUserSettings settings = FixedSettings();
    const CString insert001 = server.InsertSettingsSql(1, settings, " Insert: ");
    EXPECT_NE(-1, insert001.Find(",{d  '2024-03-01'},{d  '2024-03-31'},{t  '07:30:00'},{t  '18:00:05'},"));
    EXPECT_NE(-1, server.UpdateSettingsSql(2, settings, " Update: ").Find(" cvst = {Ts  '2024-03-04 09:05:00'} "));
    EXPECT_STREQ("SELECT tslmt001.*, tslmt002.*, tslmt003.* FROM tslmt001, tslmt002, tslmt003 WHERE tslmt001.seco = "
                 "N'U''1' AND tslmt002.seco = N'U''1' AND tslmt003.seco = N'U''1'",
                 server.LoadSettingCodeDetailsSql("U'1"));
}

// Digit columns hold what the program puts there; a quote in them must not break the text.
TEST_F(StatementTextTest, ToolTipMasksAreQuoteDoubled)
{
    CUserSettings settings = FixedSettings();
    settings.tobe = "01'";
    settings.tobc = "";
    EXPECT_STREQ("UPDATE tslmt002 SET  tobe = N'01''', tobc = N'', tabe = N'00', tabo = N'00', tpbc = N'00', "
                 "tpbo = N'00' WHERE seco = N'U''1'",
                 Dialect(Oracle).UpdateToolTipFieldsSql(settings));
}

} // namespace
