#include "services/CAssistantWizardLauncher.h"

#include <cerrno>
#include <csignal>
#include <chrono>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

// Waits up to the time for the child to end and collects it; true when it has.
bool Collect(pid_t child, std::chrono::milliseconds time)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno == ECHILD))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Ends the wizard: asked first, killed when it stays.
void End(pid_t child)
{
    ::kill(child, SIGTERM);
    if (Collect(child, CAssistantWizardLauncher::TerminateGrace))
        return;
    ::kill(child, SIGKILL);
    int ignored = 0;
    while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int CAssistantWizardLauncher::Run(const CString &program, const std::vector<std::string> &arguments,
                                  const std::atomic<bool> *cancelFlag)
{
    struct stat info {};
    if (::stat(program, &info) != 0 || !S_ISREG(info.st_mode) || ::access(program, X_OK) != 0)
        return NotStarted;

    std::vector<char *> argv;
    std::string programText = program.Str();
    argv.push_back(programText.data());
    std::vector<std::string> copies = arguments;
    for (std::string &argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (::posix_spawn(&child, programText.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return NotStarted;

    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            return Crashed;
        }
        if (done < 0 && errno != EINTR)
            return Crashed;
        if (cancelFlag && cancelFlag->load()) {
            End(child);
            return Abandoned;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
