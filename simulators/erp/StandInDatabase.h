#pragma once

// The stand-in's connection to the ERP database and the small helpers its
// functions share: reading rows by column name, literals for values that
// come from a call (always as literals of their type, never as SQL text),
// and local-time conversion between time values and the timestamp text the
// tables hold.
//
// The connection string never appears on a command line or in a call: it is
// read from the file named by PLANDORA_ERP_STANDIN_DB_FILE, which must
// belong to the user and be readable by the user alone (mode 0600).

#include "platform/ado/CAdoConnection.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class StandInRow
{
public:
    std::optional<std::string> Get(const std::string &column) const;
    std::string Text(const std::string &column) const;   // "" for NULL
    long Long(const std::string &column) const;           // 0 for NULL
    double Double(const std::string &column) const;       // 0 for NULL
    long Time(const std::string &column) const;           // time value; 0 for NULL
    bool Flag(const std::string &column) const;

    std::map<std::string, std::optional<std::string>> m_values; // lower-case column names
};

class StandInDatabase
{
public:
    static constexpr char ConnectionFileVariable[] = "PLANDORA_ERP_STANDIN_DB_FILE";

    bool Open(std::string &error);
    bool IsOpen() const { return m_connection.IsOpen(); }

    std::vector<StandInRow> Query(const std::string &sql);
    std::optional<StandInRow> QueryOne(const std::string &sql);
    long Execute(const std::string &sql);

    void Begin() { m_connection.BeginTrans(); }
    void Commit() { m_connection.CommitTrans(); }
    void Rollback();
    bool InTransaction() const { return m_connection.GetTransactionDepth() > 0; }

    static std::string Text(const std::string &value);   // 'value' with quotes doubled
    static std::string Number(double value);             // "C" form
    static std::string Timestamp(long timeValue);        // 'YYYY-MM-DD HH:MM:SS' local, NULL for 0
    static long ToTimeValue(const std::string &timestamp);

private:
    CAdoConnection m_connection;
};
