#include "platform/ado/StatementTiming.h"

#include "platform/ado/CAdoConnection.h"

#include <cstdlib>

std::unique_ptr<StatementTiming> StatementTiming::StartFromEnvironment()
{
    const char *path = std::getenv(kEnvironmentVariable);
    if (!path || !*path)
        return nullptr;
    std::FILE *output = std::fopen(path, "a");
    if (!output) {
        std::fprintf(stderr, "%s: cannot open %s for the timing\n", kEnvironmentVariable, path);
        return nullptr;
    }
    return std::make_unique<StatementTiming>(output);
}

StatementTiming::StatementTiming(std::FILE *output) : m_output(output)
{
    std::fseek(m_output, 0, SEEK_END);
    if (std::ftell(m_output) == 0)
        std::fprintf(m_output, "wall_ms\tcpu_ms\trows\tstatement\n");
    std::fflush(m_output);
    CAdoConnection::SetStatementTimer([this](const std::string &sql, const CAdoConnection::StatementTime &time) {
        const std::string line = Line(sql, time);
        std::fprintf(m_output, "%s\n", line.c_str());
        std::fflush(m_output);
    });
}

StatementTiming::~StatementTiming()
{
    CAdoConnection::SetStatementTimer({});
    std::fclose(m_output);
}

std::string StatementTiming::Line(const std::string &sql, const CAdoConnection::StatementTime &time)
{
    char figures[96];
    std::snprintf(figures, sizeof figures, "%.2f\t%.2f\t%zu\t", time.wallMs, time.cpuMs, time.rows);
    std::string line = figures;
    bool blank = true; // no blank at the start
    for (const char c : sql) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (space && blank)
            continue;
        line += space ? ' ' : c;
        blank = space;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}
