#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CUiScript.h"
#include "platform/ui/CUiScriptDriver.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CommandTiming.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <time.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTimedFrame = 9600;
constexpr int kWork = 9601;
constexpr double kWorkMs = 60;

// Edit > Work (and F8) keeps the processor busy for a while and asks for a repaint.
class TimedFrame : public CFrameWnd
{
public:
    TimedFrame()
    {
        MapCommand(kWork, [this] {
            timespec start{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            for (;;) {
                timespec now{};
                clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
                if ((now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6 >= kWorkMs)
                    break;
            }
            GetWidget()->update();
            ++m_worked;
        });
    }
    int m_worked = 0;
};

class TimingApp : public CWinApp
{
};

// Runs the event loop as the program does (it waits for events when there is nothing to
// do) until the script has finished or failed, at most the given time.
void RunLoopUntilFinished(const CUiScriptDriver &driver, const std::vector<std::string> &failures, int ms)
{
    QEventLoop loop;
    QTimer check;
    check.callOnTimeout([&] {
        if (driver.IsFinished() || !failures.empty())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Line
{
    std::string what;
    double wall = 0;
    double cpu = 0;
    int columns = 0;
};

std::vector<Line> ReadLines(const std::string &path)
{
    std::vector<Line> lines;
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text)) {
        Line line;
        std::istringstream fields(text);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            if (line.columns == 0)
                line.what = field;
            else if (line.columns == 1)
                line.wall = std::atof(field.c_str());
            else if (line.columns == 2)
                line.cpu = std::atof(field.c_str());
            ++line.columns;
        }
        lines.push_back(line);
    }
    return lines;
}

const Line *Find(const std::vector<Line> &lines, const std::string &what)
{
    for (const Line &line : lines) {
        if (line.what == what)
            return &line;
    }
    return nullptr;
}

// The open is timed from the start of the process to the first idle with the main window
// painted; a menu command and a key each from the input to the next idle, with the command
// that ran; a widget that repaints on a timer all along does not stretch a measurement to
// the next input.
TEST(CommandTimingTest, TimesTheOpenAndEachCommandFromInputToIdle)
{
    const QString name = QStringLiteral("command-timing-%1.tsv").arg(QCoreApplication::applicationPid());
    const std::string path = QDir::temp().filePath(name).toStdString();
    std::remove(path.c_str());
    CMenuTemplate menu;
    menu.id = kTimedFrame;
    menu.items = {{"&Edit", 0, {{"&Work\tF8", kWork}}}};
    CResources::Instance().RegisterMenu(menu);
    CResources::Instance().RegisterAccelerators(CAcceleratorTable{kTimedFrame, {{"F8", kWork}}});

    TimingApp app;
    {
        std::FILE *output = std::fopen(path.c_str(), "a");
        ASSERT_NE(output, nullptr);
        CommandTiming timing(output);
        auto frame = std::make_unique<TimedFrame>();
        ASSERT_TRUE(frame->LoadFrame(kTimedFrame));
        app.m_pMainWnd = frame.get();
        QTimer repaint;
        repaint.callOnTimeout([&frame] { frame->GetWidget()->update(); });
        repaint.start(20);
        frame->GetWidget()->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->GetWidget()));

        CString error;
        auto script = CUiScript::Parse("timeout 10\nwait maximised\nwait idle\nwait 300\nmenu \"Edit\" \"Work\"\n"
                                       "wait idle\nwait 1000\nkeys \"F8\"\nwait idle\nwait 1000\n",
                                       error);
        ASSERT_TRUE(script) << error.Str();
        CUiScriptDriver driver(std::move(*script));
        std::vector<std::string> failures;
        driver.SetFailureHandler([&failures](const CString &message) { failures.push_back(message.Str()); });
        driver.Start();
        RunLoopUntilFinished(driver, failures, 20000);
        ASSERT_TRUE(failures.empty()) << failures.front();
        ASSERT_TRUE(driver.IsFinished());
        EXPECT_EQ(frame->m_worked, 2);
        repaint.stop();
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }

    const std::vector<Line> lines = ReadLines(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].what, "what");
    for (const Line &line : lines)
        EXPECT_EQ(line.columns, 5) << line.what;
    const Line *open = Find(lines, "open");
    ASSERT_NE(open, nullptr);
    EXPECT_GT(open->wall, 0);
    EXPECT_GT(open->cpu, 0);
    const std::string work = "press on menu item \"Work\" [" + std::to_string(kWork) + "]";
    const std::string key = "key F8 [" + std::to_string(kWork) + "]";
    for (const std::string &what : {work, key}) {
        const Line *line = Find(lines, what);
        ASSERT_NE(line, nullptr) << what << " not timed in:\n" << [&lines] {
            std::string all;
            for (const Line &each : lines)
                all += each.what + "\n";
            return all;
        }();
        EXPECT_GE(line->cpu, kWorkMs * 0.9) << what;
        EXPECT_GE(line->wall, line->cpu * 0.9) << what;
        // The next input came a second later; the repainting timer does not count.
        EXPECT_LT(line->wall, 900) << what;
    }
    std::remove(path.c_str());
}

} // namespace
