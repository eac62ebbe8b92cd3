// Runs a command on a virtual X screen of its own (XScreen: Xvfb, and a window manager where
// asked), started before the command and ended after it. A screen that does not come up is
// started again a few times before the command is given up.
//
//   x_screen_run [--size WxHxD] [--window-manager "PROGRAM ARGUMENTS"] -- COMMAND [ARGUMENTS...]
//
// Exit status: the command's (128 + the signal that ended it); 1 with the reason on standard
// error when no screen came up; 2 for a wrong command line.
#include "tests/support/XScreen.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

volatile pid_t commandPid = 0;

// A stop asked of this program (ctest's time-out, Ctrl+C) goes to the command; the screen is
// ended once the command has ended.
void PassOn(int signal)
{
    if (commandPid > 0)
        ::kill(commandPid, signal);
}

int Usage()
{
    std::cerr << "usage: x_screen_run [--size WxHxD] [--window-manager \"PROGRAM ARGUMENTS\"] -- COMMAND [ARGUMENTS...]"
              << std::endl;
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    XScreen::Options options;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string argument = argv[first];
        if (argument == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return Usage();
        if (argument == "--size")
            options.size = argv[++first];
        else if (argument == "--window-manager")
            options.windowManager = QString::fromLocal8Bit(argv[++first]).split(' ', Qt::SkipEmptyParts);
        else
            return Usage();
    }
    if (first >= argc)
        return Usage();

    QCoreApplication application(argc, argv);
    XScreen screen(options);
    std::string error;
    if (!screen.Start(error)) {
        std::cerr << "x_screen_run: " << error << std::endl;
        return 1;
    }

    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, PassOn);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("x_screen_run: fork");
        return 1;
    }
    if (child == 0) {
        ::setenv("DISPLAY", screen.Name().toLocal8Bit().constData(), 1);
        ::execvp(argv[first], argv + first);
        std::perror(argv[first]);
        std::_Exit(127);
    }
    commandPid = child;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    commandPid = 0;
    screen.Stop();
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
