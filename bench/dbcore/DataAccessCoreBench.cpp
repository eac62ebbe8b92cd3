// The reference data and the engineers of the large demo company, read through the
// database-access object (statement, bridge, recordset, binding, records, lists) and, for
// comparison, with the same statements straight through the ODBC API into bound buffers.
//
//   build/bench/dbcore/bench_dbcore [--benchmark_min_time=1]
//
// SQLite driver; the database is generated once per run in a temporary folder.
#include "db/core/CDataAccessCore.h"
#include "LargeDemoDatabase.h"
#include "model/CAvailabilityTypeList.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CResponseTimeList.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceEmployeeList.h"
#include "model/CServiceTypeList.h"
#include "model/CSkillList.h"
#include "model/CUserSettings.h"
#include "platform/ado/CSqlDialectBridge.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const Dsn = "bench_dbcore_sqlite";

void PrepareDatabase()
{
    PrepareLargeDemoDatabase(Dsn, "plandora-bench-dbcore");
}

void OpenAccess(CDataAccessCore &access)
{
    PrepareDatabase();
    if (access.OpenCommunication(CUserSettings(), "", "", Dsn, "", "1") != 1)
        throw std::runtime_error("cannot open the benchmark database");
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
}

// The selection of the availability case: two centres, working and overtime lines in one
// week.
CUserSettings AvailabilitySelection()
{
    CUserSettings settings;
    settings.scse = "^SC01^SC02";
    settings.avse = "^WORK^OVTM";
    return settings;
}

const COleDateTime WeekStart(2024, 3, 4, 0, 0, 0);
const COleDateTime WeekEnd(2024, 3, 8, 0, 0, 0);

// --- Raw ODBC: the same statements into bound buffers, nothing kept ---------------------

struct Column
{
    int ordinal;
    SQLSMALLINT type; // SQL_C_CHAR, SQL_C_SLONG or SQL_C_DOUBLE
    int characters;
};

class RawConnection
{
public:
    RawConnection()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        std::string text = std::string("DSN=") + Dsn;
        if (!SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS, nullptr,
                                            0, nullptr, SQL_DRIVER_NOPROMPT)))
            throw std::runtime_error("cannot connect");
    }
    ~RawConnection()
    {
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }

    long Fetch(const CString &sqlServerText, const std::vector<Column> &columns)
    {
        std::string text = CSqlDialectBridge::Translate(sqlServerText.View(), SqlEngine::SQLite);
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        if (!SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS))) {
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            throw std::runtime_error("statement failed: " + text);
        }
        std::vector<std::vector<char>> buffers(columns.size());
        std::vector<SQLLEN> indicators(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Column &column = columns[i];
            buffers[i].resize(column.type == SQL_C_CHAR ? static_cast<std::size_t>(column.characters) * 4 + 1 : 8);
            SQLBindCol(stmt, static_cast<SQLUSMALLINT>(column.ordinal), column.type, buffers[i].data(),
                       static_cast<SQLLEN>(buffers[i].size()), &indicators[i]);
        }
        long rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(stmt)))
            ++rows;
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return rows;
    }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
};

// The seven reference statements with the columns their bindings take.
struct Query
{
    CString sql;
    std::vector<Column> columns;
};

std::vector<Query> ReferenceQueries()
{
    const SQLSMALLINT text = SQL_C_CHAR;
    return {
        {"SELECT cwoc,dsca,wctp,cmwc FROM tsmdm100 order by cwoc", {{1, text, 6}, {2, text, 30}, {3, SQL_C_SLONG, 0}, {4, text, 6}}},
        {"SELECT csar, dsca,artp,cmsa,cwoc FROM tsmdm105 order by csar",
         {{1, text, 3}, {2, text, 30}, {3, SQL_C_SLONG, 0}, {4, text, 3}, {5, text, 6}}},
        {"SELECT * FROM tsmdm130 order by skll", {{1, text, 4}, {2, text, 30}}},
        {"SELECT * FROM tsclm024 ORDER BY sltt", {{1, SQL_C_DOUBLE, 0}, {2, text, 30}}},
        {"SELECT * FROM tsclm020",
         {{1, text, 3}, {2, text, 30}, {3, text, 9}, {4, SQL_C_DOUBLE, 0}, {5, SQL_C_DOUBLE, 0}, {6, SQL_C_DOUBLE, 0}}},
        {"SELECT * FROM tsmdm030", {{1, text, 3}, {2, text, 30}, {3, text, 50}, {4, text, 6}, {5, SQL_C_SLONG, 0}}},
        {"SELECT * FROM tcccp001 WHERE EXISTS( SELECT tcccp030.ract FROM tcccp030 WHERE tcccp030.ract = tcccp001.ract) "
         "ORDER BY tcccp001.ract ",
         {{1, text, 6}, {2, text, 30}}},
    };
}

const std::vector<Column> EngineerColumns = {{1, SQL_C_CHAR, 6}, {2, SQL_C_CHAR, 35}, {3, SQL_C_CHAR, 6},
                                             {4, SQL_C_CHAR, 3}, {8, SQL_C_CHAR, 6}, {7, SQL_C_DOUBLE, 0},
                                             {9, SQL_C_CHAR, 9}, {10, SQL_C_CHAR, 9}};

CString EngineerSql(bool availability)
{
    // The texts LaodServiceEmployees builds for these selections.
    if (!availability)
        return " SELECT tsmdm140.* FROM tsmdm140  ORDER BY tsmdm140.dsca";
    return " SELECT tsmdm140.*,tsmdm100.ccal FROM tsmdm140,tsmdm100  WHERE tsmdm140.cwoc IN (N'SC01',N'SC02') AND EXISTS"
           " ( select tcccp030.ract from tcccp030 where ( tcccp030.ccal = tsmdm140.ccal or  ( tsmdm100.ccal = "
           "tcccp030.ccal and tsmdm140.ccal = '' )) and tcccp030.ract in (N'WORK',N'OVTM') AND tcccp030.stdt <= {Ts  "
           "'2024-03-08 23:59:59' } AND tcccp030.endt >= {Ts  '2024-03-04 00:00:00'} ) and tsmdm100.cwoc = "
           "tsmdm140.cwoc ORDER BY tsmdm140.dsca";
}

// --- Benchmarks ------------------------------------------------------------------------

void ReferenceDataAccess(benchmark::State &state)
{
    CDataAccessCore access;
    OpenAccess(access);
    long rows = 0;
    for (auto _ : state) {
        CServiceCenterList centres;
        CServiceAreaList areas;
        CSkillList skills;
        CPriorityTimeScaleList scales;
        CResponseTimeList times;
        CServiceTypeList types;
        CAvailabilityTypeList availability;
        access.LoadServiceCenters(&centres);
        access.LoadServiceAreas(&areas);
        access.LoadSkills(&skills);
        access.LoadPriorityTimeScales(&scales);
        access.LoadResponseTimes(&times);
        access.LoadServiceTypes(&types);
        access.LoadAvailabilityType(&availability);
        rows = centres.GetCount() + areas.GetCount() + skills.GetCount() + scales.GetCount() + times.GetCount()
            + types.GetCount() + availability.GetCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ReferenceDataRawOdbc(benchmark::State &state)
{
    PrepareDatabase();
    RawConnection connection;
    const std::vector<Query> queries = ReferenceQueries();
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const Query &query : queries)
            rows += connection.Fetch(query.sql, query.columns);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void LaodServiceEmployeesAccess(benchmark::State &state)
{
    CDataAccessCore access;
    OpenAccess(access);
    const CUserSettings settings = state.range(0) != 0 ? AvailabilitySelection() : CUserSettings();
    long rows = 0;
    for (auto _ : state) {
        CServiceEmployeeList engineers;
        access.LaodServiceEmployees(settings, &engineers, WeekStart, WeekEnd);
        rows = engineers.GetCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void LaodServiceEmployeesRawOdbc(benchmark::State &state)
{
    PrepareDatabase();
    RawConnection connection;
    const CString sql = EngineerSql(state.range(0) != 0);
    long rows = 0;
    for (auto _ : state)
        rows = connection.Fetch(sql, EngineerColumns);
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(ReferenceDataAccess)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceDataRawOdbc)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaodServiceEmployeesAccess)->ArgNames({"avail"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaodServiceEmployeesRawOdbc)->ArgNames({"avail"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
