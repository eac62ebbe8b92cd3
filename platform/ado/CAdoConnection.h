#pragma once

#include "platform/ado/CAdoException.h"
#include "platform/ado/CAdoRecordset.h"
#include "platform/ado/SqlEngine.h"
#include "platform/afx/CString.h"

#include <functional>
#include <memory>
#include <string>

// A connection to an ODBC data source, shaped like the ADO connection the data layer was
// written against. Every failure raises CAdoException ("SQLSTATE: driver message").
//
// - Open takes an ODBC connection string ("dsn=...;uid=...;pwd=...", values with ";" or
//   braces between braces, "}" doubled). A string of only these three keys is opened with
//   the three values handed over separately, so no value can add attributes of its own.
// - Execute runs command text and returns the whole result as a recordset (an empty,
//   column-less one for statements without rows); rowsAffected receives the count of an
//   UPDATE/INSERT/DELETE (-1 when the driver does not know it).
// - On SQLite and PostgreSQL connections every statement first passes the dialect bridge
//   (CSqlDialectBridge); statements the bridge turns into no-ops do not reach the driver.
// - While a statement observer is set (SetStatementObserver, process-wide), every statement
//   text sent to a driver, as sent (after the bridge), goes to it first. Benchmarks use it to
//   replay what a command read beside the command; nothing else sets one. A statement timer
//   (SetStatementTimer) is told how long each statement took (the program's timing mode).
// - CommandTimeout (seconds, default 30, 0 = none) is applied to every statement.
// - SQLite connections run in WAL mode with a busy timeout, so several connections or
//   processes can share one database file.
// - Transactions nest by joining: BeginTrans inside an open transaction only deepens it.
//   A statement that fails while a transaction is open marks it failed; the outermost
//   CommitTrans of a failed transaction rolls it back and raises; the outermost
//   RollbackTrans rolls back; an inner RollbackTrans marks the transaction failed.
class CAdoConnection
{
public:
    enum State { adStateClosed = 0, adStateOpen = 1 };

    CAdoConnection();
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection &) = delete;
    CAdoConnection &operator=(const CAdoConnection &) = delete;

    void Open(const CString &connectionString);
    void Close(); // rolls back an open transaction; harmless when closed
    long GetState() const;
    bool IsOpen() const { return GetState() == adStateOpen; }

    CAdoRecordsetPtr Execute(const CString &commandText, long *rowsAffected = nullptr);

    using StatementObserver = std::function<void(const std::string &sql)>;
    // An empty observer stops the observation.
    static void SetStatementObserver(StatementObserver observer);
    // Told after every statement that a driver ran (process-wide, as the observer): its text
    // as sent, the wall and the calling thread's CPU milliseconds from sending it to the
    // last row read, and the rows of its result. An empty timer stops the timing.
    struct StatementTime
    {
        double wallMs = 0;
        double cpuMs = 0;
        std::size_t rows = 0;
    };
    using StatementTimer = std::function<void(const std::string &sql, const StatementTime &time)>;
    static void SetStatementTimer(StatementTimer timer);

    // The driver's catalog; on bridged engines, which have one database per connection,
    // putting a name only records it and getting returns the recorded name (or the
    // driver's catalog when none was put).
    CString GetDefaultDatabase() const;
    void PutDefaultDatabase(const CString &name);

    long GetCommandTimeout() const { return m_commandTimeout; }
    void PutCommandTimeout(long seconds);

    // Returns the nesting depth after the call (1 for a new transaction).
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int GetTransactionDepth() const { return m_transactionDepth; }
    bool IsTransactionFailed() const { return m_transactionFailed; }

    // What the driver reports (SQL_DBMS_NAME), and the engine derived from it.
    const CString &GetDbmsName() const { return m_dbmsName; }
    SqlEngine GetEngine() const { return m_engine; }

private:
    struct Handles;

    void RequireOpen() const;
    CAdoRecordsetPtr ExecuteDirect(const std::string &sql, long *rowsAffected);
    void EndTransaction(bool commit);
    void SetAutoCommit(bool on);
    void PrepareSqlite();

    std::unique_ptr<Handles> m_handles;
    CString m_dbmsName;
    SqlEngine m_engine = SqlEngine::Other;
    CString m_defaultDatabase;
    long m_commandTimeout = 30;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

using CAdoConnectionPtr = std::unique_ptr<CAdoConnection>;
