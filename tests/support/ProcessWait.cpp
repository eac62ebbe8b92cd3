#include "ProcessWait.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace TestProcess {
namespace {

bool IsZombie(const std::string &procFolder)
{
    std::ifstream stat(procFolder + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true; // reaped meanwhile
    const auto nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'Z';
}

// A zombie still lists the threads that are tearing down; its files close with the last one.
int LivingThreads(const std::string &procFolder)
{
    std::error_code error;
    int threads = 0;
    for (std::filesystem::directory_iterator it(procFolder + "/task", error), end; !error && it != end;
         it.increment(error))
        ++threads;
    return threads;
}

} // namespace

bool WaitUntilEnded(int pid)
{
    const std::string procFolder = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 1000; ++i) {
        if (!std::filesystem::exists(procFolder))
            return true;
        if (IsZombie(procFolder) && LivingThreads(procFolder) <= 1)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace TestProcess
