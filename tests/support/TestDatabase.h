#pragma once

#include "platform/ado/CAdoConnection.h"

#include <memory>
#include <string>
#include <vector>

// A fresh ERP database with the schema applied, for one test (or one suite), reachable
// through a DSN registered in a test-local odbc.ini (the process's ODBCINI/ODBCSYSINI point
// at a private folder, so the machine's own ODBC files are neither read nor changed).
//
// "sqlite": a new database file per instance. "postgresql": a new database per instance on
// the local test server (see scripts/start-test-services.sh), dropped again by the
// destructor. Create fails the running test (and returns nullptr) when the engine is not
// available.
class TestDatabase
{
public:
    static std::unique_ptr<TestDatabase> Create(const std::string &engine);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const std::string &Engine() const { return m_engine; }
    const std::string &Dsn() const { return m_dsn; }
    // "dsn=<Dsn()>;uid=...;pwd=..." as the program's login writes it.
    std::string ConnectionString() const;
    // A new, open connection to this database, for a test that needs a session of its own.
    // A test's own reads and writes go through Execute, Query and Value instead: on
    // PostgreSQL every new connection is a new server process, which costs more than the
    // statement it runs.
    CAdoConnectionPtr Connect() const;
    // Runs one statement (fixtures: inserts, updates); raises CAdoException on failure.
    void Execute(const std::string &sql) const;
    // The rows of a query, read on the test's own connection.
    CAdoRecordsetPtr Query(const std::string &sql) const;
    // The first column of a query's first row as text; "" when there is no row or it is NULL.
    std::string Value(const std::string &sql) const;
    // Runs a ";"-separated script.
    void ExecuteScript(const std::string &script);
    // SQLite: the database file; PostgreSQL: the database name.
    const std::string &Location() const { return m_location; }

private:
    TestDatabase() = default;

    std::string m_engine;
    std::string m_dsn;
    std::string m_user;
    std::string m_password;
    std::string m_location;
    CAdoConnectionPtr m_connection;
};

// "uid" or "pwd" (any key) of a "dsn=...;uid=...;pwd=..." connection string; "" when absent.
std::string ConnectionValue(const std::string &connectionString, const std::string &key);

// "sqlite" and "postgresql", whether the server runs or not: the list is read when the test
// programs are built (test discovery), when the server may not run yet, and a variant that
// is not listed does not run at all. A PostgreSQL variant whose server does not answer fails
// with the reason.
// The sanitizer build lists "sqlite" alone for the programs above the database and ERP layers
// (the build defines PLANDORA_TEST_SQLITE_ONLY for them): there the same code of ours runs on
// either engine, the engines' own code is not instrumented, and the PostgreSQL variants were
// half of that suite's time. The regular build runs every program on both engines, and so
// does the sanitizer build for the layers whose code differs by engine.
inline std::vector<std::string> TestEngines()
{
#if PLANDORA_TEST_SQLITE_ONLY
    return {"sqlite"};
#else
    return {"sqlite", "postgresql"};
#endif
}

// Name for INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(TestEngines()), TestEngineName).
struct TestEngineName
{
    template<class ParamInfo>
    std::string operator()(const ParamInfo &info) const { return info.param; }
};
