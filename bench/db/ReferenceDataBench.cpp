// Reading the reference data and the engineers of the large demo company: once straight
// through the ODBC API (bound columns, SQLFetch) and once through CAdoConnection with a
// record binding, to see what the recordset layer costs.
//
//   build/bench/db/bench_db [--benchmark_min_time=1]
//
// SQLite always; PostgreSQL too when the test server of scripts/start-test-services.sh runs.
#include "db/demo/CDemoDataGenerator.h"
#include "db/demo/CErpSchema.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/ado/CSqlDialectBridge.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Query
{
    const char *name;
    const char *sql;
    // Bound columns: ordinal, type, characters (text only).
    std::vector<std::tuple<int, BindType, int>> columns;
};

// The statements of the reference loaders and of the engineer loader, as the data layer
// writes them in the SQL Server dialect.
const std::vector<Query> &Queries()
{
    static const std::vector<Query> queries = {
        {"ServiceTypes", "SELECT * FROM tsmdm030",
         {{1, BindType::Text, 3}, {2, BindType::Text, 30}, {3, BindType::Text, 50}, {4, BindType::Text, 6}, {5, BindType::Flag, 0}}},
        {"PriorityTimeScales", "SELECT * FROM tsclm024 ORDER BY sltt", {{1, BindType::Double, 0}, {2, BindType::Text, 30}}},
        {"ResponseTimes", "SELECT * FROM tsclm020",
         {{1, BindType::Text, 3}, {2, BindType::Text, 30}, {3, BindType::Text, 9}, {4, BindType::Double, 0},
          {5, BindType::Double, 0}, {6, BindType::Double, 0}}},
        {"Skills", "SELECT * FROM tsmdm130 order by skll", {{1, BindType::Text, 4}, {2, BindType::Text, 30}}},
        {"AvailabilityTypes",
         "SELECT * FROM tcccp001 WHERE EXISTS( SELECT tcccp030.ract FROM tcccp030 WHERE tcccp030.ract = tcccp001.ract) "
         "ORDER BY tcccp001.ract ",
         {{1, BindType::Text, 6}, {2, BindType::Text, 30}}},
        {"ServiceCenters", "SELECT cwoc,dsca,wctp,cmwc FROM tsmdm100 order by cwoc",
         {{1, BindType::Text, 6}, {2, BindType::Text, 30}, {3, BindType::Int, 0}, {4, BindType::Text, 6}}},
        {"ServiceAreas", "SELECT csar, dsca,artp,cmsa,cwoc FROM tsmdm105 order by csar",
         {{1, BindType::Text, 3}, {2, BindType::Text, 30}, {3, BindType::Int, 0}, {4, BindType::Text, 3}, {5, BindType::Text, 6}}},
    };
    return queries;
}

const std::vector<std::tuple<int, BindType, int>> EngineerColumns = {
    {1, BindType::Text, 6}, {2, BindType::Text, 35}, {3, BindType::Text, 6}, {4, BindType::Text, 3},
    {8, BindType::Text, 6}, {7, BindType::Double, 0}, {9, BindType::Text, 9}, {10, BindType::Text, 9}};

// All engineers, and the engineers of two centres with working time in one week.
std::string EngineerQuery(bool availability)
{
    if (!availability)
        return " SELECT tsmdm140.* FROM tsmdm140  ORDER BY tsmdm140.dsca";
    return " SELECT tsmdm140.*,tsmdm100.ccal FROM tsmdm140,tsmdm100  WHERE tsmdm140.cwoc IN (N'SC01',N'SC02')"
           " AND EXISTS ( select tcccp030.ract from tcccp030 where ( tcccp030.ccal = tsmdm140.ccal or "
           " ( tsmdm100.ccal = tcccp030.ccal and tsmdm140.ccal = '' )) and tcccp030.ract in (N'WORK',N'OVTM')"
           " AND tcccp030.stdt <= {Ts  '2024-03-08 23:59:59' } AND tcccp030.endt >= {Ts  '2024-03-04 00:00:00'} )"
           " and tsmdm100.cwoc = tsmdm140.cwoc ORDER BY tsmdm140.dsca";
}

class BenchBinding : public CADORecordBinding
{
public:
    explicit BenchBinding(const std::vector<std::tuple<int, BindType, int>> &columns)
    {
        for (const auto &[ordinal, type, chars] : columns) {
            BindStatus &status = m_statuses.emplace_back();
            switch (type) {
            case BindType::Text: BindText(ordinal, m_texts.emplace_back(), chars, status); break;
            case BindType::Int: BindInt(ordinal, m_ints.emplace_back(), status); break;
            case BindType::Double: BindDouble(ordinal, m_doubles.emplace_back(), status); break;
            case BindType::Flag: BindFlag(ordinal, m_flags.emplace_back(), status); break;
            case BindType::Date: BindDate(ordinal, m_dates.emplace_back(), status); break;
            }
        }
    }

private:
    std::deque<BindStatus> m_statuses;
    std::deque<CString> m_texts;
    std::deque<int> m_ints;
    std::deque<double> m_doubles;
    std::deque<unsigned char> m_flags;
    std::deque<COleDateTime> m_dates;
};

// One data source with the large company, made once per process.
struct Source
{
    std::string connectionString;
    SqlEngine engine = SqlEngine::Other;
};

std::string DriverPath(const char *name)
{
    for (const char *dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
        if (fs::exists(fs::path(dir) / name))
            return (fs::path(dir) / name).string();
    }
    return name;
}

fs::path BenchFolder()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / "plandora-bench-db";
        fs::create_directories(path);
        const std::string pg = std::getenv("PLANDORA_PG_PORT") ? std::getenv("PLANDORA_PG_PORT") : "55432";
        std::ofstream ini(path / "odbc.ini");
        ini << "[bench_sqlite]\nDriver=" << DriverPath("libsqlite3odbc.so") << "\nDatabase=" << (path / "large.sqlite").string()
            << "\nTimeout=30000\n\n[bench_pg_admin]\nDriver=" << DriverPath("psqlodbcw.so")
            << "\nServername=127.0.0.1\nPort=" << pg << "\nDatabase=postgres\n\n[bench_pg]\nDriver=" << DriverPath("psqlodbcw.so")
            << "\nServername=127.0.0.1\nPort=" << pg << "\nDatabase=plandora_bench_large\n";
        std::ofstream(path / "odbcinst.ini").flush();
        setenv("ODBCINI", (path / "odbc.ini").c_str(), 1);
        setenv("ODBCSYSINI", path.c_str(), 1);
        return path;
    }();
    return folder;
}

void Fill(const std::string &connectionString)
{
    CAdoConnection connection;
    connection.Open(connectionString.c_str());
    CErpSchema::Apply(connection);
    CDemoDataGenerator(DemoSize::Large(), 20240105, 2024, 3, 4).Generate(connection);
}

const Source *SqliteSource()
{
    static const std::unique_ptr<Source> source = [] {
        const fs::path file = BenchFolder() / "large.sqlite";
        fs::remove(file);
        auto s = std::make_unique<Source>();
        s->connectionString = "dsn=bench_sqlite";
        s->engine = SqlEngine::SQLite;
        Fill(s->connectionString);
        return s;
    }();
    return source.get();
}

const Source *PgSource()
{
    static const std::unique_ptr<Source> source = []() -> std::unique_ptr<Source> {
        BenchFolder();
        const std::string login = ";uid=plandora;pwd=plandora";
        try {
            CAdoConnection admin;
            admin.Open(("dsn=bench_pg_admin" + login).c_str());
            admin.Execute("DROP DATABASE IF EXISTS plandora_bench_large WITH (FORCE)");
            admin.Execute("CREATE DATABASE plandora_bench_large TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
        } catch (const CAdoException &) {
            return nullptr;
        }
        auto s = std::make_unique<Source>();
        s->connectionString = "dsn=bench_pg" + login;
        s->engine = SqlEngine::PostgreSQL;
        Fill(s->connectionString);
        return s;
    }();
    return source.get();
}

// Rows read straight through the ODBC API into bound buffers.
long RawFetch(SQLHDBC dbc, const std::string &sql, const std::vector<std::tuple<int, BindType, int>> &columns)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    std::string text = sql;
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS))) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        throw std::runtime_error("statement failed: " + sql);
    }
    std::vector<std::vector<char>> buffers;
    std::vector<SQLLEN> indicators(columns.size());
    buffers.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto &[ordinal, type, chars] = columns[i];
        if (type == BindType::Text) {
            buffers.emplace_back(static_cast<std::size_t>(chars) * 4 + 1);
            SQLBindCol(stmt, static_cast<SQLUSMALLINT>(ordinal), SQL_C_CHAR, buffers.back().data(),
                       static_cast<SQLLEN>(buffers.back().size()), &indicators[i]);
        } else {
            buffers.emplace_back(sizeof(double));
            const SQLSMALLINT target = type == BindType::Double ? SQL_C_DOUBLE : SQL_C_SLONG;
            SQLBindCol(stmt, static_cast<SQLUSMALLINT>(ordinal), target, buffers.back().data(), 8, &indicators[i]);
        }
    }
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(stmt)))
        ++rows;
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows;
}

struct RawConnection
{
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    explicit RawConnection(const std::string &connectionString)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        std::string text = connectionString;
        SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    }
    ~RawConnection()
    {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

long RecordsetFetch(CAdoConnection &connection, const std::string &sql, const std::vector<std::tuple<int, BindType, int>> &columns)
{
    BenchBinding binding(columns);
    CAdoRecordsetPtr rs = connection.Execute(sql.c_str());
    rs->Bind(binding);
    long rows = 0;
    for (; !rs->IsEOF(); rs->MoveNext())
        ++rows;
    rs->Close();
    return rows;
}

const Source *SourceOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? SqliteSource() : PgSource();
}

void ReferenceDataRaw(benchmark::State &state)
{
    const Source *source = SourceOf(state);
    if (source == nullptr)
        return state.SkipWithError("PostgreSQL test server not running");
    RawConnection connection(source->connectionString);
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const Query &query : Queries())
            rows += RawFetch(connection.dbc, CSqlDialectBridge::Translate(query.sql, source->engine), query.columns);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ReferenceDataRecordset(benchmark::State &state)
{
    const Source *source = SourceOf(state);
    if (source == nullptr)
        return state.SkipWithError("PostgreSQL test server not running");
    CAdoConnection connection;
    connection.Open(source->connectionString.c_str());
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const Query &query : Queries())
            rows += RecordsetFetch(connection, query.sql, query.columns);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void LaodServiceEmployeesRaw(benchmark::State &state)
{
    const Source *source = SourceOf(state);
    if (source == nullptr)
        return state.SkipWithError("PostgreSQL test server not running");
    RawConnection connection(source->connectionString);
    const std::string sql = CSqlDialectBridge::Translate(EngineerQuery(state.range(1) != 0), source->engine);
    long rows = 0;
    for (auto _ : state)
        rows = RawFetch(connection.dbc, sql, EngineerColumns);
    state.counters["rows"] = static_cast<double>(rows);
}

void LaodServiceEmployeesRecordset(benchmark::State &state)
{
    const Source *source = SourceOf(state);
    if (source == nullptr)
        return state.SkipWithError("PostgreSQL test server not running");
    CAdoConnection connection;
    connection.Open(source->connectionString.c_str());
    const std::string sql = EngineerQuery(state.range(1) != 0);
    long rows = 0;
    for (auto _ : state)
        rows = RecordsetFetch(connection, sql, EngineerColumns);
    state.counters["rows"] = static_cast<double>(rows);
}

// Argument 0: engine (0 SQLite, 1 PostgreSQL); argument 1: with the availability test.
BENCHMARK(ReferenceDataRaw)->ArgNames({"pg"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceDataRecordset)->ArgNames({"pg"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaodServiceEmployeesRaw)->ArgNames({"pg", "avail"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(LaodServiceEmployeesRecordset)->ArgNames({"pg", "avail"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
