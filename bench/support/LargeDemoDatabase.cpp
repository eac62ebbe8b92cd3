#include "LargeDemoDatabase.h"

#include "db/demo/CDemoDataGenerator.h"
#include "db/demo/CErpSchema.h"
#include "platform/ado/CAdoConnection.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string SqliteDriver()
{
    for (const char *dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
        const fs::path path = fs::path(dir) / "libsqlite3odbc.so";
        if (fs::exists(path))
            return path.string();
    }
    return "libsqlite3odbc.so";
}

} // namespace

void PrepareLargeDemoDatabase(const char *dsn, const char *folderName)
{
    static const bool prepared = [dsn, folderName] {
        const fs::path folder = fs::temp_directory_path() / folderName;
        fs::create_directories(folder);
        const fs::path file = folder / "large.sqlite";
        fs::remove(file);
        std::ofstream(folder / "odbc.ini") << "[" << dsn << "]\nDriver=" << SqliteDriver() << "\nDatabase=" << file.string()
                                           << "\nTimeout=30000\n";
        std::ofstream(folder / "odbcinst.ini").flush();
        setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
        setenv("ODBCSYSINI", folder.c_str(), 1);
        fs::current_path(folder);
        CAdoConnection connection;
        connection.Open(CString("dsn=") + dsn);
        CErpSchema::Apply(connection);
        CDemoDataGenerator(DemoSize::Large(), 20240105, 2024, 3, 4).Generate(connection);
        return true;
    }();
    (void)prepared;
}
