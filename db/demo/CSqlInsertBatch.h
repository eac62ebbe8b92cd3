#pragma once

#include "platform/ado/CAdoConnection.h"

#include <string>
#include <vector>

// Collects rows for one table and writes them as multi-row INSERT statements of up to
// a fixed number of rows. Values are SQL literals made with the helpers below.
class CSqlInsertBatch
{
public:
    CSqlInsertBatch(CAdoConnection &connection, std::string table, std::string columns, int rowsPerStatement = 200);
    ~CSqlInsertBatch() noexcept(false);
    CSqlInsertBatch(const CSqlInsertBatch &) = delete;
    CSqlInsertBatch &operator=(const CSqlInsertBatch &) = delete;

    void Add(const std::vector<std::string> &literals);
    void Flush();
    long RowCount() const { return m_total; }

    static std::string Text(const std::string &value);   // N'...' with quotes doubled
    static std::string Int(long long value);
    static std::string Real(double value);               // two decimals
    static std::string Flag(bool value) { return value ? "1" : "0"; }
    static std::string Stamp(long long wallSeconds); // {ts '...'} of a wall-clock time counted like UTC
    static std::string Null() { return "NULL"; }

private:
    CAdoConnection &m_connection;
    std::string m_head;
    std::string m_values;
    int m_rowsPerStatement;
    int m_pending = 0;
    long m_total = 0;
};
