#include "SnapshotArguments.h"

#include <cstdlib>
#include <filesystem>

bool ReadNumber(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

void UseProjectOdbcFiles()
{
    if (std::getenv("ODBCINI"))
        return;
    const std::filesystem::path folder = std::filesystem::absolute("var/odbc");
    if (!std::filesystem::exists(folder / "odbc.ini"))
        return;
    setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    setenv("ODBCSYSINI", folder.c_str(), 1);
}
