#include "simulators/erp/StandInDatabase.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Lower(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::optional<std::string> StandInRow::Get(const std::string &column) const
{
    const auto found = m_values.find(column);
    return found == m_values.end() ? std::nullopt : found->second;
}

std::string StandInRow::Text(const std::string &column) const
{
    return Get(column).value_or(std::string());
}

long StandInRow::Long(const std::string &column) const
{
    return std::lround(Double(column));
}

double StandInRow::Double(const std::string &column) const
{
    const std::string text = Text(column);
    double value = 0;
    const char *first = text.data();
    while (first < text.data() + text.size() && *first == ' ')
        ++first;
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

long StandInRow::Time(const std::string &column) const
{
    return StandInDatabase::ToTimeValue(Text(column));
}

bool StandInRow::Flag(const std::string &column) const
{
    return Long(column) != 0;
}

bool StandInDatabase::Open(std::string &error)
{
    const char *path = std::getenv(ConnectionFileVariable);
    if (!path || !*path) {
        error = std::string("no database: ") + ConnectionFileVariable + " is not set";
        return false;
    }
    struct stat info{};
    if (::stat(path, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        error = "the database connection file must belong to the user and be readable by the user alone";
        return false;
    }
    std::ifstream file(path);
    std::string connection;
    std::getline(file, connection);
    if (connection.empty()) {
        error = "the database connection file is empty";
        return false;
    }
    try {
        m_connection.Open(connection.c_str());
    } catch (const CAdoException &exception) {
        // The driver's message, never the connection string.
        error = std::string("cannot open the database: ") + exception.what();
        return false;
    }
    return true;
}

std::vector<StandInRow> StandInDatabase::Query(const std::string &sql)
{
    CAdoRecordsetPtr result = m_connection.Execute(sql.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < result->GetFieldCount(); ++i)
        names.push_back(Lower(result->GetFieldName(i).Str()));
    std::vector<StandInRow> rows;
    for (; !result->IsEOF(); result->MoveNext()) {
        StandInRow row;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            if (result->IsNull(i))
                row.m_values[names[static_cast<std::size_t>(i)]] = std::nullopt;
            else
                row.m_values[names[static_cast<std::size_t>(i)]] = result->GetText(i).Str();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<StandInRow> StandInDatabase::QueryOne(const std::string &sql)
{
    std::vector<StandInRow> rows = Query(sql);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

long StandInDatabase::Execute(const std::string &sql)
{
    long affected = 0;
    m_connection.Execute(sql.c_str(), &affected);
    return affected;
}

void StandInDatabase::Rollback()
{
    try {
        while (m_connection.GetTransactionDepth() > 0)
            m_connection.RollbackTrans();
    } catch (const CAdoException &) {
    }
}

std::string StandInDatabase::Text(const std::string &value)
{
    std::string literal = "'";
    for (char c : value) {
        if (c == '\'')
            literal += '\'';
        literal += c;
    }
    return literal + "'";
}

std::string StandInDatabase::Number(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string StandInDatabase::Timestamp(long timeValue)
{
    if (timeValue == 0)
        return "NULL";
    const std::time_t seconds = timeValue;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "'%04d-%02d-%02d %02d:%02d:%02d'", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

long StandInDatabase::ToTimeValue(const std::string &timestamp)
{
    std::tm local{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int read = std::sscanf(timestamp.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    if (read < 3 || year < 1970)
        return 0;
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t value = std::mktime(&local);
    return value < 0 ? 0 : static_cast<long>(value);
}
