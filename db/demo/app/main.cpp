// Generates the demo ERP database: plandora-demo [--size demo|large] [--engineers N]
// [--seed N] [--today YYYY-MM-DD] [--no-schema] "<ODBC connection string>"
// --engineers N: the large company's shape with N engineers (everything else in proportion).
#include "db/demo/CDemoDataGenerator.h"
#include "db/demo/CErpSchema.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: plandora-demo [--size demo|large] [--engineers N] [--seed N] [--today YYYY-MM-DD] "
                         "[--no-schema] \"dsn=...;uid=...;pwd=...\"\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    DemoSize size = DemoSize::Demo();
    std::string sizeName = "demo";
    std::uint32_t seed = 20240105;
    bool applySchema = true;
    std::string connectionString;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    int year = today.tm_year + 1900, month = today.tm_mon + 1, day = today.tm_mday;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            sizeName = argv[++i];
            if (!DemoSize::FromName(sizeName, size))
                return Usage();
        } else if (arg == "--engineers" && i + 1 < argc) {
            const long engineers = std::strtol(argv[++i], nullptr, 10);
            if (engineers < 1 || engineers > 99999)
                return Usage();
            size = DemoSize::LargeWithEngineers(static_cast<int>(engineers));
            sizeName = "large, " + std::to_string(engineers) + " engineers";
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--today" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d-%d", &year, &month, &day) != 3)
                return Usage();
        } else if (arg == "--no-schema") {
            applySchema = false;
        } else if (!arg.empty() && arg[0] != '-' && connectionString.empty()) {
            connectionString = arg;
        } else {
            return Usage();
        }
    }
    if (connectionString.empty())
        return Usage();

    try {
        CAdoConnection connection;
        connection.Open(connectionString.c_str());
        if (applySchema)
            CErpSchema::Apply(connection);
        CDemoDataGenerator generator(size, seed, year, month, day);
        const DemoCounts counts = generator.Generate(connection);
        std::printf("Demo data (%s, seed %u, around %04d-%02d-%02d) written to %s:\n", sizeName.c_str(), seed, year, month,
                    day, connection.GetDbmsName().GetString());
        for (const auto &[table, rows] : counts.tables)
            std::printf("  %-10s %7ld rows\n", table.c_str(), rows);
    } catch (const CAdoException &error) {
        std::fprintf(stderr, "plandora-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
