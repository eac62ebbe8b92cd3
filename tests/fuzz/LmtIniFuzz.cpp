// lmt.ini: any file reads without failure, and what is read is written so that it reads
// back the same.

#include "FuzzInput.h"

#include "document/CPlandoraDoc.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char *FileName = "lmt.ini";

bool SameFields(const CPlandoraDoc &first, const CPlandoraDoc &second)
{
    return first.m_login == second.m_login && first.m_dataSource == second.m_dataSource
           && first.m_database == second.m_database && first.m_storedSettingCode == second.m_storedSettingCode
           && first.m_platform == second.m_platform && first.m_serverName == second.m_serverName;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The file is read from and written to the current directory.
    char folder[] = "/tmp/plandora-lmtini-fuzz-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0)
        FuzzFailure("no working folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(FileName, "wb");
    if (!file)
        FuzzFailure("the file cannot be written");
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);

    CPlandoraDoc first{CPlandoraDoc::NoStartup{}};
    if (!first.ReadIniFile(FileName))
        FuzzFailure("a file that exists is not read");
    if (!first.WriteIniFile(FileName))
        FuzzFailure("the file cannot be written back");
    CPlandoraDoc second{CPlandoraDoc::NoStartup{}};
    if (!second.ReadIniFile(FileName) || !SameFields(first, second))
        FuzzFailure("a value written back reads differently");
    return 0;
}
