// "ZARIRA.INI": the machine name and the poll interval, read from the start directory
// without changing the current directory.

#include "services/SyncServerIni.h"

#include "tests/support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(SyncServerIniTest, ReadsTheNameAndTheIntervalOfEachForm)
{
    struct Case
    {
        const char *text; // nullptr: no file
        SyncServerIni::Result result;
        const char *machine;
        std::int64_t interval;
    };
    const std::string longName(120, 'm');
    const std::string longestName(119, 'm');
    const std::vector<Case> cases = {
        {"syncserver", SyncServerIni::Result::Read, "syncserver", 50},
        {"syncserver 0", SyncServerIni::Result::Read, "syncserver", 50},
        {"syncserver -5", SyncServerIni::Result::Read, "syncserver", 50},
        {"syncserver x", SyncServerIni::Result::Read, "syncserver", 50},
        {"syncserver 12abc", SyncServerIni::Result::Read, "syncserver", 50},
        {"syncserver 7 further words", SyncServerIni::Result::Read, "syncserver", 7},
        {"  syncserver\n\t 36000\n", SyncServerIni::Result::Read, "syncserver", 36000},
        // Larger intervals (which overflowed as tenths times 100 ms) are capped at one hour.
        {"syncserver 36001", SyncServerIni::Result::Read, "syncserver", 36000},
        {"syncserver 99999999999999999999999", SyncServerIni::Result::Read, "syncserver", 36000},
        {"syncserver 9223372036854775807", SyncServerIni::Result::Read, "syncserver", 36000},
        {"", SyncServerIni::Result::Read, "", 50},
        {nullptr, SyncServerIni::Result::NoFile, "", 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        ScopedTempDir folder;
        if (c.text)
            std::ofstream(folder.Path() / "ZARIRA.INI") << c.text;
        SyncServerIni ini;
        ASSERT_EQ(ReadSyncServerIni(folder.Path().string(), ini), c.result);
        if (c.result != SyncServerIni::Result::Read)
            continue;
        EXPECT_EQ(ini.machine, c.machine);
        EXPECT_EQ(ini.interval, c.interval);
        EXPECT_EQ(ini.PollPeriod().count(), c.interval * 100);
    }
    // A name longer than 119 characters is refused rather than cut to another machine's.
    for (const auto &[name, result] : {std::pair{longName, SyncServerIni::Result::NameTooLong},
                                       std::pair{longestName, SyncServerIni::Result::Read}}) {
        ScopedTempDir folder;
        std::ofstream(folder.Path() / "ZARIRA.INI") << name << " 10";
        SyncServerIni ini;
        EXPECT_EQ(ReadSyncServerIni(folder.Path().string(), ini), result) << name.size();
    }
}

TEST(SyncServerIniTest, ReadsFromTheStartDirectoryAndLeavesTheCurrentDirectory)
{
    ScopedTempDir start;
    std::ofstream(start.Path() / "ZARIRA.INI") << "from-start 3";
    ScopedTempDir elsewhere; // now the current directory, with an INI of its own
    std::ofstream(elsewhere.Path() / "ZARIRA.INI") << "from-current 4";
    SyncServerIni ini;
    ASSERT_EQ(ReadSyncServerIni(start.Path().string(), ini), SyncServerIni::Result::Read);
    EXPECT_EQ(ini.machine, "from-start");
    EXPECT_EQ(std::filesystem::current_path(), elsewhere.Path());
}
