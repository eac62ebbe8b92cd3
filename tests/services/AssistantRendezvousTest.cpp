// Where the wizard finds the engine: an engine that ends takes its announcement away only in
// a turn of its own, so that an engine starting meanwhile announces itself before or after,
// and the wizard finds the engine that runs.

#include "simulators/assistant/AssistantRendezvous.h"
#include "tests/support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// The announcement as the wizard reads it: "unix <socket path>" ("" when there is none).
std::string Announced()
{
    std::ifstream file(AssistantRendezvous::FilePath());
    std::string kind, where;
    return file >> kind >> where ? kind + " " + where : std::string();
}

} // namespace

// A runtime folder of the test's own, so that no engine of another test is announced there.
class OwnRuntimeFolder
{
public:
    OwnRuntimeFolder()
    {
        const char *previous = std::getenv("PLANDORA_COM_RUNTIME_DIR");
        m_previous = previous ? previous : "";
        std::filesystem::permissions(m_folder.Path(), std::filesystem::perms::owner_all);
        ::setenv("PLANDORA_COM_RUNTIME_DIR", m_folder.Path().c_str(), 1);
    }
    ~OwnRuntimeFolder()
    {
        if (m_previous.empty())
            ::unsetenv("PLANDORA_COM_RUNTIME_DIR");
        else
            ::setenv("PLANDORA_COM_RUNTIME_DIR", m_previous.c_str(), 1);
    }

private:
    ScopedTempDir m_folder;
    std::string m_previous;
};

TEST(AssistantRendezvous, AnEngineStartingWhileAnotherEndsIsFoundWhenBothAreDone)
{
    const OwnRuntimeFolder folder;
    ASSERT_NE(AssistantRendezvous::LockPath(), "") << "no private runtime folder";
    AssistantRendezvous::Announce("/ending.sock", 0);
    ASSERT_EQ(Announced(), "unix /ending.sock");

    // The ending engine in the middle of its turn: it has read its own announcement and is
    // about to take it away when the next engine announces itself.
    const int turn = ::open(AssistantRendezvous::LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(turn, 0);
    ASSERT_EQ(::flock(turn, LOCK_EX), 0);
    std::thread starting([] { AssistantRendezvous::Announce("/starting.sock", 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Announced(), "unix /ending.sock") << "the next engine announced itself inside the ending one's turn";
    ::unlink(AssistantRendezvous::FilePath().c_str());
    ::close(turn);
    starting.join();

    EXPECT_EQ(Announced(), "unix /starting.sock");
    // Its successor's announcement is no longer the ending engine's to take away.
    AssistantRendezvous::Withdraw("/ending.sock");
    EXPECT_EQ(Announced(), "unix /starting.sock");
    AssistantRendezvous::Withdraw("/starting.sock");
    EXPECT_EQ(Announced(), "");
}
