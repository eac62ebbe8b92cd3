#include "services/SyncServerIni.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

std::int64_t ParseSyncPollInterval(const std::string &word)
{
    if (word.empty())
        return SyncServerIni::DefaultInterval;
    std::size_t digits = 0;
    if (word[0] == '+' || word[0] == '-')
        digits = 1;
    if (digits == word.size())
        return SyncServerIni::DefaultInterval;
    for (std::size_t i = digits; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return SyncServerIni::DefaultInterval;
    }
    if (word[0] == '-')
        return SyncServerIni::DefaultInterval;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (errno == ERANGE || value > SyncServerIni::MaxInterval)
        return SyncServerIni::MaxInterval;
    if (value < 1)
        return SyncServerIni::DefaultInterval;
    return value;
}

SyncServerIni::Result ReadSyncServerIni(const std::string &startDirectory, SyncServerIni &ini)
{
    std::error_code error;
    std::filesystem::path folder = startDirectory.empty() ? std::filesystem::current_path(error)
                                                          : std::filesystem::path(startDirectory);
    folder = std::filesystem::absolute(folder, error);
    const std::filesystem::path path = folder / SyncServerIni::FileName;
    if (!std::filesystem::is_regular_file(path, error))
        return SyncServerIni::Result::NoFile;
    std::ifstream file(path, std::ios::in);
    if (!file)
        return SyncServerIni::Result::NoFile;
    std::string machine;
    std::string interval;
    file >> machine >> interval;
    if (machine.size() > SyncServerIni::MaxMachineNameLength)
        return SyncServerIni::Result::NameTooLong;
    ini.machine = machine;
    ini.interval = ParseSyncPollInterval(interval);
    return SyncServerIni::Result::Read;
}
