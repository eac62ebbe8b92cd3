// The language bundle: any file in the place of the language's resource bundle loads or
// is refused, and the program's strings stay usable.

#include "FuzzInput.h"

#include "appui/LanguageResources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_bundlePath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The bundle is looked up in the folder "lang" under the current directory, named
    // after the process locale's language.
    char folder[] = "/tmp/plandora-bundle-fuzz-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0 || ::mkdir("lang", 0700) != 0)
        FuzzFailure("no working folder");
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    CString name;
    name.Format("lang/resLMT%s.rcc", GetLanguageCode(GetThreadLocaleId()).GetString());
    g_bundlePath = name.Str();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(g_bundlePath.c_str(), "wb");
    if (!file)
        FuzzFailure("the bundle cannot be written");
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    LoadLanguageResources();
    return 0;
}
