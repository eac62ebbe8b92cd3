#include "tests/support/TestDatabase.h"

#include "platform/ado/CSqlScript.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string EnvOr(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

struct PgSettings
{
    std::string host = EnvOr("PLANDORA_PG_HOST", "127.0.0.1");
    std::string port = EnvOr("PLANDORA_PG_PORT", "55432");
    std::string user = EnvOr("PLANDORA_PG_USER", "plandora");
    std::string password = EnvOr("PLANDORA_PG_PASSWORD", "plandora");
};

std::string FindDriver(std::initializer_list<const char *> names)
{
    static const char *const folders[] = {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc",
                                          "/usr/lib/odbc", "/usr/local/lib/odbc", "/usr/lib64", "/usr/local/lib"};
    for (const char *folder : folders) {
        for (const char *name : names) {
            const fs::path candidate = fs::path(folder) / name;
            if (fs::exists(candidate))
                return candidate.string();
        }
    }
    return *names.begin(); // left to the loader's search path
}

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SchemaScript(const std::string &engine)
{
    return ReadFile(fs::path(PLANDORA_SCHEMA_DIR) / (engine + ".sql"));
}

// The process's private ODBC configuration: ODBCINI and ODBCSYSINI point at a temporary
// folder whose odbc.ini receives one DSN per test database.
class OdbcFolder
{
public:
    static OdbcFolder &Instance()
    {
        static OdbcFolder folder;
        return folder;
    }

    const fs::path &Path() const { return m_path; }

    void AddDsn(const std::string &name, const std::vector<std::pair<std::string, std::string>> &attributes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::ofstream out(m_path / "odbc.ini", std::ios::app);
        out << "\n[" << name << "]\n";
        for (const auto &[key, value] : attributes)
            out << key << "=" << value << "\n";
    }

    std::string NextName(const std::string &prefix)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return prefix + std::to_string(getpid()) + "_" + std::to_string(++m_counter);
    }

private:
    OdbcFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "plandora-odbc-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a folder for the test ODBC configuration");
        m_path = pattern;
        std::ofstream(m_path / "odbc.ini").flush();
        std::ofstream(m_path / "odbcinst.ini").flush();
        setenv("ODBCINI", (m_path / "odbc.ini").c_str(), 1);
        setenv("ODBCSYSINI", m_path.c_str(), 1);
    }

    ~OdbcFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    fs::path m_path;
    std::mutex m_mutex;
    int m_counter = 0;
};

// PostgreSQL: the admin DSN (database "postgres") and one template database per schema
// text, copied for every test database.
class PgServer
{
public:
    static PgServer &Instance()
    {
        static PgServer server;
        return server;
    }

    bool Available()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_checked) {
            m_checked = true;
            try {
                CAdoConnection connection;
                connection.Open(AdminConnectionString().c_str());
                m_available = true;
            } catch (const CAdoException &error) {
                m_reason = error.what();
            }
        }
        return m_available;
    }

    const std::string &Reason() const { return m_reason; }
    const PgSettings &Settings() const { return m_settings; }

    std::vector<std::pair<std::string, std::string>> DsnAttributes(const std::string &database) const
    {
        return {{"Driver", m_driver},
                {"Servername", m_settings.host},
                {"Port", m_settings.port},
                {"Database", database}};
    }

    std::string AdminConnectionString() const
    {
        return "dsn=" + m_adminDsn + ";uid=" + m_settings.user + ";pwd=" + m_settings.password;
    }

    // A new database with the schema, copied from the template of the current schema.
    std::string CreateDatabase()
    {
        const std::string name = OdbcFolder::Instance().NextName("plandora_t_");
        CAdoConnection admin;
        admin.Open(AdminConnectionString().c_str());
        for (int attempt = 0;; ++attempt) {
            const std::string templateName = EnsureTemplate();
            try {
                admin.Execute(("CREATE DATABASE " + name + " TEMPLATE " + templateName).c_str());
                return name;
            } catch (const CAdoException &) {
                // Another process copying the same template at this moment, or the template
                // dropped meanwhile by a checkout of another schema: it is looked up again.
                if (attempt >= 50)
                    throw;
                ForgetTemplate();
                usleep(100 * 1000);
            }
        }
    }

    void DropDatabase(const std::string &name)
    {
        CAdoConnection admin;
        admin.Open(AdminConnectionString().c_str());
        Drop(admin, name);
    }

private:
    // Drops a database, also while an autovacuum worker visits it: WITH (FORCE) refuses then
    // (the worker belongs to no role the test login may signal), whereas a plain DROP stops
    // such a worker itself but cannot end the sessions of a test that left some open.
    static void Drop(CAdoConnection &admin, const std::string &name, int attempts = 20)
    {
        for (int attempt = 1;; ++attempt) {
            try {
                admin.Execute(("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)").c_str());
                return;
            } catch (const CAdoException &) {
                try {
                    admin.Execute(("DROP DATABASE IF EXISTS " + name).c_str());
                    return;
                } catch (const CAdoException &) {
                    if (attempt >= attempts)
                        throw;
                }
            }
            usleep(100 * 1000);
        }
    }

    // Housekeeping for other processes never fails (nor long holds up) the test that happens
    // to do it; what is left stays for the next one.
    static void DropIfPossible(CAdoConnection &admin, const std::string &name)
    {
        try {
            Drop(admin, name, 2);
        } catch (const CAdoException &) {
        }
    }

    void ForgetTemplate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_template.clear();
    }

    PgServer()
        : m_driver(FindDriver({"psqlodbcw.so", "psqlodbca.so"}))
    {
        OdbcFolder &folder = OdbcFolder::Instance();
        m_adminDsn = folder.NextName("plandora_pg_admin_");
        folder.AddDsn(m_adminDsn, DsnAttributes("postgres"));
    }

    std::string EnsureTemplate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_template.empty())
            return m_template;
        const std::string schema = SchemaScript("postgresql");
        std::ostringstream name;
        name << "plandora_tmpl_" << std::hex << std::hash<std::string>()(schema);
        const std::string templateName = name.str();

        // Several test processes start at once: one builds the template, the others wait.
        const int lockFile = open((fs::temp_directory_path() / "plandora-pg-template.lock").c_str(), O_CREAT | O_RDWR, 0666);
        if (lockFile >= 0)
            flock(lockFile, LOCK_EX);
        try {
            CAdoConnection admin;
            admin.Open(AdminConnectionString().c_str());
            DropStaleDatabases(admin, templateName);
            CAdoRecordsetPtr rs = admin.Execute(("SELECT datname FROM pg_database WHERE datname = '" + templateName + "'").c_str());
            if (rs->IsEOF()) {
                const std::string building = templateName + "_new";
                Drop(admin, building);
                admin.Execute(("CREATE DATABASE " + building
                               + " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'").c_str());
                {
                    const std::string dsn = OdbcFolder::Instance().NextName("plandora_pg_tmpl_");
                    OdbcFolder::Instance().AddDsn(dsn, DsnAttributes(building));
                    CAdoConnection target;
                    target.Open(("dsn=" + dsn + ";uid=" + m_settings.user + ";pwd=" + m_settings.password).c_str());
                    for (const std::string &statement : CSqlScript::Split(schema))
                        target.Execute(statement.c_str());
                }
                admin.Execute(("ALTER DATABASE " + building + " RENAME TO " + templateName).c_str());
            }
        } catch (...) {
            if (lockFile >= 0)
                close(lockFile);
            throw;
        }
        if (lockFile >= 0)
            close(lockFile);
        m_template = templateName;
        return m_template;
    }

    // Test databases left behind by processes that no longer run, and templates of older
    // schemas. Other checkouts on this machine may be testing another schema right now, so
    // the newest few other templates stay.
    void DropStaleDatabases(CAdoConnection &admin, const std::string &currentTemplate)
    {
        constexpr int KeptOtherTemplates = 3;
        CAdoRecordsetPtr templates = admin.Execute(
            "SELECT datname FROM pg_database WHERE datname LIKE 'plandora_tmpl_%' ORDER BY oid DESC");
        std::vector<std::string> old;
        int others = 0;
        for (; !templates->IsEOF(); templates->MoveNext()) {
            const std::string name = templates->GetText(0).Str();
            if (name == currentTemplate || name.find("_new") != std::string::npos)
                continue;
            if (++others > KeptOtherTemplates)
                old.push_back(name);
        }
        for (const std::string &name : old)
            DropIfPossible(admin, name);

        CAdoRecordsetPtr rs = admin.Execute("SELECT datname FROM pg_database WHERE datname LIKE 'plandora_t_%'");
        std::vector<std::string> stale;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const std::string name = rs->GetText(0).Str();
            const long pid = std::strtol(name.c_str() + std::string("plandora_t_").size(), nullptr, 10);
            if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                stale.push_back(name);
        }
        for (const std::string &name : stale)
            DropIfPossible(admin, name);
    }

    PgSettings m_settings;
    std::string m_driver;
    std::string m_adminDsn;
    std::string m_template;
    std::string m_reason;
    bool m_checked = false;
    bool m_available = false;
    std::mutex m_mutex;
};

// SQLite: one template file per process with the schema, copied for every test database.
class SqliteFiles
{
public:
    static SqliteFiles &Instance()
    {
        static SqliteFiles files;
        return files;
    }

    std::vector<std::pair<std::string, std::string>> DsnAttributes(const fs::path &file) const
    {
        return {{"Driver", m_driver}, {"Database", file.string()}, {"Timeout", "30000"}};
    }

    fs::path CreateDatabase()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        OdbcFolder &folder = OdbcFolder::Instance();
        if (m_template.empty()) {
            const fs::path file = folder.Path() / "template.sqlite";
            const std::string dsn = folder.NextName("plandora_sqlite_tmpl_");
            folder.AddDsn(dsn, DsnAttributes(file));
            CAdoConnection connection;
            connection.Open(("dsn=" + dsn).c_str());
            for (const std::string &statement : CSqlScript::Split(SchemaScript("sqlite")))
                connection.Execute(statement.c_str());
            connection.Close();
            m_template = file;
        }
        const fs::path file = folder.Path() / (folder.NextName("db_") + ".sqlite");
        fs::copy_file(m_template, file);
        return file;
    }

private:
    SqliteFiles()
        : m_driver(FindDriver({"libsqlite3odbc.so", "libsqlite3odbc-0.9998.so"}))
    {
    }

    std::string m_driver;
    fs::path m_template;
    std::mutex m_mutex;
};

} // namespace

std::unique_ptr<TestDatabase> TestDatabase::Create(const std::string &engine)
{
    std::unique_ptr<TestDatabase> database(new TestDatabase());
    database->m_engine = engine;
    OdbcFolder &folder = OdbcFolder::Instance();
    try {
        if (engine == "sqlite") {
            const fs::path file = SqliteFiles::Instance().CreateDatabase();
            database->m_location = file.string();
            database->m_dsn = folder.NextName("plandora_sqlite_");
            folder.AddDsn(database->m_dsn, SqliteFiles::Instance().DsnAttributes(file));
        } else if (engine == "postgresql") {
            PgServer &server = PgServer::Instance();
            if (!server.Available()) {
                ADD_FAILURE() << "PostgreSQL test server not reachable (run scripts/start-test-services.sh): "
                              << server.Reason();
                return nullptr;
            }
            database->m_user = server.Settings().user;
            database->m_password = server.Settings().password;
            database->m_location = server.CreateDatabase();
            database->m_dsn = folder.NextName("plandora_pg_");
            folder.AddDsn(database->m_dsn, server.DsnAttributes(database->m_location));
        } else {
            ADD_FAILURE() << "unknown test engine " << engine;
            return nullptr;
        }
        database->m_connection = database->Connect();
    } catch (const std::exception &error) {
        ADD_FAILURE() << "cannot create the " << engine << " test database: " << error.what();
        return nullptr;
    }
    return database;
}

TestDatabase::~TestDatabase()
{
    m_connection.reset();
    try {
        if (m_engine == "postgresql" && !m_location.empty())
            PgServer::Instance().DropDatabase(m_location);
        else if (m_engine == "sqlite" && !m_location.empty()) {
            std::error_code ignored;
            fs::remove(m_location, ignored);
            fs::remove(m_location + "-wal", ignored);
            fs::remove(m_location + "-shm", ignored);
        }
    } catch (const std::exception &) {
        // A database left behind is removed with the folder or by the next run.
    }
}

std::string TestDatabase::ConnectionString() const
{
    return "dsn=" + m_dsn + ";uid=" + m_user + ";pwd=" + m_password;
}

CAdoConnectionPtr TestDatabase::Connect() const
{
    auto connection = std::make_unique<CAdoConnection>();
    connection->Open(ConnectionString().c_str());
    return connection;
}

void TestDatabase::Execute(const std::string &sql) const
{
    m_connection->Execute(sql.c_str());
}

CAdoRecordsetPtr TestDatabase::Query(const std::string &sql) const
{
    return m_connection->Execute(sql.c_str());
}

std::string TestDatabase::Value(const std::string &sql) const
{
    CAdoRecordsetPtr result = Query(sql);
    if (result->IsEOF() || result->IsNull(0))
        return {};
    return result->GetText(0).Str();
}

void TestDatabase::ExecuteScript(const std::string &script)
{
    for (const std::string &statement : CSqlScript::Split(script))
        m_connection->Execute(statement.c_str());
}

std::string ConnectionValue(const std::string &connectionString, const std::string &key)
{
    const std::string marker = key + "=";
    const std::size_t start = connectionString.find(marker);
    if (start == std::string::npos)
        return std::string();
    const std::size_t valueStart = start + marker.size();
    const std::size_t end = connectionString.find(';', valueStart);
    return connectionString.substr(valueStart, end == std::string::npos ? std::string::npos : end - valueStart);
}
