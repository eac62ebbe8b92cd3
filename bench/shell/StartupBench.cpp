// Start-up of a main instance on the large demo company (SQLite, the ERP client stand-in
// behind the demo's configuration file): InitInstance up to the maximised main window,
// with the login and settings-code dialogs answered at once. The floor constructs the
// document with the same answers, which makes the same data-layer and ERP calls without
// the frame, its views and the single-instance set-up. Targets: within 1.2 times the
// floor plus 150 ms, and under 500 ms. Tear-down is not timed on either side.
//
// Board open: the same start-up on to the painted window (orders by engineer over the month,
// as the demo settings name them) beside the sum of two floors measured in the same run: the
// SELECTs the board ran, recorded once from the connection layer and replayed through the
// sqlite3 library on the same database file (every column of every row read as text), and a
// bare Qt main window shown maximised and painted. Target: at most 2.0 times that sum, in
// process (CPU time). The open in process is not what a dispatcher waits for: it leaves out
// the program's start, the login and settings-code dialogs and what the first open of a
// process pays alone, and that part is more than a bare Qt program's start. The program's
// own open is timed by the program (BM_ProgramOpen: its timing mode, from the start of its
// process to the first idle with the window painted), and its target is at most 2.5 times
// the floors with a program's start (the SELECTs replayed and a bare Qt program that shows
// and paints its window; wall time, as those run in processes of their own).
//
// Growth: the same board open on companies of 700, 1,400 and 2,100 engineers (the demo
// generator's --engineers). Target: at most 150 ms of CPU time per further 700 engineers.
//
// First switch: the program itself, in its timing mode, on the board just opened: the switch
// into activities by engineer from the View menu, from the menu input to the next idle with
// the painting (as the program times it), beside the later switches. Targets: at most 1.3
// times a later one, and under 1.2 s.
#include "document/CPlandoraDoc.h"
#include "document/CStartupExit.h"
#include "document/IDocumentStartupUi.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowConstants.h"
#include "shell/CPlandoraApp.h"

#include "platform/ado/CAdoConnection.h"
#include "shell/CMainFrame.h"
#include "board/CPlandoraView.h"
#include "bench/support/RunObjects.h"
#include "bench/support/Timing.h"
#include "res/Resource.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const Dsn = "bench_shell_large";

std::string SqliteDriver()
{
    for (const char *dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
        const fs::path path = fs::path(dir) / "libsqlite3odbc.so";
        if (fs::exists(path))
            return path.string();
    }
    return "libsqlite3odbc.so";
}

void Run(const std::string &command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

// A demo company of the large company's shape as setup.sh prepares the demo folder, each
// made once per run on first use: its database file and the folder the board starts in.
struct Company
{
    fs::path database;
    fs::path folder;
};

// The company's folder becomes the current one; the ERP client stand-in reads its database.
void UseCompany(const Company &company)
{
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", (company.folder / "standin-connection").c_str(), 1);
    fs::current_path(company.folder);
}

// The company with this many engineers (the large company has 700), in use from now on.
const Company &PrepareCompany(int engineers)
{
    static const fs::path base = [] {
        static QTemporaryDir temporary;
        const fs::path folder = temporary.path().toStdString();
        fs::create_directories(folder / "odbc");
        fs::create_directories(folder / "run");
        fs::permissions(folder / "run", fs::perms::owner_all);
        Run(": > '" + (folder / "odbc" / "odbc.ini").string() + "'");
        Run(": > '" + (folder / "odbc" / "odbcinst.ini").string() + "'");
        ::setenv("ODBCINI", (folder / "odbc" / "odbc.ini").c_str(), 1);
        ::setenv("ODBCSYSINI", (folder / "odbc").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        ::setenv("PLANDORA_COM_REGISTRY", PLANDORA_SERVERS_REGISTRY, 1);
        ::unsetenv("PLANDORA_UI_SCRIPT");
        ::unsetenv("PLANDORA_PICTURE");
        return folder;
    }();
    static std::map<int, Company> companies;
    auto found = companies.find(engineers);
    if (found == companies.end()) {
        const std::string suffix = engineers == 700 ? "" : "_" + std::to_string(engineers);
        const std::string dsn = Dsn + suffix;
        Company company{base / ("large" + suffix + ".sqlite"), base / ("demo" + suffix)};
        Run("printf '[%s]\\nDriver=%s\\nDatabase=%s\\nTimeout=30000\\n' '" + dsn + "' '" + SqliteDriver() + "' '"
            + company.database.string() + "' >> '" + (base / "odbc" / "odbc.ini").string() + "'");
        Run(std::string("'") + PLANDORA_DEMO_PATH + "' --engineers " + std::to_string(engineers) + " 'dsn=" + dsn
            + ";uid=;pwd=' > /dev/null");
        Run(std::string("bash '") + PLANDORA_SOURCE_DIR + "/scripts/prepare-demo-folder.sh' '" + company.folder.string()
            + "' '" + dsn + "' '" + company.database.string() + "'");
        found = companies.emplace(engineers, company).first;
    }
    UseCompany(found->second);
    return found->second;
}

// The large company, in use from now on; answers its database file.
fs::path PrepareDemoFolder()
{
    return PrepareCompany(700).database;
}

// The planner's answers: OK in the login dialog with lmt.ini's values and a password, OK
// in the settings-code dialog with the code lmt.ini names.
bool AnswerLogin(DocumentLoginValues &values)
{
    values.password = "bench";
    return true;
}

class StartupAnswers : public IDocumentStartupUi
{
public:
    bool GetChildStartValues(ChildStartValues &) override { return false; }
    int RunLoginDialog(DocumentLoginValues &values, int) override { return AnswerLogin(values) ? IDOK : IDCANCEL; }
    int RunSettingsCodeDialog(CPlandoraDoc &) override { return IDOK; }
    int RunConfigurationFileDialog(const CString &, CString &) override { return IDCANCEL; }
};

class AnsweredApp : public CPlandoraApp
{
public:
    int RunLoginDialog(DocumentLoginValues &values, int) override { return AnswerLogin(values) ? IDOK : IDCANCEL; }
    int RunSettingsCodeDialog(CPlandoraDoc &) override { return IDOK; }
    int RunConfigurationFileDialog(const CString &, CString &) override { return IDCANCEL; }
};

void BM_StartupToMaximisedFrame(benchmark::State &state)
{
    PrepareDemoFolder();
    for (auto _ : state) {
        auto app = std::make_unique<AnsweredApp>();
        bool started = false;
        try {
            started = app->InitInstance();
        } catch (const CStartupExit &) {
        }
        state.PauseTiming();
        const bool maximised = started && app->GetMainWnd() && app->GetMainWnd()->GetWidget()->isMaximized();
        app->ExitInstance();
        app.reset();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!maximised) {
            state.SkipWithError("the start-up did not reach the maximised main window");
            return;
        }
    }
}
BENCHMARK(BM_StartupToMaximisedFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FloorDataLayerAndErpStartup(benchmark::State &state)
{
    PrepareDemoFolder();
    StartupAnswers answers;
    for (auto _ : state) {
        std::unique_ptr<CPlandoraDoc> document;
        try {
            document = std::make_unique<CPlandoraDoc>(static_cast<IDocumentStartupUi &>(answers));
        } catch (const CStartupExit &) {
        }
        state.PauseTiming();
        const bool started = document != nullptr;
        document.reset();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the document's start-up failed");
            return;
        }
    }
}
BENCHMARK(BM_FloorDataLayerAndErpStartup)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The widgets that received a paint event while it is installed on the application.
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    // Whether the widget or one inside it was painted.
    bool Painted(const QWidget *widget) const
    {
        return std::any_of(m_painted.begin(), m_painted.end(), [widget](const QWidget *painted) {
            return painted == widget || widget->isAncestorOf(painted);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted.insert(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::set<const QWidget *> m_painted;
};

// Runs the events already posted until the widget has been painted (a few rounds at most).
bool ProcessEventsUntilPainted(const PaintWatch &watch, const QWidget *widget)
{
    for (int round = 0; round < 20 && !watch.Painted(widget); ++round)
        QApplication::processEvents();
    return watch.Painted(widget);
}

// One board open: InitInstance on to the chart painted. Answers whether it got there.
bool OpenBoardToPaintedChart(std::unique_ptr<AnsweredApp> &app, const PaintWatch &watch)
{
    app = std::make_unique<AnsweredApp>();
    bool started = false;
    try {
        started = app->InitInstance();
    } catch (const CStartupExit &) {
    }
    if (!started || !app->GetMainFrame() || !app->GetMainFrame()->GetChartView())
        return false;
    return ProcessEventsUntilPainted(watch, app->GetMainFrame()->GetChartView()->GetWidget());
}

void CloseBoard(std::unique_ptr<AnsweredApp> &app)
{
    if (!app)
        return;
    app->ExitInstance();
    app.reset();
    QApplication::processEvents();
}

bool IsSelect(const std::string &sql)
{
    const auto start = std::find_if(sql.begin(), sql.end(), [](unsigned char c) { return !std::isspace(c); });
    std::string head(start, start + std::min<std::ptrdiff_t>(6, sql.end() - start));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::toupper(c); });
    return head == "SELECT" || head.rfind("WITH", 0) == 0;
}

// The ODBC driver turns the date and timestamp escapes ({d '...'}, {ts '...'}) into their
// plain literals before SQLite sees the statement; the replay does the same.
std::string WithoutOdbcDateEscapes(const std::string &sql)
{
    static const std::regex escape(R"(\{\s*(?:d|t|ts)\s+('[^']*')\s*\})", std::regex::icase);
    return std::regex_replace(sql, escape, "$1");
}

// The SELECTs of one board open as the connection layer sent them to the driver.
struct RecordedBoardOpen
{
    RecordedBoardOpen()
    {
        database = PrepareDemoFolder();
        CAdoConnection::SetStatementObserver([this](const std::string &sql) {
            if (IsSelect(sql))
                selects.push_back(WithoutOdbcDateEscapes(sql));
        });
        PaintWatch watch;
        std::unique_ptr<AnsweredApp> app;
        const bool painted = OpenBoardToPaintedChart(app, watch);
        CAdoConnection::SetStatementObserver({});
        CloseBoard(app);
        if (!painted)
            selects.clear();
    }

    fs::path database;
    std::vector<std::string> selects;
};

// A warm open in this process, InitInstance to the chart painted (see above for what it
// leaves out; the program's own figure is BM_ProgramOpen's).
void BM_BoardOpenToPaintedWindow(benchmark::State &state)
{
    const std::size_t selects = RunObject<RecordedBoardOpen>().selects.size();
    for (auto _ : state) {
        PaintWatch watch;
        std::unique_ptr<AnsweredApp> app;
        const bool painted = OpenBoardToPaintedChart(app, watch);
        state.PauseTiming();
        CloseBoard(app);
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the board did not open to a painted chart");
            return;
        }
    }
    state.counters["selects"] = static_cast<double>(selects);
}
BENCHMARK(BM_BoardOpenToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// Floor 1: the recorded SELECTs on a connection of the sqlite3 library of their own.
void BM_FloorBoardOpenSelectsReplayed(benchmark::State &state)
{
    const RecordedBoardOpen &recorded = RunObject<RecordedBoardOpen>();
    if (recorded.selects.empty()) {
        state.SkipWithError("no board open was recorded");
        return;
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(recorded.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            state.SkipWithError("the database does not open");
            return;
        }
        for (const std::string &sql : recorded.selects) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
                state.SkipWithError(("a recorded statement does not run: " + sql).c_str());
                sqlite3_close(db);
                return;
            }
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < columns; ++column)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                cells += static_cast<std::size_t>(columns);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
    }
    state.counters["selects"] = static_cast<double>(recorded.selects.size());
    state.counters["cells"] = static_cast<double>(cells) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloorBoardOpenSelectsReplayed)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// Floor 2: a bare main window shown maximised and painted.
void BM_FloorBareWindowPainted(benchmark::State &state)
{
    for (auto _ : state) {
        PaintWatch watch;
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->showMaximized();
        const bool painted = ProcessEventsUntilPainted(watch, window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the bare window was not painted");
            return;
        }
    }
}
BENCHMARK(BM_FloorBareWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// The board open (to the painted chart) on companies of 700, 1,400 and 2,100 engineers, the
// sizes in turn round by round after one open that warms the process. Counters: the medians
// of each size (CPU time of the opening thread, and wall time) and the CPU time each further
// 700 engineers add (from 700 to 2,100, halved). Goal: at most 150 ms per 700 engineers.
void BM_BoardOpenGrowth(benchmark::State &state)
{
    const int sizes[] = {700, 1400, 2100};
    for (int engineers : sizes)
        PrepareCompany(engineers);
    std::map<int, std::vector<double>> cpu, wall;
    auto open = [&](int engineers) {
        UseCompany(PrepareCompany(engineers));
        PaintWatch watch;
        std::unique_ptr<AnsweredApp> app;
        bool painted = false;
        const Timed timed = Time([&] { painted = OpenBoardToPaintedChart(app, watch); });
        CloseBoard(app);
        cpu[engineers].push_back(timed.cpu);
        wall[engineers].push_back(timed.wall);
        return painted;
    };
    for (auto _ : state) {
        if (!open(700)) {
            state.SkipWithError("the board did not open to a painted chart");
            return;
        }
        cpu.clear();
        wall.clear();
        for (int round = 0; round < 5; ++round) {
            for (int engineers : sizes) {
                if (!open(engineers)) {
                    state.SkipWithError("the board did not open to a painted chart");
                    return;
                }
            }
        }
    }
    for (int engineers : sizes) {
        state.counters["cpu_" + std::to_string(engineers) + "_ms"] = Median(cpu[engineers]);
        state.counters["wall_" + std::to_string(engineers) + "_ms"] = Median(wall[engineers]);
    }
    const double growth = (Median(cpu[2100]) - Median(cpu[700])) / 2;
    state.counters["growth_per_700_cpu_ms"] = growth;
    PrepareCompany(700);
}
BENCHMARK(BM_BoardOpenGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

// One measurement of the program's timing file: wall and CPU milliseconds, resident MB at its end.
struct TimedCommand
{
    std::string what;
    double wall = 0;
    double cpu = 0;
    double resident = 0;
};

std::vector<TimedCommand> ReadTimingFile(const fs::path &file)
{
    std::vector<TimedCommand> lines;
    std::ifstream input(file);
    std::string line;
    std::getline(input, line); // the columns' names
    while (std::getline(input, line)) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        fields.push_back(line.substr(from));
        if (fields.size() >= 4)
            lines.push_back({fields[0], std::stod(fields[1]), std::stod(fields[2]), std::stod(fields[3])});
    }
    return lines;
}

// The processor time a running process has used so far as its kernel counts it, read from
// outside the process: user and system time of all its threads, the ones that ended too
// (/proc/<pid>/stat, in clock ticks of 10 ms); negative when it cannot be read.
double ProcessCpuMs(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command's name (the second field) stands in parentheses and may hold blanks:
    // the fields are counted from after it, the state being the third.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string skipped;
    for (int field = 3; field <= 13; ++field)
        fields >> skipped;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    if (!fields)
        return -1;
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The measurement lines the program has written whole to its timing file so far (the line
// of the columns' names left out).
std::size_t TimingLinesWritten(const fs::path &file)
{
    std::ifstream input(file);
    const auto ends = std::count(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>(), '\n');
    return ends > 0 ? static_cast<std::size_t>(ends - 1) : 0;
}

// Runs the program (a main instance) in the company's folder with the UI script, in its
// timing mode writing to the timing file; answers whether it ran the script to its end.
// Beside the program's own figures, seenCpu gets for each measurement line the processor
// time of the program's process read from outside (ProcessCpuMs) as soon as the line was
// there: the timing file is looked at every 2 ms while the program runs. The UI scripts
// let the program idle after each measured command, so a reading taken a little after a
// line was written adds only the idle program's time to it.
bool RunProgramTimed(const Company &company, const fs::path &script, const fs::path &timing,
                     std::vector<double> &seenCpu)
{
    QProcess board;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PLANDORA_UI_SCRIPT", QString::fromStdString(script.string()));
    environment.insert("PLANDORA_TIMING", QString::fromStdString(timing.string()));
    environment.remove("PLANDORA_TIMING_STATEMENTS");
    board.setProcessEnvironment(environment);
    board.setWorkingDirectory(QString::fromStdString(company.folder.string()));
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start(QString::fromLocal8Bit(PLANDORA_PATH), {});
    board.closeWriteChannel();
    seenCpu.clear();
    if (!board.waitForStarted(30000))
        return false;
    // The program starts itself once more with its heap settings (execv): the same process.
    const qint64 pid = board.processId();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (board.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < deadline) {
        const std::size_t written = TimingLinesWritten(timing);
        if (written > seenCpu.size()) {
            const double cpu = ProcessCpuMs(pid);
            seenCpu.resize(written, cpu);
        }
        board.waitForFinished(2);
    }
    if (board.state() != QProcess::NotRunning) {
        board.kill();
        board.waitForFinished(10000);
        return false;
    }
    if (std::any_of(seenCpu.begin(), seenCpu.end(), [](double cpu) { return cpu < 0; }))
        return false;
    return board.exitStatus() == QProcess::NormalExit && board.exitCode() == 0;
}

// The start of every UI script of a program run: the main instance's login and settings-code
// dialogs answered, the board open and idle.
std::string OpeningScript()
{
    return "dialog " + std::to_string(IDD_LOGIN) + ": press " + std::to_string(IDOK) + "\ndialog "
        + std::to_string(IDD_USER_SETTINGS) + ": press " + std::to_string(IDOK) + "\nwait maximised\nwait idle\n";
}

// The end of every UI script of a program run: the board closed, the close question answered.
std::string ClosingScript()
{
    return "wait idle\nwait 500\nclose\nmessagebox " + std::to_string(IDS_CLOSE_QUESTION) + ": answer yes\n";
}

// The board open as the program times it: from the start of its process (the program's start,
// the answered login and settings-code dialogs) to the first idle with the main window painted,
// each round a program of its own. Wall time (manual time); the process's CPU time in cpu_ms as
// the program reads it, and in cpu_proc_ms as the kernel counts it for the process, read from
// outside once the open's line was written (see RunProgramTimed).
void BM_ProgramOpen(benchmark::State &state)
{
    const Company &company = PrepareCompany(700);
    QTemporaryDir folder;
    const fs::path script = fs::path(folder.path().toStdString()) / "open.uiscript";
    std::ofstream(script) << OpeningScript() + ClosingScript();
    std::vector<double> cpu, seen;
    int round = 0;
    for (auto _ : state) {
        const fs::path timing = fs::path(folder.path().toStdString()) / ("open-" + std::to_string(round++) + ".tsv");
        std::vector<double> seenCpu;
        const std::vector<TimedCommand> lines
            = RunProgramTimed(company, script, timing, seenCpu) ? ReadTimingFile(timing) : std::vector<TimedCommand>{};
        // The open's line names the commands it ran in brackets after the word.
        if (lines.empty() || seenCpu.empty()
            || (lines.front().what != "open" && lines.front().what.rfind("open ", 0) != 0)) {
            state.SkipWithError("the program did not open and close as its script says");
            return;
        }
        state.SetIterationTime(lines.front().wall / 1e3);
        cpu.push_back(lines.front().cpu);
        seen.push_back(seenCpu.front());
    }
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["cpu_proc_ms"] = Median(seen);
}
BENCHMARK(BM_ProgramOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseManualTime();

// The UI script of a first-switch round: the main instance's login and settings-code dialogs
// answered, the board open and idle, then the switch into activities by engineer from the
// View menu and three times back into orders by engineer and into it again, each given once
// the board was idle; then the board closed and the close question answered.
std::string FirstSwitchScript()
{
    const std::string into = "wait 500\nmenu \"View\" \"Activities by Engineer\"\nwait idle\n";
    const std::string back = "wait 500\nmenu \"View\" \"Service Orders by Engineer\"\nwait idle\n";
    std::string script = OpeningScript() + into;
    for (int round = 0; round < 3; ++round)
        script += back + into;
    return script + ClosingScript();
}

// The first switch from orders by engineer (the demo settings' view) into activities by
// engineer on a board just opened, timed by the program itself: each round starts the
// program (a process of its own, so that no cache and no heap of an earlier round helps) in
// its timing mode (PLANDORA_TIMING) with the UI script above, and reads the measurements
// whose commands were the switch alone; beside the first one the later switches of the same
// process (their median). What each figure spans is the program's: the menu input to the next
// idle, the painting included, and the CPU time of the whole process. Beside them the same
// switches by the processor time the kernel counts for the process, read from outside
// (cold_cpu_proc_ms, warm_cpu_proc_ms; see RunProgramTimed): the time between the reading
// after the line before and the reading after the switch's own line, so the idle wait of the
// script before the switch is in it too. Counters: the medians of the rounds (ms) and the
// resident set before and after the first switch (MB). Goals: the first switch at most 1.3
// times a later one (CPU, by either reading) and under 1.2 s.
void BM_FirstSwitchIntoActivities(benchmark::State &state)
{
    const Company &company = PrepareCompany(700);
    QTemporaryDir folder;
    const fs::path script = fs::path(folder.path().toStdString()) / "first-switch.uiscript";
    std::ofstream(script) << FirstSwitchScript();
    const std::string switchCommand = "[" + std::to_string(ID_VIEW_ACTIVITIES_BY_ENGINEER) + "]";
    std::vector<double> coldWall, coldCpu, warmWall, warmCpu, coldSeen, warmSeen, before, after;
    for (auto _ : state) {
        for (int round = 0; round < 7; ++round) {
            const fs::path timing = fs::path(folder.path().toStdString()) / ("round-" + std::to_string(round) + ".tsv");
            std::vector<double> seenCpu;
            if (!RunProgramTimed(company, script, timing, seenCpu)) {
                state.SkipWithError("the program did not run its switching script to its end");
                return;
            }
            const std::vector<TimedCommand> lines = ReadTimingFile(timing);
            std::vector<double> laterWall, laterCpu, laterSeen;
            for (std::size_t index = 0; index < lines.size(); ++index) {
                if (lines[index].what.find(switchCommand) == std::string::npos || index == 0)
                    continue;
                // Lines written as the program closes may come after the last look.
                if (index >= seenCpu.size()) {
                    state.SkipWithError("a switch's line was written only as the program ended");
                    return;
                }
                const double seen = seenCpu[index] - seenCpu[index - 1];
                if (coldWall.size() == static_cast<std::size_t>(round)) {
                    coldWall.push_back(lines[index].wall);
                    coldCpu.push_back(lines[index].cpu);
                    coldSeen.push_back(seen);
                    before.push_back(lines[index - 1].resident);
                    after.push_back(lines[index].resident);
                } else {
                    laterWall.push_back(lines[index].wall);
                    laterCpu.push_back(lines[index].cpu);
                    laterSeen.push_back(seen);
                }
            }
            if (coldWall.size() != static_cast<std::size_t>(round) + 1 || laterWall.size() != 3) {
                state.SkipWithError("the program's timing lacks one of the four switches");
                return;
            }
            warmWall.push_back(Median(laterWall));
            warmCpu.push_back(Median(laterCpu));
            warmSeen.push_back(Median(laterSeen));
        }
    }
    state.counters["cold_ms"] = Median(coldWall);
    state.counters["cold_cpu_ms"] = Median(coldCpu);
    state.counters["cold_cpu_proc_ms"] = Median(coldSeen);
    state.counters["warm_ms"] = Median(warmWall);
    state.counters["warm_cpu_ms"] = Median(warmCpu);
    state.counters["warm_cpu_proc_ms"] = Median(warmSeen);
    state.counters["rss_before_mb"] = Median(before);
    state.counters["rss_after_mb"] = Median(after);
}
BENCHMARK(BM_FirstSwitchIntoActivities)->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs the bare Qt program to its end; answers its exit code.
int RunBareQt(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(BARE_QT_PATH), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The start every run of the program pays before its own start-up: a bare Qt program.
void BM_BareQtProgramStart(benchmark::State &state)
{
    for (auto _ : state) {
        if (RunBareQt({}) != 0) {
            state.SkipWithError("the bare Qt program failed");
            return;
        }
    }
}
BENCHMARK(BM_BareQtProgramStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// Floor 2 with the program's start: a bare Qt program that shows its window and ends once
// the window is painted.
void BM_FloorBareQtProgramWindowPainted(benchmark::State &state)
{
    for (auto _ : state) {
        if (RunBareQt({"--window"}) != 0) {
            state.SkipWithError("the bare Qt program did not paint its window");
            return;
        }
    }
}
BENCHMARK(BM_FloorBareQtProgramWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

} // namespace
