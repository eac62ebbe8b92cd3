#include "db/demo/CSqlInsertBatch.h"

#include <cstdio>
#include <ctime>
#include <exception>

CSqlInsertBatch::CSqlInsertBatch(CAdoConnection &connection, std::string table, std::string columns, int rowsPerStatement)
    : m_connection(connection)
    , m_head("INSERT INTO " + table + " (" + columns + ") VALUES ")
    , m_rowsPerStatement(rowsPerStatement)
{
}

CSqlInsertBatch::~CSqlInsertBatch() noexcept(false)
{
    if (std::uncaught_exceptions() == 0)
        Flush();
}

void CSqlInsertBatch::Add(const std::vector<std::string> &literals)
{
    m_values += m_pending == 0 ? "(" : ",(";
    for (std::size_t i = 0; i < literals.size(); ++i) {
        if (i > 0)
            m_values += ',';
        m_values += literals[i];
    }
    m_values += ')';
    ++m_total;
    if (++m_pending >= m_rowsPerStatement)
        Flush();
}

void CSqlInsertBatch::Flush()
{
    if (m_pending == 0)
        return;
    const std::string sql = m_head + m_values;
    m_values.clear();
    m_pending = 0;
    m_connection.Execute(sql.c_str());
}

std::string CSqlInsertBatch::Text(const std::string &value)
{
    std::string literal = "N'";
    for (char ch : value) {
        literal += ch;
        if (ch == '\'')
            literal += '\'';
    }
    return literal + "'";
}

std::string CSqlInsertBatch::Int(long long value)
{
    return std::to_string(value);
}

std::string CSqlInsertBatch::Real(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}

std::string CSqlInsertBatch::Stamp(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    std::strftime(text, sizeof(text), "{ts '%Y-%m-%d %H:%M:%S'}", &parts);
    return text;
}
