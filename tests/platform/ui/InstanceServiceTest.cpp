#include "platform/ui/CInstanceService.h"
#include "tests/support/InstanceChildAnswer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the peer program until it prints "ready" (or ends).
std::unique_ptr<QProcess> StartPeer(const QStringList &arguments)
{
    auto peer = std::make_unique<QProcess>();
    peer->start(INSTANCE_PEER_PATH, arguments);
    EXPECT_TRUE(peer->waitForStarted(5000));
    return peer;
}

bool WaitForLine(QProcess &peer, const QByteArray &line)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (peer.canReadLine())
            return peer.readLine().trimmed() == line;
        if (peer.state() == QProcess::NotRunning)
            return false;
        peer.waitForReadyRead(50);
    }
    return false;
}

// Waits for a peer to end while this process's event loop runs (it may have to answer).
bool WaitForEnd(QProcess &peer, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (peer.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    return peer.state() == QProcess::NotRunning;
}

// Waits, with this process's event loop running, until the condition holds; false when
// it still does not at the ceiling.
bool WaitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
        QTest::qWait(20);
    return condition();
}

int Mode(const QString &path)
{
    struct stat info{};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

class InstanceServiceTest : public ::testing::Test
{
protected:
    QTemporaryDir m_base;
    QString Folder() const { return m_base.path() + "/plandora-" + QString::number(getuid()); }
};

TEST_F(InstanceServiceTest, FolderIsPrivateToTheUser)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", m_base.path().toUtf8());
    CString error;
    EXPECT_EQ(CInstanceService::DefaultFolder(error), Folder());
    EXPECT_EQ(Mode(Folder()), 0700);
    // A folder made too open is closed again.
    chmod(QFile::encodeName(Folder()).constData(), 0755);
    EXPECT_EQ(CInstanceService::DefaultFolder(error), Folder());
    EXPECT_EQ(Mode(Folder()), 0700);
    // A symbolic link in its place is refused.
    QDir(Folder()).removeRecursively();
    ASSERT_TRUE(QFile::link(m_base.path(), Folder()));
    EXPECT_TRUE(CInstanceService::DefaultFolder(error).isEmpty());
    EXPECT_EQ(error, CString(Folder().toStdString() + " is not a folder"));
    QFile::remove(Folder());

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(CInstanceService::DefaultFolder(error), "/tmp/plandora-" + QString::number(getuid()));
    if (!saved.isEmpty())
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST_F(InstanceServiceTest, OneMainAtATimeAndASecondOneActivatesIt)
{
    CInstanceService first(Folder());
    CString error;
    // What a crashed main left behind is no obstacle.
    ASSERT_TRUE(CInstanceService::PrepareFolder(Folder(), error));
    QFile stale(Folder() + "/main.lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999\n");
    stale.close();
    QFile(Folder() + "/main.sock").open(QIODevice::WriteOnly);
    EXPECT_EQ(first.MainPid(), 0);

    ASSERT_TRUE(first.AcquireMain(error)) << error.Str();
    EXPECT_EQ(first.MainPid(), getpid());
    int activations = 0;
    first.SetActivateHandler([&activations] { ++activations; });

    CInstanceService second(Folder());
    EXPECT_FALSE(second.AcquireMain(error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(second.MainPid(), getpid());

    auto peer = StartPeer({"activate", Folder()});
    ASSERT_TRUE(WaitForEnd(*peer));
    EXPECT_EQ(peer->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer->exitCode(), 0);
    EXPECT_TRUE(WaitUntil([&activations] { return activations == 1; }));
    EXPECT_EQ(activations, 1);
}

// A peer that sends too long a line, or no whole message in time, is closed; meanwhile
// the main instance is still activated by a real second start.
TEST_F(InstanceServiceTest, PeersWithoutAMessageInTimeOrWithTooLongALineAreClosed)
{
    constexpr int kLongWait = 60000; // only the length limit can close these in time
    const struct
    {
        const char *what;
        QByteArray bytes;
        int messageTimeoutMs;
    } cases[] = {
        {"nothing sent", QByteArray(), 300},
        {"part of a message", "activ", 300},
        {"a line without end", QByteArray(1 << 20, 'x'), kLongWait},
        {"just too long a line without end", QByteArray(CInstanceService::MaxMessageLength + 1, 'x'), kLongWait},
        {"too long a line with its end", QByteArray(4096, 'x') + '\n', kLongWait},
    };
    for (const auto &c : cases) {
        CInstanceService main(Folder());
        CString error;
        ASSERT_TRUE(main.AcquireMain(error)) << error.Str();
        main.SetMessageTimeout(c.messageTimeoutMs);
        int activations = 0;
        main.SetActivateHandler([&activations] { ++activations; });

        QLocalSocket hostile;
        hostile.connectToServer(Folder() + "/main.sock");
        ASSERT_TRUE(hostile.waitForConnected(5000)) << c.what;
        if (!c.bytes.isEmpty())
            hostile.write(c.bytes);

        auto peer = StartPeer({"activate", Folder()});
        ASSERT_TRUE(WaitForEnd(*peer)) << c.what;
        EXPECT_EQ(peer->exitCode(), 0) << c.what;
        EXPECT_TRUE(WaitUntil([&activations] { return activations == 1; })) << c.what;
        EXPECT_TRUE(WaitUntil([&hostile] { return hostile.state() == QLocalSocket::UnconnectedState; })) << c.what;
        EXPECT_EQ(activations, 1) << c.what;
    }
}

TEST_F(InstanceServiceTest, WithoutMainASecondStartBecomesMain)
{
    auto peer = StartPeer({"activate", Folder()});
    ASSERT_TRUE(WaitForEnd(*peer));
    EXPECT_EQ(peer->exitCode(), 2);
}

TEST_F(InstanceServiceTest, MainClosesEachChildOnceAndEndsOneThatStays)
{
    auto obedient = StartPeer({"child", Folder()});
    auto stubborn = StartPeer({"child", Folder(), "ignore"});
    ASSERT_TRUE(WaitForLine(*obedient, "ready"));
    ASSERT_TRUE(WaitForLine(*stubborn, "ready"));
    CString error;
    ASSERT_TRUE(CInstanceService::PrepareFolder(Folder(), error));
    QFile(Folder() + "/child-999999.sock").open(QIODevice::WriteOnly); // left by a crash

    CInstanceService main(Folder());
    std::vector<long long> children = main.RunningChildren();
    std::sort(children.begin(), children.end());
    std::vector<long long> expected = {obedient->processId(), stubborn->processId()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(children, expected);
    EXPECT_FALSE(QFile::exists(Folder() + "/child-999999.sock"));

    // Only the main instance closes children: before this process holds the main lock,
    // it closes none, and a "close" sent by hand is refused.
    EXPECT_EQ(main.CloseChildren(300), -1);
    EXPECT_EQ(AskInstanceChild(Folder(), obedient->processId(), "close"), QByteArray("refused"));
    // Still there after it: it answers the next message too.
    EXPECT_EQ(AskInstanceChild(Folder(), obedient->processId(), "close"), QByteArray("refused"));
    EXPECT_EQ(obedient->state(), QProcess::Running);
    EXPECT_EQ(stubborn->state(), QProcess::Running);

    ASSERT_TRUE(main.AcquireMain(error)) << error.Str();
    EXPECT_EQ(main.CloseChildren(1000), 1);
    ASSERT_TRUE(WaitForEnd(*obedient));
    EXPECT_EQ(obedient->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(obedient->exitCode(), 0);
    ASSERT_TRUE(WaitForEnd(*stubborn));
    EXPECT_EQ(stubborn->exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(main.RunningChildren().empty());
}

} // namespace
