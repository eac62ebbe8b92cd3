#include "LargeDemoDatabase.h"

#include "db/demo/CDemoDataGenerator.h"
#include "db/demo/CErpSchema.h"
#include "platform/ado/CAdoConnection.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// Holds folder for this process until it ends. The folder's name is fixed, so a second
// benchmark process with the same folder (another build's copy started beside this one, say)
// would delete and rewrite the database under this one's open connections: one of them fails
// with a disk I/O error and the other may measure an empty company without a word. The second
// one is refused instead.
void ClaimFolder(const fs::path &folder)
{
    const fs::path lock = folder / "in-use.lock";
    // Kept open (and locked) until the process exits.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot open " + lock.string() + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(folder.string() + " is in use by another benchmark process; to run copies side by "
                                     "side give each its own TMPDIR");
        throw std::runtime_error("cannot lock " + lock.string() + ": " + std::strerror(error));
    }
}

} // namespace

void PrepareLargeDemoDatabase(const char *dsn, const char *folderName)
{
    static const bool prepared = [dsn, folderName] {
        const fs::path folder = fs::temp_directory_path() / folderName;
        fs::create_directories(folder);
        ClaimFolder(folder);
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
