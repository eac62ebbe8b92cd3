// The planning board program. Without arguments it starts as the main instance (login,
// settings code, then the board); with arguments it is a further view of a running main
// instance, started by New View.
#include "document/CStartupExit.h"
#include "shell/CPlandoraApp.h"

#include <QApplication>

#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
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
