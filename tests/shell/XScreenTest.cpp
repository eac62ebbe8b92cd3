// The virtual X screen of the tests on a real X server, with stand-ins for the window manager
// or the server that fail: a screen that does not come up is stopped and started again a few
// times, and only then does the start fail, telling what every attempt found. A screen that
// comes up on a later attempt has a real window manager, and nothing of the failed attempts
// runs on.
#include "tests/support/XScreen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct StartCase
{
    const char *name;
    // The stand-in's script (sh), run with the number of its call as $1; empty: the real
    // program (Xvfb, openbox).
    const char *server;
    const char *manager;
    std::chrono::milliseconds stepTime;
    bool starts;
    // The calls of the stand-in (the one that is not real).
    int calls;
    // What the failure tells, in this order.
    std::vector<std::string> told;
};

void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << c.name;
}

const StartCase kStartCases[] = {
    {"WindowManagerThatEnds", "", "echo 'no screen for me' >&2; exit 3", 45s, false, 3,
     {"no X screen after 3 attempts (", " with ", "attempt 1: ", "ended with exit code 3 before it took the screen",
      "no screen for me", "attempt 2: ", "attempt 3: ", "ended with exit code 3"}},
    {"WindowManagerThatNeverTakesTheScreen", "", "exec sleep 600", 2s, false, 3,
     {"no X screen after 3 attempts (", "2 s for each to come up", "attempt 1: ", "did not take the screen within 2 s",
      "attempt 2: ", "attempt 3: ", "did not take the screen within 2 s"}},
    {"ServerThatEnds", "echo 'Fatal server error: no screens' >&2; exit 1", "", 45s, false, 3,
     {"no X screen after 3 attempts (", "attempt 1: ", "ended with exit code 1 before it named a display",
      "Fatal server error: no screens", "attempt 3: "}},
    {"WindowManagerThatTakesTheScreenOnTheSecondAttempt", "",
     "if [ \"$1\" -lt 2 ]; then exit 3; fi; exec openbox --sm-disable", 45s, true, 2, {}},
};

class XScreenStart : public ::testing::TestWithParam<StartCase>
{
protected:
    // A stand-in program: counts its calls and notes its process id, then runs the script.
    QString StandIn(const char *name, const char *script)
    {
        const QString path = m_folder.filePath(name);
        const std::string calls = m_folder.filePath(QString(name) + ".calls").toStdString();
        std::ofstream(path.toStdString()) << "#!/bin/sh\necho $$ >> '" << calls << "'\nset -- $(wc -l < '" << calls
                                          << "')\n"
                                          << script << "\n";
        ::chmod(path.toLocal8Bit().constData(), 0700);
        return path;
    }
    // The process ids of a stand-in's calls.
    std::vector<int> Calls(const char *name) const
    {
        std::vector<int> pids;
        QFile file(m_folder.filePath(QString(name) + ".calls"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.trimmed().isEmpty())
                    pids.push_back(line.trimmed().toInt());
            }
        }
        return pids;
    }

    QTemporaryDir m_folder;
};

TEST_P(XScreenStart, StartsAgainUntilTheScreenIsUpAndOtherwiseTellsWhatEachAttemptFound)
{
    const StartCase &c = GetParam();
    ASSERT_TRUE(m_folder.isValid());
    const bool fakeServer = *c.server != '\0';
    XScreen::Options options;
    options.stepTime = c.stepTime;
    options.server = fakeServer ? StandIn("server", c.server) : "Xvfb";
    options.windowManager = {fakeServer ? "openbox" : StandIn("manager", c.manager)};
    const char *standIn = fakeServer ? "server" : "manager";

    XScreen screen(options);
    std::string error;
    EXPECT_EQ(screen.Start(error), c.starts) << error;
    EXPECT_EQ(Calls(standIn).size(), static_cast<size_t>(c.calls)) << error;
    std::size_t from = 0;
    for (const std::string &part : c.told) {
        const std::size_t at = error.find(part, from);
        ASSERT_NE(at, std::string::npos) << "\"" << part << "\" is not told (in this order) in: " << error;
        from = at + part.size();
    }
    if (c.starts) {
        // The window manager that took the screen is a real one, on the screen's display.
        const std::optional<QString> check = screen.Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        ASSERT_TRUE(check);
        EXPECT_TRUE(check->contains("window id")) << check->toStdString();
        EXPECT_FALSE(screen.Name().isEmpty());
    }
    // The stand-ins of the failed attempts were ended (the one that took the screen runs on).
    const std::vector<int> calls = Calls(standIn);
    for (std::size_t call = 0; call + (c.starts ? 1 : 0) < calls.size(); ++call)
        EXPECT_NE(::kill(calls[call], 0), 0) << "call " << call + 1 << " still runs";
}

INSTANTIATE_TEST_SUITE_P(Cases, XScreenStart, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

} // namespace
