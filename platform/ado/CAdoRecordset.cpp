#include "platform/ado/CAdoRecordset.h"

#include "platform/ado/CAdoException.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <strings.h>

namespace {

[[noreturn]] void Fail(const char *state, const std::string &message)
{
    throw CAdoException(state, message);
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseInteger(std::string_view text, long long &value)
{
    text = Trimmed(text);
    if (text.empty())
        return false;
    // strtoll's forms: an optional sign, decimal digits.
    const char *first = text.data();
    const char *last = first + text.size();
    const bool plus = *first == '+';
    if (plus)
        ++first;
    if (first == last || (plus && *first == '-'))
        return false;
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

bool ParseReal(std::string_view text, double &value)
{
    text = Trimmed(text);
    if (text.empty())
        return false;
    // Drivers write numbers with a full stop whatever the process locale (a Qt program takes
    // de_DE or fr_FR from the environment), so the C library's locale-bound strtod is no use.
    const char *first = text.data();
    const char *last = first + text.size();
    if (*first == '+')
        ++first;
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

// Two digits at text[at] as a number; -1 when they are not digits.
int TwoDigits(std::string_view text, std::size_t at)
{
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100; };
    const int value = digit(at) * 10 + digit(at + 1);
    return value < 0 ? -1 : value;
}

// The form every driver writes, "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (a 'T' for the blank,
// and a fraction, allowed), read without the C library's scanning; false for any other form.
bool ParseCanonicalDateTime(std::string_view text, int parts[6])
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return false;
    const int century = TwoDigits(text, 0);
    const int years = TwoDigits(text, 2);
    parts[1] = TwoDigits(text, 5);
    parts[2] = TwoDigits(text, 8);
    if (century < 0 || years < 0 || parts[1] < 0 || parts[2] < 0)
        return false;
    parts[0] = century * 100 + years;
    parts[3] = parts[4] = parts[5] = 0;
    if (text.size() == 10)
        return true;
    if (text.size() < 19 || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
        return false;
    parts[3] = TwoDigits(text, 11);
    parts[4] = TwoDigits(text, 14);
    parts[5] = TwoDigits(text, 17);
    if (parts[3] < 0 || parts[4] < 0 || parts[5] < 0)
        return false;
    std::size_t pos = 19;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
    }
    return pos == text.size();
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", optionally with a 'T' and a fraction, or "HH:MM:SS"
// (a time of day on 30 December 1899).
bool ParseDateTime(std::string_view text, COleDateTime &value)
{
    const std::string_view trimmed = Trimmed(text);
    int parts[6];
    if (ParseCanonicalDateTime(trimmed, parts))
        return value.SetDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]) == 0;
    // Any other form the scanning takes as it always did.
    const std::string copy(trimmed);
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) == 3) {
        std::size_t pos = static_cast<std::size_t>(consumed);
        if (pos < copy.size()) {
            if (copy[pos] != ' ' && copy[pos] != 'T')
                return false;
            int timeConsumed = 0;
            if (std::sscanf(copy.c_str() + pos + 1, "%2d:%2d:%2d%n", &hour, &minute, &second, &timeConsumed) != 3)
                return false;
            pos += 1 + static_cast<std::size_t>(timeConsumed);
            if (pos < copy.size() && copy[pos] == '.') {
                ++pos;
                while (pos < copy.size() && copy[pos] >= '0' && copy[pos] <= '9')
                    ++pos;
            }
            if (pos != copy.size())
                return false;
        }
    } else if (std::sscanf(copy.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &consumed) != 3
               || static_cast<std::size_t>(consumed) != copy.size()) {
        return false;
    }
    return value.SetDateTime(year, month, day, hour, minute, second) == 0;
}

constexpr std::uint32_t NullCell = std::numeric_limits<std::uint32_t>::max();

} // namespace

// Every cell's text one after another in one buffer, and each cell's place in it, row by
// row.
struct CAdoRecordsetRows
{
    struct Cell
    {
        std::uint32_t offset = 0;
        std::uint32_t length = NullCell; // NullCell: NULL
    };
    std::string text;
    std::vector<Cell> cells;
};

CAdoRecordset::Builder::Builder(std::vector<Column> columns)
    : m_columns(std::move(columns))
    , m_rows(std::make_shared<CAdoRecordsetRows>())
{
}

void CAdoRecordset::Builder::ExpectRows(std::size_t rows)
{
    // A hint beyond reason (a driver's garbage) is no reason to take the memory.
    constexpr std::size_t MostRows = 10'000'000;
    if (rows == 0 || rows > MostRows || m_columns.empty())
        return;
    m_expectedRows = rows;
    m_rows->cells.reserve(rows * m_columns.size());
}

void CAdoRecordset::Builder::AddText(std::string_view value)
{
    // The text of the first rows tells how much all of them will take.
    constexpr std::size_t SampleRows = 16;
    if (m_expectedRows > SampleRows && m_rows->cells.size() == SampleRows * m_columns.size())
        m_rows->text.reserve(m_rows->text.size() / SampleRows * m_expectedRows * 9 / 8);
    // Places are 32-bit: a result of 4 GB of text is refused rather than misread.
    if (m_rows->text.size() + value.size() >= NullCell)
        Fail("HY001", "The result is too large to be held in memory");
    m_rows->cells.push_back(
        {static_cast<std::uint32_t>(m_rows->text.size()), static_cast<std::uint32_t>(value.size())});
    m_rows->text.append(value);
}

void CAdoRecordset::Builder::AddNull()
{
    m_rows->cells.push_back({});
}

std::unique_ptr<CAdoRecordset> CAdoRecordset::Builder::Finish()
{
    auto recordset = std::make_unique<CAdoRecordset>();
    const std::size_t columns = m_columns.size();
    if (columns > 0 && m_rows->cells.size() % columns != 0)
        Fail("HY000", "A result row is incomplete");
    recordset->m_rowCount = columns > 0 ? m_rows->cells.size() / columns : 0;
    recordset->m_columns = std::move(m_columns);
    m_rows->cells.shrink_to_fit();
    recordset->m_rows = std::move(m_rows);
    recordset->m_open = true;
    return recordset;
}

bool CAdoRecordset::IsEOF() const
{
    return m_position >= m_rowCount;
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
    m_rows.reset();
    m_rowCount = 0;
    m_position = 0;
    m_open = false;
    m_binding = nullptr;
}

std::unique_ptr<CAdoRecordset> CAdoRecordset::Clone() const
{
    auto copy = std::make_unique<CAdoRecordset>();
    copy->m_columns = m_columns;
    copy->m_rows = m_rows;
    copy->m_rowCount = m_rowCount;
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

std::optional<std::string_view> CAdoRecordset::CellAt(int index) const
{
    if (IsEOF())
        Fail("24000", "Either BOF or EOF is True, or the current record has been deleted");
    if (index < 0 || index >= GetFieldCount())
        Fail("07009", "Invalid descriptor index " + std::to_string(index));
    const CAdoRecordsetRows::Cell &cell = m_rows->cells[m_position * m_columns.size() + static_cast<std::size_t>(index)];
    if (cell.length == NullCell)
        return std::nullopt;
    return std::string_view(m_rows->text).substr(cell.offset, cell.length);
}

std::string_view CAdoRecordset::NonNullText(int index) const
{
    const std::optional<std::string_view> cell = CellAt(index);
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
    const std::string_view text = NonNullText(index);
    long long value = 0;
    if (!ParseInteger(text, value)) {
        double real = 0;
        if (!ParseReal(text, real) || real != static_cast<double>(static_cast<long long>(real)))
            Fail("22018", "Invalid character value for cast: " + std::string(text));
        value = static_cast<long long>(real);
    }
    if (value < INT_MIN || value > INT_MAX)
        Fail("22003", "Numeric value out of range: " + std::string(text));
    return static_cast<int>(value);
}

int CAdoRecordset::GetInt(const char *name) const
{
    return GetInt(IndexOf(name));
}

double CAdoRecordset::GetDouble(int index) const
{
    const std::string_view text = NonNullText(index);
    double value = 0;
    if (!ParseReal(text, value))
        Fail("22018", "Invalid character value for cast: " + std::string(text));
    return value;
}

double CAdoRecordset::GetDouble(const char *name) const
{
    return GetDouble(IndexOf(name));
}

COleDateTime CAdoRecordset::GetDate(int index) const
{
    const std::string_view text = NonNullText(index);
    COleDateTime value;
    if (!ParseDateTime(text, value))
        Fail("22007", "Invalid datetime format: " + std::string(text));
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
    const std::size_t columns = m_columns.size();
    const CAdoRecordsetRows::Cell *row = m_rows->cells.data() + m_position * columns;
    const std::string_view text = m_rows->text;
    for (const BindingEntry &entry : binding.Entries()) {
        if (entry.ordinal < 1 || entry.ordinal > GetFieldCount())
            Fail("07009", "Binding ordinal " + std::to_string(entry.ordinal) + " outside the "
                              + std::to_string(GetFieldCount()) + " columns of the result");
        const std::size_t column = static_cast<std::size_t>(entry.ordinal - 1);
        const CAdoRecordsetRows::Cell &cell = row[column];
        if (cell.length == NullCell) {
            entry.SetNull();
            continue;
        }
        const std::string_view value = text.substr(cell.offset, cell.length);
        switch (m_columns[column].kind) {
        case AdoColumnKind::Integer: {
            long long number = 0;
            if (ParseInteger(value, number))
                entry.SetInt(number);
            else
                entry.SetText(value);
            break;
        }
        case AdoColumnKind::Real: {
            double number = 0;
            if (ParseReal(value, number))
                entry.SetDouble(number);
            else
                entry.SetText(value);
            break;
        }
        case AdoColumnKind::DateTime: {
            COleDateTime date;
            if (entry.type == BindType::Date && ParseDateTime(value, date))
                entry.SetDate(date);
            else
                entry.SetText(value);
            break;
        }
        case AdoColumnKind::Text:
            entry.SetText(value);
            break;
        }
    }
}
