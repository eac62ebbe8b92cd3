#pragma once

#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of a result as CAdoRecordset keeps them (CAdoRecordset.cpp).
struct CAdoRecordsetRows;

// Kind of a result column, from the driver's SQL type.
enum class AdoColumnKind { Text, Integer, Real, DateTime };

// A forward-only result read completely into memory by CAdoConnection::Execute, so no
// result is pending on the connection while the caller works through the rows.
//
// After Execute the recordset stands on its first row (or at EOF when there is none).
// Reading a value at EOF, a column index or name that does not exist, a NULL read as
// text/number/date, or a value that does not convert raises CAdoException. Column indexes
// are 0-based; names are matched without regard to ASCII case.
//
// The values are kept as their text, all of a result's text in one buffer with each cell
// a place in it (a result of many rows and columns is not one allocation per cell); clones
// share the rows, each with a cursor of its own.
class CAdoRecordset
{
public:
    struct Column
    {
        CString name;
        AdoColumnKind kind = AdoColumnKind::Text;
    };

    // Collects a result cell by cell, row by row (the connection layer fills it).
    class Builder
    {
    public:
        explicit Builder(std::vector<Column> columns);
        // How many rows will come, as the driver says (a hint: any number may come); the
        // storage is made for them once instead of growing row by row.
        void ExpectRows(std::size_t rows);
        // The next cell of the current row; a row is complete after one cell per column.
        void AddText(std::string_view value);
        void AddNull();
        // The recordset of the rows added, standing on its first row.
        std::unique_ptr<CAdoRecordset> Finish();

    private:
        std::vector<Column> m_columns;
        std::shared_ptr<CAdoRecordsetRows> m_rows;
        std::size_t m_expectedRows = 0;
    };

    CAdoRecordset() = default; // closed, no columns, at EOF
    CAdoRecordset(const CAdoRecordset &) = delete;
    CAdoRecordset &operator=(const CAdoRecordset &) = delete;

    bool IsOpen() const { return m_open; }
    bool IsEOF() const;
    bool IsBOF() const { return m_rowCount == 0; }
    void MoveFirst();           // at EOF when there are no rows
    void MoveNext();            // raises when already at EOF
    void Close();               // drops the rows; the recordset stays at EOF
    // A recordset of the same columns and rows, standing on its first row.
    std::unique_ptr<CAdoRecordset> Clone() const;

    int GetFieldCount() const { return static_cast<int>(m_columns.size()); }
    int GetRecordCount() const { return static_cast<int>(m_rowCount); }
    CString GetFieldName(int index) const;
    AdoColumnKind GetFieldKind(int index) const;
    // Index of a column by name, -1 when there is none.
    int FindField(const char *name) const;

    // Values of the current row.
    bool IsNull(int index) const;
    bool IsNull(const char *name) const;
    CString GetText(int index) const;
    CString GetText(const char *name) const;
    int GetInt(int index) const;             // whole number in the int range (blanks around allowed)
    int GetInt(const char *name) const;
    double GetDouble(int index) const;
    double GetDouble(const char *name) const;
    COleDateTime GetDate(int index) const;   // "YYYY-MM-DD[ HH:MM:SS[.f]]"
    COleDateTime GetDate(const char *name) const;

    // Record binding: Bind checks every entry's ordinal against the columns (an ordinal
    // outside 1..GetFieldCount() raises), fills the binding from the current row and keeps
    // it filled on every move until Unbind or Close. Fill fills a binding from the current
    // row once (raises at EOF).
    void Bind(CADORecordBinding &binding);
    void Unbind() { m_binding = nullptr; }
    void Fill(const CADORecordBinding &binding) const;

private:
    // A cell of the current row: its text, or nullopt for NULL.
    std::optional<std::string_view> CellAt(int index) const;
    std::string_view NonNullText(int index) const;
    int IndexOf(const char *name) const;
    void Refresh();

    std::vector<Column> m_columns;
    std::shared_ptr<const CAdoRecordsetRows> m_rows; // shared with clones
    std::size_t m_rowCount = 0;
    std::size_t m_position = 0;
    bool m_open = false;
    CADORecordBinding *m_binding = nullptr;
};

using CAdoRecordsetPtr = std::unique_ptr<CAdoRecordset>;
