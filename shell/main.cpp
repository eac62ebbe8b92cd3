// The planning board program. Without arguments it starts as the main instance (login,
// settings code, then the board); with arguments it is a further view of a running main
// instance, started by New View.
#include "document/CStartupExit.h"
#include "shell/CPlandoraApp.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLANDORA_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLANDORA_OWN_ALLOCATOR 1
#endif

#ifndef PLANDORA_OWN_ALLOCATOR
constexpr const char *Tunables = "GLIBC_TUNABLES";
constexpr const char *HugePages = "glibc.malloc.hugetlb";
// Set while the program starts itself again: the tunables as the caller had them ("-" for none).
constexpr const char *CallersTunables = "PLANDORA_CALLERS_GLIBC_TUNABLES";

// A board's loads build a great many small objects, and with the heap in 4 KiB pages a large
// company's first switch into activities by engineer spent a good part of its time taking
// fresh pages from the kernel (15,000 page faults, against 3,000 on transparent huge pages;
// the open straight into that view 22,800 against 6,900). The C library lays its heap on huge
// pages only when the environment says so as the program starts, so the program starts
// itself once more with that setting, unless its caller chose one. The programs it starts in
// turn get the environment the caller gave.
void StartWithTheHeapOnHugePages(char **argv)
{
    if (const char *callers = std::getenv(CallersTunables)) {
        // The second start: the caller's setting back for the programs started from here.
        if (std::strcmp(callers, "-") == 0)
            ::unsetenv(Tunables);
        else
            ::setenv(Tunables, callers, 1);
        ::unsetenv(CallersTunables);
        return;
    }
    const char *tunables = std::getenv(Tunables);
    if (tunables && std::strstr(tunables, HugePages))
        return;
    const std::string callers = tunables ? tunables : "-";
    std::string value = tunables && *tunables ? std::string(tunables) + ":" : std::string();
    value += std::string(HugePages) + "=1";
    ::setenv(CallersTunables, callers.c_str(), 1);
    ::setenv(Tunables, value.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    // Not started again (no /proc, say): the program runs as it is, only slower to load.
    if (callers == "-")
        ::unsetenv(Tunables);
    else
        ::setenv(Tunables, callers.c_str(), 1);
    ::unsetenv(CallersTunables);
}
#else
// The sanitizer's allocator takes no such setting.
void StartWithTheHeapOnHugePages(char **) {}
#endif

} // namespace

int main(int argc, char **argv)
{
    StartWithTheHeapOnHugePages(argv);
    // Our own arguments, copied before Qt takes out the ones it knows: a value such as
    // "-style" belongs to the board.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    char exe[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string programPath = length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : std::string(argv[0]);

    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication qtApp(qtArgc, qtArgv);
    CPlandoraApp app;
    app.SetArguments(std::move(arguments));
    app.SetProgramPath(programPath);
    try {
        return app.RunApplication();
    } catch (const CStartupExit &exit) {
        return exit.ExitCode();
    }
}
