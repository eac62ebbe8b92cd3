// The full load of the orders-by-engineer and activities-by-engineer views on the large
// demo company (the queue loader and one engineer-row loader per engineer), through the
// planning store and, for comparison, the same statements fetched straight through the
// ODBC API in the same run.
//
//   build/bench/planning/bench_planning [--benchmark_min_time=1]
//
// SQLite driver; the database is generated once per run in a temporary folder. With
// PLANDORA_BENCH_SQL set, the raw benchmarks also write the statements they run, in
// SQLite's dialect, one per line to that file (for EXPLAIN QUERY PLAN in sqlite3).
#include "LargeDemoDatabase.h"
#include "db/planning/CDataAccess.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrderList.h"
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

const char *const Dsn = "bench_planning_sqlite";

void PrepareDatabase()
{
    PrepareLargeDemoDatabase(Dsn, "plandora-bench-planning");
}

// The store with its statement texts reachable, for the raw comparison.
class BenchAccess : public CDataAccess
{
public:
    using CDataAccess::LaodServiceActivitiesSql;
    using CDataAccess::LoadAssignedServiceActivitiesSql;
    using CDataAccess::LoadAssignedServiceOrdersSql;
    using CDataAccess::LoadServiceOrdersSql;
    using CDataAccess::OpenQuery;
};

void Open(BenchAccess &access)
{
    PrepareDatabase();
    if (access.OpenCommunication(CUserSettings(), "", "", Dsn, "", "1") != 1)
        throw std::runtime_error("cannot open the benchmark database");
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
}

// The planner's window: two weeks before and four after the demo day.
const COleDateTime From(2024, 2, 19, 0, 0, 0);
const COleDateTime To(2024, 4, 1, 0, 0, 0);

std::vector<CServiceEmployee> Engineers(BenchAccess &access)
{
    std::vector<CServiceEmployee> engineers;
    CAdoRecordsetPtr rows = access.OpenQuery("SELECT emno FROM tsmdm140 ORDER BY emno");
    for (; !rows->IsEOF(); rows->MoveNext()) {
        CServiceEmployee engineer;
        engineer.emno = rows->GetText(0);
        engineers.push_back(engineer);
    }
    return engineers;
}

// The statements in SQLite's own dialect, translated once before the timing.
std::vector<std::string> NativeStatements(const std::vector<CString> &statements)
{
    std::vector<std::string> native;
    for (const CString &sql : statements)
        native.push_back(CSqlDialectBridge::Translate(sql.Str(), SqlEngine::SQLite));
    if (const char *file = std::getenv("PLANDORA_BENCH_SQL")) {
        std::ofstream out(file, std::ios::app);
        for (const std::string &sql : native)
            out << sql << ";\n";
    }
    return native;
}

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

    // Every column of every row read as text, nothing kept. The text is already in the
    // engine's own dialect, as a program written for SQLite would send it.
    long Fetch(std::string text)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        if (!SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS))) {
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            throw std::runtime_error("statement failed: " + text);
        }
        SQLSMALLINT columns = 0;
        SQLNumResultCols(stmt, &columns);
        char buffer[512];
        SQLLEN indicator = 0;
        long rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(stmt))) {
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
                SQLGetData(stmt, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
            ++rows;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return rows;
    }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
};

void OrdersByEngineerView(benchmark::State &state)
{
    BenchAccess access;
    Open(access);
    const std::vector<CServiceEmployee> engineers = Engineers(access);
    long rows = 0;
    for (auto _ : state) {
        CServiceOrderList queue;
        access.LoadServiceOrders(30, CUserSettings(), &queue, From, To);
        rows = queue.GetCount();
        for (const CServiceEmployee &engineer : engineers) {
            CServiceOrderList row;
            access.LoadAssignedServiceOrders(engineer, CUserSettings(), &row, From, To);
            rows += row.GetCount();
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void OrdersByEngineerViewRaw(benchmark::State &state)
{
    BenchAccess access;
    Open(access);
    const std::vector<CServiceEmployee> engineers = Engineers(access);
    std::vector<CString> statements{access.LoadServiceOrdersSql(30, CUserSettings(), From, To)};
    for (const CServiceEmployee &engineer : engineers)
        statements.push_back(access.LoadAssignedServiceOrdersSql(engineer, CUserSettings(), From, To));
    const std::vector<std::string> native = NativeStatements(statements);
    RawConnection raw;
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const std::string &sql : native)
            rows += raw.Fetch(sql);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ActivitiesByEngineerView(benchmark::State &state)
{
    BenchAccess access;
    Open(access);
    const std::vector<CServiceEmployee> engineers = Engineers(access);
    long rows = 0;
    for (auto _ : state) {
        CServiceActivityList queue;
        access.LaodServiceActivities(30, CUserSettings(), &queue, From, To);
        rows = queue.GetCount();
        for (const CServiceEmployee &engineer : engineers) {
            CServiceActivityList row;
            access.LoadAssignedServiceActivities(engineer, CUserSettings(), &row, From, To);
            rows += row.GetCount();
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ActivitiesByEngineerViewRaw(benchmark::State &state)
{
    BenchAccess access;
    Open(access);
    const std::vector<CServiceEmployee> engineers = Engineers(access);
    std::vector<CString> statements{access.LaodServiceActivitiesSql(30, CUserSettings(), From, To)};
    for (const CServiceEmployee &engineer : engineers)
        statements.push_back(access.LoadAssignedServiceActivitiesSql(engineer, CUserSettings(), From, To));
    const std::vector<std::string> native = NativeStatements(statements);
    RawConnection raw;
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const std::string &sql : native)
            rows += raw.Fetch(sql);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The share of the dialect translation in the activities view: every statement of one
// full load turned into SQLite's dialect.
void ActivitiesByEngineerTranslation(benchmark::State &state)
{
    BenchAccess access;
    Open(access);
    const std::vector<CServiceEmployee> engineers = Engineers(access);
    std::vector<CString> statements{access.LaodServiceActivitiesSql(30, CUserSettings(), From, To)};
    for (const CServiceEmployee &engineer : engineers)
        statements.push_back(access.LoadAssignedServiceActivitiesSql(engineer, CUserSettings(), From, To));
    for (auto _ : state)
        benchmark::DoNotOptimize(NativeStatements(statements));
}

} // namespace

BENCHMARK(OrdersByEngineerView)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdersByEngineerViewRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivitiesByEngineerView)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivitiesByEngineerViewRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivitiesByEngineerTranslation)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
