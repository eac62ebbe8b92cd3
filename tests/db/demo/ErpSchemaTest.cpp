#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <strings.h>

namespace {

// Columns read by position: (table, 1-based position, name).
struct Position
{
    const char *table;
    int position;
    const char *name;
};

const Position BoundPositions[] = {
    {"tssoc200", 1, "orno"}, {"tssoc200", 2, "ccfg"}, {"tssoc200", 3, "lcad"}, {"tssoc200", 5, "ordt"},
    {"tssoc200", 6, "osta"}, {"tssoc200", 7, "cwoc"}, {"tssoc200", 8, "csar"}, {"tssoc200", 9, "emno"},
    {"tssoc200", 11, "blyn"}, {"tssoc200", 12, "ityn"}, {"tssoc200", 13, "crit"}, {"tssoc200", 14, "ordu"},
    {"tssoc200", 15, "tvdu"}, {"tssoc200", 16, "pstm"}, {"tssoc200", 17, "pftm"}, {"tssoc200", 18, "estm"},
    {"tssoc200", 19, "lftm"}, {"tssoc200", 20, "otim"}, {"tssoc200", 21, "appo"}, {"tssoc200", 22, "rsrp"},
    {"tssoc200", 23, "tstm"}, {"tssoc200", 24, "astm"}, {"tssoc200", 25, "aftm"}, {"tssoc200", 41, "csco"},
    {"tssoc200", 42, "csqu"}, {"tssoc200", 55, "stbp"}, {"tssoc200", 61, "emer"}, {"tssoc200", 63, "ract"},
    {"tssoc200", 65, "stna"},
    {"tccom130", 1, "cadr"}, {"tccom130", 2, "nama"}, {"tccom130", 3, "namc"}, {"tccom130", 4, "hono"},
    {"tccom130", 5, "name"}, {"tccom130", 6, "pstc"},
    {"tssoc210", 1, "orno"}, {"tssoc210", 2, "acln"}, {"tssoc210", 3, "crac"}, {"tssoc210", 4, "dsca"},
    {"tssoc210", 5, "cstp"}, {"tssoc210", 7, "cagr"}, {"tssoc210", 8, "ccfg"}, {"tssoc210", 9, "crob"},
    {"tssoc210", 10, "oseq"}, {"tssoc210", 14, "ccll"}, {"tssoc210", 18, "crtc"}, {"tssoc210", 19, "prpr"},
    {"tssoc210", 20, "cupr"}, {"tssoc210", 21, "obpr"}, {"tssoc210", 22, "cprl"}, {"tssoc210", 23, "cstn"},
    {"tssoc210", 29, "asta"}, {"tssoc210", 30, "skla"}, {"tssoc210", 31, "sklb"}, {"tssoc210", 32, "sklc"},
    {"tssoc210", 45, "acdu"}, {"tssoc210", 46, "appo"}, {"tssoc210", 47, "pstm"}, {"tssoc210", 48, "pftm"},
    {"tssoc210", 49, "estm"}, {"tssoc210", 50, "lftm"}, {"tssoc210", 51, "astm"}, {"tssoc210", 52, "aftm"},
    {"tssoc206", 2, "asln"}, {"tssoc206", 4, "emno"}, {"tssoc206", 5, "dltm"}, {"tssoc206", 6, "actm"},
    {"tssoc206", 7, "rjtm"}, {"tssoc206", 8, "pstm"}, {"tssoc206", 9, "pftm"}, {"tssoc206", 10, "astm"},
    {"tssoc206", 11, "aftm"}, {"tssoc206", 12, "jctm"}, {"tssoc206", 13, "ltct"},
    {"tsspc200", 1, "ccfg"}, {"tsspc200", 2, "crac"}, {"tsspc200", 3, "aseq"}, {"tsspc200", 4, "dsca"},
    {"tsspc200", 6, "cagr"}, {"tsspc200", 7, "cstp"}, {"tsspc200", 8, "cwoc"}, {"tsspc200", 10, "crob"},
    {"tsspc200", 11, "oseq"}, {"tsspc200", 12, "esct"}, {"tsspc200", 13, "psct"}, {"tsspc200", 14, "pfct"},
    {"tsspc200", 15, "lfct"}, {"tsspc200", 19, "adur"}, {"tsspc200", 20, "trtm"}, {"tsspc200", 21, "skla"},
    {"tsspc200", 22, "sklb"}, {"tsspc200", 23, "sklc"}, {"tsspc200", 25, "appo"}, {"tsspc200", 26, "stat"},
    {"tsspc200", 34, "orno"}, {"tsspc200", 35, "acln"},
    {"tsmdm140", 1, "emno"}, {"tsmdm140", 2, "dsca"}, {"tsmdm140", 3, "cwoc"}, {"tsmdm140", 4, "csar"},
    {"tsmdm140", 9, "ccal"}, {"tscfg220", 1, "ccfg"}, {"tscfg220", 2, "dsca"}, {"tscfg200", 1, "ccfg"},
    {"tscfg200", 2, "crob"}, {"tscfg200", 3, "oseq"}, {"tscfg200", 4, "dsca"}, {"tsmdm130", 1, "skll"},
    {"tcccp001", 1, "ract"}, {"tsmdm030", 1, "cstp"}, {"tsclm024", 1, "sltt"}, {"tsclm020", 1, "crtc"},
};

const std::map<std::string, int> ColumnCounts = {
    {"tssoc200", 66}, {"tssoc210", 53}, {"tsspc200", 36}, {"tccom130", 7},
    {"tslmt001", 22}, {"tslmt002", 51}, {"tslmt003", 23}};

// The joined settings row, in column order.
const char *const SettingsColumns =
    "seco dsca vers pbst pbet tost toet uset vidt vitt scse sase skse dspr aurf rein obdc abdc grid plmd rlst rlen "
    "seco vfro vplo vrlo vcmo vcoo vcao vclo dsuo dsua flyn flin ftna fonr fonc bcna cfro cplo crlo ccmo ccoo ccao "
    "cclo sybl syem syap syaa orpo acpo avse cavb fint tobe tobc tabe tabo tpbc tpbo catm cdtm cctm cjtm crtm alsk "
    "cvma vmaf cvmi vmif cvmt cvmc cvst seco cfse vfrp vrlp vfip vtrp vcmp crla cfrp crlp cflp ctrp ccmp cpts csrp "
    "bcrs bcrv bctv bcsa prsh zefpath zefEngineMachine vxpa";

class ErpSchemaTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_db = TestDatabase::Create(GetParam());
        ASSERT_NE(m_db, nullptr);
        m_connection = m_db->Connect();
    }

    CAdoRecordsetPtr SelectAll(const std::string &table)
    {
        return m_connection->Execute(("SELECT * FROM " + table).c_str());
    }

    std::unique_ptr<TestDatabase> m_db;
    CAdoConnectionPtr m_connection;
};

TEST_P(ErpSchemaTest, TablesReadByPositionHaveTheirColumnsInPlace)
{
    for (const auto &[table, count] : ColumnCounts)
        EXPECT_EQ(SelectAll(table)->GetFieldCount(), count) << table;
    for (const Position &p : BoundPositions) {
        CAdoRecordsetPtr rs = SelectAll(p.table);
        ASSERT_GE(rs->GetFieldCount(), p.position) << p.table;
        EXPECT_EQ(strcasecmp(rs->GetFieldName(p.position - 1).GetString(), p.name), 0)
            << p.table << " position " << p.position << " holds " << rs->GetFieldName(p.position - 1).GetString();
    }
}

TEST_P(ErpSchemaTest, SettingsJoinReadsEveryColumnInOrder)
{
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT tslmt001.*, tslmt002.*, tslmt003.* FROM tslmt001, tslmt002, tslmt003");
    std::string names;
    for (int i = 0; i < rs->GetFieldCount(); ++i)
        names += (i > 0 ? " " : "") + rs->GetFieldName(i).Str();
    EXPECT_EQ(strcasecmp(names.c_str(), SettingsColumns), 0) << names;
}

TEST_P(ErpSchemaTest, KeysRefuseDuplicatesAndFiltersNumberThemselves)
{
    m_db->Execute("INSERT INTO tsmdm135 (emno, skll) VALUES ('E1', 'S1')");
    EXPECT_THROW(m_db->Execute("INSERT INTO tsmdm135 (emno, skll) VALUES ('E1', 'S1')"), CAdoException);
    m_db->Execute("INSERT INTO Filters (seco, tviw, fltr) VALUES (N'A', 1, N'one')");
    m_db->Execute("INSERT INTO Filters (seco, tviw, fltr) VALUES (N'A', 1, N'two')");
    CAdoRecordsetPtr rs = m_connection->Execute("SELECT cflt FROM Filters ORDER BY cflt ASC");
    ASSERT_EQ(rs->GetRecordCount(), 2);
    const int first = rs->GetInt(0);
    rs->MoveNext();
    EXPECT_GT(first, 0);
    EXPECT_GT(rs->GetInt(0), first);
    // Conditions are not unique per (filter, sequence).
    m_db->Execute("INSERT INTO FilterConditions (cflt, seqn, cfld, oper, valu) VALUES (1, 1, 0, 0, N'x')");
    EXPECT_NO_THROW(m_db->Execute("INSERT INTO FilterConditions (cflt, seqn, cfld, oper, valu) VALUES (1, 1, 0, 0, N'x')"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpSchemaTest, testing::ValuesIn(TestEngines()), TestEngineName());

TEST(ErpSchemaFilesTest, BothEnginesDefineTheSameColumns)
{
    const std::vector<std::string> engines = TestEngines();
    std::map<std::string, std::string> columns[2];
    const char *const tables[] = {"tsparameters", "tsmdm030", "tsclm024", "tsclm020", "tsmdm130", "tcccp001", "tsmdm100",
                                  "tsmdm105", "tsmdm140", "tsmdm135", "tcccp030", "tccom130", "tscfg220", "tscfg200",
                                  "tssoc200", "tssoc210", "tssoc206", "tsspc200", "tssoc200_audit", "tssoc210_audit",
                                  "tssoc206_audit", "tstables", "tsfullsyncs", "Filters", "FilterConditions",
                                  "tslmt001", "tslmt002", "tslmt003"};
    for (int e = 0; e < 2; ++e) {
        auto db = TestDatabase::Create(engines[static_cast<std::size_t>(e)]);
        ASSERT_NE(db, nullptr);
        CAdoConnectionPtr connection = db->Connect();
        for (const char *table : tables) {
            CAdoRecordsetPtr rs = connection->Execute((std::string("SELECT * FROM ") + table).c_str());
            std::string names;
            for (int i = 0; i < rs->GetFieldCount(); ++i)
                names += rs->GetFieldName(i).Str() + " ";
            for (char &ch : names)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            columns[e][table] = names;
        }
    }
    EXPECT_EQ(columns[0], columns[1]);
}

} // namespace
