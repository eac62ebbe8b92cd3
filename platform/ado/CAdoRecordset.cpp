#include "platform/ado/CAdoRecordset.h"

#include "platform/ado/CAdoException.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

[[noreturn]] void Fail(const char *state, const std::string &message)
{
    throw CAdoException(state, message);
}

std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseInteger(const std::string &text, long long &value)
{
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    value = std::strtoll(trimmed.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool ParseReal(const std::string &text, double &value)
{
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        return false;
    // Drivers write numbers with a full stop whatever the process locale (a Qt program takes
    // de_DE or fr_FR from the environment), so the C library's locale-bound strtod is no use.
    const char *first = trimmed.data();
    const char *last = first + trimmed.size();
    if (*first == '+')
        ++first;
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", optionally with a 'T' and a fraction, or "HH:MM:SS"
// (a time of day on 30 December 1899).
bool ParseDateTime(const std::string &text, COleDateTime &value)
{
    const std::string trimmed = Trimmed(text);
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    if (std::sscanf(trimmed.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) == 3) {
        std::size_t pos = static_cast<std::size_t>(consumed);
        if (pos < trimmed.size()) {
            if (trimmed[pos] != ' ' && trimmed[pos] != 'T')
                return false;
            int timeConsumed = 0;
            if (std::sscanf(trimmed.c_str() + pos + 1, "%2d:%2d:%2d%n", &hour, &minute, &second, &timeConsumed) != 3)
                return false;
            pos += 1 + static_cast<std::size_t>(timeConsumed);
            if (pos < trimmed.size() && trimmed[pos] == '.') {
                ++pos;
                while (pos < trimmed.size() && trimmed[pos] >= '0' && trimmed[pos] <= '9')
                    ++pos;
            }
            if (pos != trimmed.size())
                return false;
        }
    } else if (std::sscanf(trimmed.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &consumed) != 3
               || static_cast<std::size_t>(consumed) != trimmed.size()) {
        return false;
    }
    return value.SetDateTime(year, month, day, hour, minute, second) == 0;
}

} // namespace

CAdoRecordset::CAdoRecordset(std::vector<Column> columns, std::vector<std::vector<Cell>> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
    , m_open(true)
{
}

bool CAdoRecordset::IsEOF() const
{
    return m_position >= m_rows.size();
}

void CAdoRecordset::MoveFirst()
{
    m_position = 0;
    Refresh();
}

void CAdoRecordset::MoveNext()
{
    if (IsEOF())
        Fail("24000", "Either BOF or EOF is True, or the current record has been deleted");
    ++m_position;
    Refresh();
}

void CAdoRecordset::Close()
{
    m_rows.clear();
    m_position = 0;
    m_open = false;
    m_binding = nullptr;
}

std::unique_ptr<CAdoRecordset> CAdoRecordset::Clone() const
{
    auto copy = std::make_unique<CAdoRecordset>(m_columns, m_rows);
    copy->m_open = m_open;
    return copy;
}

CString CAdoRecordset::GetFieldName(int index) const
{
    if (index < 0 || index >= GetFieldCount())
        Fail("07009", "Invalid descriptor index " + std::to_string(index));
    return m_columns[static_cast<std::size_t>(index)].name;
}

AdoColumnKind CAdoRecordset::GetFieldKind(int index) const
{
    if (index < 0 || index >= GetFieldCount())
        Fail("07009", "Invalid descriptor index " + std::to_string(index));
    return m_columns[static_cast<std::size_t>(index)].kind;
}

int CAdoRecordset::FindField(const char *name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (strcasecmp(m_columns[i].name.GetString(), name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int CAdoRecordset::IndexOf(const char *name) const
{
    const int index = FindField(name);
    if (index < 0)
        Fail("42S22", std::string("Item cannot be found in the collection: ") + name);
    return index;
}

const CAdoRecordset::Cell &CAdoRecordset::CellAt(int index) const
{
    if (IsEOF())
        Fail("24000", "Either BOF or EOF is True, or the current record has been deleted");
    if (index < 0 || index >= GetFieldCount())
        Fail("07009", "Invalid descriptor index " + std::to_string(index));
    return m_rows[m_position][static_cast<std::size_t>(index)];
}

const std::string &CAdoRecordset::NonNullText(int index) const
{
    const Cell &cell = CellAt(index);
    if (!cell)
        Fail("22002", "NULL value in column " + m_columns[static_cast<std::size_t>(index)].name.Str());
    return *cell;
}

bool CAdoRecordset::IsNull(int index) const
{
    return !CellAt(index).has_value();
}

bool CAdoRecordset::IsNull(const char *name) const
{
    return IsNull(IndexOf(name));
}

CString CAdoRecordset::GetText(int index) const
{
    return CString(NonNullText(index));
}

CString CAdoRecordset::GetText(const char *name) const
{
    return GetText(IndexOf(name));
}

int CAdoRecordset::GetInt(int index) const
{
    const std::string &text = NonNullText(index);
    long long value = 0;
    if (!ParseInteger(text, value)) {
        double real = 0;
        if (!ParseReal(text, real) || real != static_cast<double>(static_cast<long long>(real)))
            Fail("22018", "Invalid character value for cast: " + text);
        value = static_cast<long long>(real);
    }
    if (value < INT_MIN || value > INT_MAX)
        Fail("22003", "Numeric value out of range: " + text);
    return static_cast<int>(value);
}

int CAdoRecordset::GetInt(const char *name) const
{
    return GetInt(IndexOf(name));
}

double CAdoRecordset::GetDouble(int index) const
{
    const std::string &text = NonNullText(index);
    double value = 0;
    if (!ParseReal(text, value))
        Fail("22018", "Invalid character value for cast: " + text);
    return value;
}

double CAdoRecordset::GetDouble(const char *name) const
{
    return GetDouble(IndexOf(name));
}

COleDateTime CAdoRecordset::GetDate(int index) const
{
    const std::string &text = NonNullText(index);
    COleDateTime value;
    if (!ParseDateTime(text, value))
        Fail("22007", "Invalid datetime format: " + text);
    return value;
}

COleDateTime CAdoRecordset::GetDate(const char *name) const
{
    return GetDate(IndexOf(name));
}

void CAdoRecordset::Bind(CADORecordBinding &binding)
{
    for (const BindingEntry &entry : binding.Entries()) {
        if (entry.ordinal < 1 || entry.ordinal > GetFieldCount())
            Fail("07009", "Binding ordinal " + std::to_string(entry.ordinal) + " outside the "
                              + std::to_string(GetFieldCount()) + " columns of the result");
    }
    m_binding = &binding;
    Refresh();
}

void CAdoRecordset::Refresh()
{
    if (m_binding != nullptr && !IsEOF())
        Fill(*m_binding);
}

void CAdoRecordset::Fill(const CADORecordBinding &binding) const
{
    if (IsEOF())
        Fail("24000", "Either BOF or EOF is True, or the current record has been deleted");
    const std::vector<Cell> &row = m_rows[m_position];
    for (const BindingEntry &entry : binding.Entries()) {
        if (entry.ordinal < 1 || entry.ordinal > GetFieldCount())
            Fail("07009", "Binding ordinal " + std::to_string(entry.ordinal) + " outside the "
                              + std::to_string(GetFieldCount()) + " columns of the result");
        const std::size_t column = static_cast<std::size_t>(entry.ordinal - 1);
        const Cell &cell = row[column];
        if (!cell) {
            entry.SetNull();
            continue;
        }
        switch (m_columns[column].kind) {
        case AdoColumnKind::Integer: {
            long long value = 0;
            if (ParseInteger(*cell, value))
                entry.SetInt(value);
            else
                entry.SetText(*cell);
            break;
        }
        case AdoColumnKind::Real: {
            double value = 0;
            if (ParseReal(*cell, value))
                entry.SetDouble(value);
            else
                entry.SetText(*cell);
            break;
        }
        case AdoColumnKind::DateTime: {
            COleDateTime value;
            if (entry.type == BindType::Date && ParseDateTime(*cell, value))
                entry.SetDate(value);
            else
                entry.SetText(*cell);
            break;
        }
        case AdoColumnKind::Text:
            entry.SetText(*cell);
            break;
        }
    }
}
