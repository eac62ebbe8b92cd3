#include "platform/ado/CAdoConnection.h"

#include "platform/ado/CSqlDialectBridge.h"

#include <langinfo.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cctype>
#include <cstring>
#include <optional>
#include <mutex>
#include <vector>

namespace {

constexpr long SqliteBusyTimeoutMs = 30000;
// Up to this much of a database file is read through a memory mapping (the demo and test
// companies are far smaller; a larger file is read the usual way beyond it).
constexpr long long SqliteMapBytes = 256LL * 1024 * 1024;

CAdoException Diagnostic(SQLSMALLINT handleType, SQLHANDLE handle, const char *fallback)
{
    SQLCHAR state[6] = {0};
    SQLINTEGER nativeError = 0;
    std::vector<SQLCHAR> message(1024);
    SQLSMALLINT length = 0;
    if (handle != SQL_NULL_HANDLE) {
        SQLRETURN rc = SQLGetDiagRec(handleType, handle, 1, state, &nativeError, message.data(),
                                     static_cast<SQLSMALLINT>(message.size()), &length);
        if (rc == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
            message.resize(static_cast<std::size_t>(length) + 1);
            rc = SQLGetDiagRec(handleType, handle, 1, state, &nativeError, message.data(),
                               static_cast<SQLSMALLINT>(message.size()), &length);
        }
        if (SQL_SUCCEEDED(rc)) {
            std::string text(reinterpret_cast<const char *>(message.data()));
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            // One line per message: the error log holds one entry per line.
            for (char &ch : text) {
                if (ch == '\n' || ch == '\r')
                    ch = ' ';
            }
            return CAdoException(reinterpret_cast<const char *>(state), text);
        }
    }
    return CAdoException("HY000", fallback);
}

SQLHENV Environment()
{
    static SQLHENV env = [] {
        SQLHENV handle = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle)))
            return static_cast<SQLHENV>(SQL_NULL_HENV);
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return handle;
    }();
    return env;
}

AdoColumnKind KindOf(SQLSMALLINT type)
{
    switch (type) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT:
        return AdoColumnKind::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return AdoColumnKind::Real;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return AdoColumnKind::DateTime;
    default:
        return AdoColumnKind::Text;
    }
}

SqlEngine EngineOf(const std::string &dbmsName)
{
    if (strncasecmp(dbmsName.c_str(), "SQLite", 6) == 0)
        return SqlEngine::SQLite;
    if (strncasecmp(dbmsName.c_str(), "PostgreSQL", 10) == 0)
        return SqlEngine::PostgreSQL;
    return SqlEngine::Other;
}

// Frees a statement handle when leaving scope.
class StatementHandle
{
public:
    explicit StatementHandle(SQLHDBC dbc)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_handle)))
            throw Diagnostic(SQL_HANDLE_DBC, dbc, "Cannot allocate a statement");
    }
    ~StatementHandle() { SQLFreeHandle(SQL_HANDLE_STMT, m_handle); }
    StatementHandle(const StatementHandle &) = delete;
    StatementHandle &operator=(const StatementHandle &) = delete;
    SQLHSTMT Get() const { return m_handle; }

private:
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
};

// Reads one column of the current row as text into value; false for NULL.
bool ReadCell(SQLHSTMT stmt, SQLUSMALLINT column, std::vector<char> &buffer, std::string &value)
{
    value.clear();
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_CHAR, buffer.data(),
                                        static_cast<SQLLEN>(buffer.size()), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            throw Diagnostic(SQL_HANDLE_STMT, stmt, "Cannot read a column");
        if (indicator == SQL_NULL_DATA)
            return false;
        const bool more = rc == SQL_SUCCESS_WITH_INFO
                          && (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(buffer.size()));
        if (!more) {
            value.append(buffer.data(), std::strlen(buffer.data()));
            break;
        }
        value.append(buffer.data(), buffer.size() - 1);
    }
    return true;
}

// What SQLDescribeCol says of a result column: its SQL type and size in characters.
struct ColumnSize
{
    SQLSMALLINT type;
    SQLULEN size;
};

// Reads the columns of the current row as text. Where the driver allows it, every text,
// number and date column is bound to a buffer, so that SQLFetch hands the row over in one
// call instead of one SQLGetData per column and row (that per-call cost, through the driver
// manager's lock each time, is most of what a statement of many rows costs beyond the
// server's answer). A column of a short declared size gets room for all of it; a long or
// unsized one (SQLite declares every text column so) room for the short values most of its
// values are. A value that did not fit (SQLite keeps any length whatever the declaration)
// is read whole with SQLGetData; binary columns always are.
class ResultReader
{
public:
    ResultReader(SQLHSTMT stmt, const std::vector<ColumnSize> &sizes, bool bindShortColumns)
        : m_stmt(stmt)
        , m_buffer(512)
        , m_bound(sizes.size())
    {
        if (!bindShortColumns)
            return;
        std::size_t total = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::size_t bytes = BoundBytes(sizes[i]);
            m_bound[i] = {total, bytes, 0};
            total += bytes;
        }
        m_row.resize(total);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            Bound &column = m_bound[i];
            if (column.bytes == 0)
                continue;
            if (!SQL_SUCCEEDED(SQLBindCol(m_stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR,
                                          m_row.data() + column.offset, static_cast<SQLLEN>(column.bytes),
                                          &column.indicator)))
                column.bytes = 0; // read it with SQLGetData instead
        }
    }

    // The column's value of the current row: false for NULL, otherwise true with the text
    // in value (which stays valid until the next Read).
    bool Read(SQLUSMALLINT column, std::string_view &value)
    {
        const Bound &bound = m_bound[column - 1];
        if (bound.bytes == 0)
            return ReadWhole(column, value);
        if (bound.indicator == SQL_NULL_DATA)
            return false;
        if (bound.indicator == SQL_NO_TOTAL || bound.indicator < 0
            || static_cast<std::size_t>(bound.indicator) >= bound.bytes)
            return ReadWhole(column, value); // cut off: read it whole again
        const char *text = m_row.data() + bound.offset;
        value = std::string_view(text, std::strlen(text));
        return true;
    }

private:
    bool ReadWhole(SQLUSMALLINT column, std::string_view &value)
    {
        if (!ReadCell(m_stmt, column, m_buffer, m_long))
            return false;
        value = m_long;
        return true;
    }

    struct Bound
    {
        std::size_t offset;
        std::size_t bytes; // 0: not bound
        SQLLEN indicator;
    };

    // Buffer bytes for a column: its characters in UTF-8 and the terminator, at least room
    // for any number or date text; for long or unsized columns room for a short value; 0 for
    // binary columns.
    static std::size_t BoundBytes(const ColumnSize &column)
    {
        constexpr SQLULEN LongestBound = 1000;
        constexpr std::size_t ShortValueBytes = 256;
        switch (column.type) {
        case SQL_LONGVARBINARY:
        case SQL_BINARY:
        case SQL_VARBINARY:
            return 0;
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR:
            return ShortValueBytes;
        default:
            break;
        }
        if (column.size == 0 || column.size > LongestBound)
            return ShortValueBytes;
        return std::max<std::size_t>(column.size * 4 + 1, 64);
    }

    SQLHSTMT m_stmt;
    std::vector<char> m_buffer;
    std::string m_long;
    std::vector<Bound> m_bound;
    std::vector<char> m_row;
};

// psqlODBC writes the decimal point of a number column in the process locale when it hands
// the value out as text ("1,5" under de_DE, which a Qt program takes from the environment);
// every reader of the layer expects the full stop that the other drivers give. Answers the
// value with a full stop, in scratch when it had to change.
std::string_view WithFullStop(std::string_view value, const std::string &radix, std::string &scratch)
{
    if (radix.empty() || radix == ".")
        return value;
    const std::size_t at = value.find(radix);
    if (at == std::string_view::npos)
        return value;
    scratch.assign(value);
    scratch.replace(at, radix.size(), ".");
    return scratch;
}

// The login of a connection string that names only "dsn", "uid" and "pwd" (any case, a
// value plain or between braces with "}}" for "}"); nullopt for any other string.
struct Login
{
    std::string dsn, uid, pwd;
};

std::optional<Login> LoginOf(const std::string &text)
{
    Login login;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ';') {
            ++i;
            continue;
        }
        const std::size_t equals = text.find('=', i);
        if (equals == std::string::npos)
            return std::nullopt;
        std::string key = text.substr(i, equals - i);
        for (char &ch : key)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string value;
        i = equals + 1;
        if (i < text.size() && text[i] == '{') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt; // no closing brace
                if (text[i] == '}') {
                    if (i + 1 < text.size() && text[i + 1] == '}') {
                        value += '}';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i];
            }
            if (i < text.size() && text[i] != ';')
                return std::nullopt;
        } else {
            const std::size_t end = std::min(text.find(';', i), text.size());
            value = text.substr(i, end - i);
            i = end;
        }
        if (key == "dsn")
            login.dsn = value;
        else if (key == "uid")
            login.uid = value;
        else if (key == "pwd")
            login.pwd = value;
        else
            return std::nullopt;
    }
    if (login.dsn.empty())
        return std::nullopt;
    return login;
}

// Connects with a login (data source, user, password) or else with the connection string.
SQLRETURN Connect(SQLHDBC dbc, const std::optional<Login> &login, std::string text)
{
    if (login) {
        Login values = *login;
        return SQLConnect(dbc, reinterpret_cast<SQLCHAR *>(values.dsn.data()), SQL_NTS,
                          reinterpret_cast<SQLCHAR *>(values.uid.data()), SQL_NTS,
                          reinterpret_cast<SQLCHAR *>(values.pwd.data()), SQL_NTS);
    }
    return SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()),
                            static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
}

// The SQLite driver reads a whole result into memory before it hands out the first row. Its
// setting that steps through results instead ("StepAPI") is left off: with it the driver
// does not carry out a data change written as a common table expression ("WITH ... INSERT")
// and answers success, so a write would be lost without a word.

} // namespace

namespace {

std::mutex statementObserverMutex;
CAdoConnection::StatementObserver statementObserver;
std::atomic<bool> statementObserved{false};
CAdoConnection::StatementTimer statementTimer;
std::atomic<bool> statementTimed{false};

void ObserveStatement(const std::string &sql)
{
    if (!statementObserved.load(std::memory_order_relaxed))
        return;
    const std::lock_guard<std::mutex> lock(statementObserverMutex);
    if (statementObserver)
        statementObserver(sql);
}

// Tells the statement timer how long a statement took, when one is set.
class StatementClock
{
public:
    explicit StatementClock(const std::string &sql)
        : m_sql(statementTimed.load(std::memory_order_relaxed) ? &sql : nullptr)
    {
        if (!m_sql)
            return;
        m_start = std::chrono::steady_clock::now();
        m_cpuStart = ThreadCpuMs();
    }
    void Done(std::size_t rows) const
    {
        if (!m_sql)
            return;
        CAdoConnection::StatementTime time;
        time.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        time.cpuMs = ThreadCpuMs() - m_cpuStart;
        time.rows = rows;
        const std::lock_guard<std::mutex> lock(statementObserverMutex);
        if (statementTimer)
            statementTimer(*m_sql, time);
    }

private:
    static double ThreadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    const std::string *m_sql;
    std::chrono::steady_clock::time_point m_start;
    double m_cpuStart = 0;
};

} // namespace

void CAdoConnection::SetStatementTimer(StatementTimer timer)
{
    const std::lock_guard<std::mutex> lock(statementObserverMutex);
    statementTimer = std::move(timer);
    statementTimed.store(static_cast<bool>(statementTimer), std::memory_order_relaxed);
}

void CAdoConnection::SetStatementObserver(StatementObserver observer)
{
    const std::lock_guard<std::mutex> lock(statementObserverMutex);
    statementObserver = std::move(observer);
    statementObserved.store(static_cast<bool>(statementObserver), std::memory_order_relaxed);
}

struct CAdoConnection::Handles
{
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    // The driver lets SQLGetData read unbound columns in any place and bound ones again, so
    // short columns can be bound and fetched with the row (see ResultReader).
    bool bindShortColumns = false;
};

CAdoConnection::CAdoConnection()
    : m_handles(std::make_unique<Handles>())
{
}

CAdoConnection::~CAdoConnection()
{
    try {
        Close();
    } catch (const CAdoException &) {
        // Nothing more can be done while destroying.
    }
}

long CAdoConnection::GetState() const
{
    return m_handles->connected ? adStateOpen : adStateClosed;
}

void CAdoConnection::RequireOpen() const
{
    if (!m_handles->connected)
        throw CAdoException("08003", "Operation is not allowed when the object is closed");
}

void CAdoConnection::Open(const CString &connectionString)
{
    if (m_handles->connected)
        throw CAdoException("08002", "Operation is not allowed when the object is open");
    SQLHENV env = Environment();
    if (env == SQL_NULL_HENV)
        throw CAdoException("HY001", "Cannot allocate the ODBC environment");
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &m_handles->dbc)))
        throw Diagnostic(SQL_HANDLE_ENV, env, "Cannot allocate a connection");

    // Drivers differ in how they read a braced value (the SQLite driver splits it at its
    // ";"), so a user or password holding ";" could pass attributes of its own. A login of
    // data source, user and password therefore goes to SQLConnect, which hands the three
    // over as separate values; only other strings go to SQLDriverConnect.
    std::string text = connectionString.Str();
    const std::optional<Login> login = LoginOf(text);
    SQLRETURN rc = Connect(m_handles->dbc, login, text);
    if (!SQL_SUCCEEDED(rc)) {
        CAdoException error = Diagnostic(SQL_HANDLE_DBC, m_handles->dbc, "Cannot connect");
        SQLFreeHandle(SQL_HANDLE_DBC, m_handles->dbc);
        m_handles->dbc = SQL_NULL_HDBC;
        throw error;
    }
    m_handles->connected = true;

    SQLCHAR name[256] = {0};
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(SQLGetInfo(m_handles->dbc, SQL_DBMS_NAME, name, sizeof(name), &length)))
        m_dbmsName = CString(reinterpret_cast<const char *>(name));
    m_engine = EngineOf(m_dbmsName.Str());
    SQLUINTEGER getDataExtensions = 0;
    const SQLUINTEGER needed = SQL_GD_ANY_COLUMN | SQL_GD_BOUND;
    m_handles->bindShortColumns =
        SQL_SUCCEEDED(SQLGetInfo(m_handles->dbc, SQL_GETDATA_EXTENSIONS, &getDataExtensions, sizeof getDataExtensions,
                                 nullptr))
        && (getDataExtensions & needed) == needed;
    m_defaultDatabase.Empty();
    m_transactionDepth = 0;
    m_transactionFailed = false;

    if (m_engine == SqlEngine::SQLite) {
        try {
            PrepareSqlite();
        } catch (const CAdoException &) {
            Close();
            throw;
        }
    }
}

void CAdoConnection::PrepareSqlite()
{
    // WAL lets readers go on while another connection writes; the busy timeout makes a
    // writer wait for the other's commit instead of failing at once.
    ExecuteDirect("PRAGMA busy_timeout = " + std::to_string(SqliteBusyTimeoutMs), nullptr);
    ExecuteDirect("PRAGMA journal_mode = WAL", nullptr);
    // Pages are read from a mapping of the file instead of being copied into the
    // connection's cache: a board's first load of a large company reads the whole planning
    // tables once, and that first read took about twice as long as any later one.
    ExecuteDirect("PRAGMA mmap_size = " + std::to_string(SqliteMapBytes), nullptr);
}

void CAdoConnection::Close()
{
    if (!m_handles->connected)
        return;
    if (m_transactionDepth > 0) {
        SQLEndTran(SQL_HANDLE_DBC, m_handles->dbc, SQL_ROLLBACK);
        m_transactionDepth = 0;
        m_transactionFailed = false;
    }
    SQLDisconnect(m_handles->dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_handles->dbc);
    m_handles->dbc = SQL_NULL_HDBC;
    m_handles->connected = false;
}

CAdoRecordsetPtr CAdoConnection::Execute(const CString &commandText, long *rowsAffected)
{
    RequireOpen();
    if (rowsAffected != nullptr)
        *rowsAffected = 0;
    try {
        std::string sql = m_engine == SqlEngine::Other ? commandText.Str()
                                                        : CSqlDialectBridge::Translate(commandText.View(), m_engine);
        if (sql.empty())
            return CAdoRecordset::Builder({}).Finish();
        return ExecuteDirect(sql, rowsAffected);
    } catch (const CAdoException &) {
        if (m_transactionDepth > 0)
            m_transactionFailed = true;
        throw;
    }
}

CAdoRecordsetPtr CAdoConnection::ExecuteDirect(const std::string &sql, long *rowsAffected)
{
    StatementHandle stmt(m_handles->dbc);
    SQLSetStmtAttr(stmt.Get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_commandTimeout)), 0);

    ObserveStatement(sql);
    const StatementClock clock(sql);
    std::string text = sql;
    const SQLRETURN rc = SQLExecDirect(stmt.Get(), reinterpret_cast<SQLCHAR *>(text.data()),
                                       static_cast<SQLINTEGER>(text.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        throw Diagnostic(SQL_HANDLE_STMT, stmt.Get(), "Statement failed");

    SQLSMALLINT columnCount = 0;
    if (rc != SQL_NO_DATA && !SQL_SUCCEEDED(SQLNumResultCols(stmt.Get(), &columnCount)))
        throw Diagnostic(SQL_HANDLE_STMT, stmt.Get(), "Cannot count the result columns");

    if (rowsAffected != nullptr && columnCount == 0) {
        SQLLEN count = 0;
        if (rc != SQL_NO_DATA && SQL_SUCCEEDED(SQLRowCount(stmt.Get(), &count)))
            *rowsAffected = static_cast<long>(count);
    }

    std::vector<CAdoRecordset::Column> columns;
    std::vector<ColumnSize> sizes;
    for (SQLSMALLINT i = 1; i <= columnCount; ++i) {
        SQLCHAR name[256] = {0};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!SQL_SUCCEEDED(SQLDescribeCol(stmt.Get(), static_cast<SQLUSMALLINT>(i), name, sizeof(name),
                                          &nameLength, &type, &size, &digits, &nullable)))
            throw Diagnostic(SQL_HANDLE_STMT, stmt.Get(), "Cannot describe a result column");
        columns.push_back({CString(reinterpret_cast<const char *>(name)), KindOf(type)});
        sizes.push_back({type, size});
    }

    // Declared after the statement handle, so the bound buffers outlive every call on it.
    ResultReader reader(stmt.Get(), sizes, m_handles->bindShortColumns);
    std::vector<bool> real;
    for (const CAdoRecordset::Column &column : columns)
        real.push_back(column.kind == AdoColumnKind::Real);
    CAdoRecordset::Builder result(std::move(columns));
    if (columnCount > 0) {
        // Drivers that read the whole result at once know its rows now.
        SQLLEN rowCount = 0;
        if (rc != SQL_NO_DATA && SQL_SUCCEEDED(SQLRowCount(stmt.Get(), &rowCount)) && rowCount > 0)
            result.ExpectRows(static_cast<std::size_t>(rowCount));
        const std::string radix = nl_langinfo(RADIXCHAR);
        std::string scratch;
        for (;;) {
            const SQLRETURN fetch = SQLFetch(stmt.Get());
            if (fetch == SQL_NO_DATA)
                break;
            if (!SQL_SUCCEEDED(fetch))
                throw Diagnostic(SQL_HANDLE_STMT, stmt.Get(), "Cannot fetch a row");
            for (SQLSMALLINT i = 1; i <= columnCount; ++i) {
                std::string_view value;
                if (!reader.Read(static_cast<SQLUSMALLINT>(i), value))
                    result.AddNull();
                else if (real[static_cast<std::size_t>(i - 1)])
                    result.AddText(WithFullStop(value, radix, scratch));
                else
                    result.AddText(value);
            }
        }
    }
    // Later results of a batch are not used; drain them so nothing stays pending.
    while (SQL_SUCCEEDED(SQLMoreResults(stmt.Get()))) {
    }
    CAdoRecordsetPtr rows = result.Finish();
    clock.Done(static_cast<std::size_t>(rows->GetRecordCount()));
    return rows;
}

CString CAdoConnection::GetDefaultDatabase() const
{
    RequireOpen();
    if (m_engine != SqlEngine::Other && !m_defaultDatabase.IsEmpty())
        return m_defaultDatabase;
    SQLCHAR name[256] = {0};
    SQLINTEGER length = 0;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(m_handles->dbc, SQL_ATTR_CURRENT_CATALOG, name, sizeof(name), &length)))
        return m_defaultDatabase;
    return CString(reinterpret_cast<const char *>(name));
}

void CAdoConnection::PutDefaultDatabase(const CString &name)
{
    RequireOpen();
    if (m_engine != SqlEngine::Other) {
        // One database per connection: the name is only remembered.
        m_defaultDatabase = name;
        return;
    }
    std::string text = name.Str();
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(m_handles->dbc, SQL_ATTR_CURRENT_CATALOG,
                                         reinterpret_cast<SQLPOINTER>(text.data()),
                                         static_cast<SQLINTEGER>(text.size()))))
        throw Diagnostic(SQL_HANDLE_DBC, m_handles->dbc, "Cannot change the database");
    m_defaultDatabase = name;
}

void CAdoConnection::PutCommandTimeout(long seconds)
{
    if (seconds < 0)
        throw CAdoException("HY024", "Invalid command time-out");
    m_commandTimeout = seconds;
}

void CAdoConnection::SetAutoCommit(bool on)
{
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(m_handles->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), 0)))
        throw Diagnostic(SQL_HANDLE_DBC, m_handles->dbc, "Cannot change the commit mode");
}

int CAdoConnection::BeginTrans()
{
    RequireOpen();
    if (m_transactionDepth == 0) {
        SetAutoCommit(false);
        m_transactionFailed = false;
    }
    return ++m_transactionDepth;
}

void CAdoConnection::CommitTrans()
{
    RequireOpen();
    if (m_transactionDepth == 0)
        throw CAdoException("25000", "No transaction is active");
    if (--m_transactionDepth > 0)
        return;
    if (m_transactionFailed) {
        EndTransaction(false);
        throw CAdoException("40000", "Transaction rolled back because a statement in it failed");
    }
    EndTransaction(true);
}

void CAdoConnection::RollbackTrans()
{
    RequireOpen();
    if (m_transactionDepth == 0)
        throw CAdoException("25000", "No transaction is active");
    if (--m_transactionDepth > 0) {
        m_transactionFailed = true;
        return;
    }
    EndTransaction(false);
}

void CAdoConnection::EndTransaction(bool commit)
{
    m_transactionFailed = false;
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_handles->dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    if (!SQL_SUCCEEDED(rc)) {
        CAdoException error = Diagnostic(SQL_HANDLE_DBC, m_handles->dbc, "Cannot end the transaction");
        if (commit)
            SQLEndTran(SQL_HANDLE_DBC, m_handles->dbc, SQL_ROLLBACK);
        SetAutoCommit(true);
        throw error;
    }
    SetAutoCommit(true);
}
