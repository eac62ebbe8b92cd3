#pragma once

// "ZARIRA.INI": where the synchronisation server runs and how often its tasks are polled.
// A plain text file in the start directory, read and never written, as words separated by
// white space: the server's machine name, then the poll interval in tenths of a second.
// Further words are ignored.

#include <chrono>
#include <cstdint>
#include <string>

struct SyncServerIni
{
    static constexpr const char *FileName = "ZARIRA.INI";
    // Longer machine names are refused rather than cut: a cut name may name another machine.
    static constexpr std::size_t MaxMachineNameLength = 119;
    // A missing, non-numeric or non-positive interval.
    static constexpr std::int64_t DefaultInterval = 50;
    // One hour in tenths of a second; larger intervals are capped.
    static constexpr std::int64_t MaxInterval = 36000;

    enum class Result { Read, NoFile, NameTooLong };

    std::string machine;
    std::int64_t interval = DefaultInterval; // tenths of a second, 1 to MaxInterval

    std::chrono::milliseconds PollPeriod() const { return std::chrono::milliseconds(interval * 100); }
};

// Reads the file in startDirectory (made absolute; the process's current directory is not
// changed). NoFile when it cannot be opened for reading, NameTooLong when the machine name
// is over the limit; ini holds what was read only on Read.
SyncServerIni::Result ReadSyncServerIni(const std::string &startDirectory, SyncServerIni &ini);

// The interval word as the file holds it: DefaultInterval unless it is a positive decimal
// integer, capped at MaxInterval.
std::int64_t ParseSyncPollInterval(const std::string &word);
