#include "services/CAssistantWizardLauncher.h"

#include <cerrno>
#include <chrono>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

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
            // Leave the wizard to the planner; collect its end when it comes.
            std::thread([child] {
                int ignored = 0;
                while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
                }
            }).detach();
            return Abandoned;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
