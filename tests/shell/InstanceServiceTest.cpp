#include "platform/ui/CInstanceService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every test gets a runtime folder of its own.
class InstanceService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        m_runtime = fs::temp_directory_path() / ("instances-" + std::to_string(::getpid()));
        fs::remove_all(m_runtime);
        fs::create_directories(m_runtime);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }
    void TearDown() override
    {
        for (QProcess *child : m_children) {
            child->kill();
            child->waitForFinished(5000);
            delete child;
        }
        if (m_saved.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", m_saved.c_str(), 1);
        fs::remove_all(m_runtime);
    }

    QProcess *StartChild(bool ignoreClose)
    {
        auto *child = new QProcess;
        child->start(QStringLiteral(PLANDORA_CHILD_HELPER),
                     ignoreClose ? QStringList{QStringLiteral("--ignore-close")} : QStringList{});
        m_children.push_back(child);
        EXPECT_TRUE(child->waitForReadyRead(10000));
        EXPECT_EQ(child->readLine().trimmed(), QByteArray("ready"));
        return child;
    }

    std::string m_saved;
    fs::path m_runtime;
    std::vector<QProcess *> m_children;
};

TEST_F(InstanceService, TheFolderBelongsToTheUserAndIsClosedToOthers)
{
    std::string error;
    const std::string folder = CInstanceService::InstanceFolder(error);
    ASSERT_FALSE(folder.empty()) << error;
    EXPECT_NE(folder.find("plandora-" + std::to_string(::getuid())), std::string::npos);
    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(CInstanceService::InstanceFolder(error).empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(InstanceService, ASecondMainHandsOverAndTheFirstIsActivated)
{
    CInstanceService first;
    int activations = 0;
    std::string error;
    ASSERT_EQ(first.AcquireMain([&] { ++activations; }, error), CInstanceService::MainResult::Acquired) << error;

    CInstanceService second;
    EXPECT_EQ(second.AcquireMain([] {}, error), CInstanceService::MainResult::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));

    // Once the first is gone, the next main takes the part.
    first.Release();
    CInstanceService third;
    EXPECT_EQ(third.AcquireMain([] {}, error), CInstanceService::MainResult::Acquired) << error;
}

TEST_F(InstanceService, TheLockOfADeadMainIsTakenOver)
{
    std::string error;
    const std::string folder = CInstanceService::InstanceFolder(error);
    // What a main that died leaves behind: the lock file and its socket file.
    QProcess holder;
    holder.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 9>>'%1/main.lock'; flock -n 9 && echo locked && exec sleep 30")
                                            .arg(QString::fromStdString(folder))});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("locked"));
    ::close(::open((folder + "/main.sock").c_str(), O_CREAT | O_WRONLY, 0600));
    holder.kill();
    holder.waitForFinished(10000);

    CInstanceService main;
    EXPECT_EQ(main.AcquireMain([] {}, error), CInstanceService::MainResult::Acquired) << error;
}

TEST_F(InstanceService, ClosingAsksEachChildOnceAndEndsOneThatIgnoresIt)
{
    std::string error;
    CInstanceService main;
    ASSERT_EQ(main.AcquireMain([] {}, error), CInstanceService::MainResult::Acquired) << error;
    QProcess *polite = StartChild(false);
    QProcess *stubborn = StartChild(true);
    // A leftover socket of a child that died is cleared away, not waited for.
    const std::string folder = CInstanceService::InstanceFolder(error);
    ::close(::open((folder + "/child-999999.sock").c_str(), O_CREAT | O_WRONLY, 0600));

    const auto outcomes = main.CloseChildren(std::chrono::milliseconds(1500));
    ASSERT_EQ(outcomes.size(), 2u);
    for (const auto &outcome : outcomes) {
        EXPECT_TRUE(outcome.asked);
        if (outcome.pid == polite->processId()) {
            EXPECT_TRUE(outcome.ended);
            EXPECT_FALSE(outcome.killed);
        } else {
            EXPECT_EQ(outcome.pid, stubborn->processId());
            EXPECT_TRUE(outcome.killed);
        }
    }
    EXPECT_TRUE(polite->waitForFinished(5000));
    EXPECT_TRUE(stubborn->waitForFinished(5000));
    EXPECT_FALSE(fs::exists(folder + "/child-999999.sock"));
    // Nothing is left to close.
    EXPECT_TRUE(main.CloseChildren(std::chrono::milliseconds(100)).empty());
}

} // namespace
