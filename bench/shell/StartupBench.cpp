// Start-up of a main instance on the large demo company (SQLite, the ERP client stand-in
// behind the demo's configuration file): InitInstance up to the maximised main window,
// with the login and settings-code dialogs answered at once. The floor constructs the
// document with the same answers, which makes the same data-layer and ERP calls without
// the frame, its views and the single-instance set-up. Targets: within 1.2 times the
// floor plus 150 ms, and under 500 ms. Tear-down is not timed on either side.
#include "doc/CPlandoraDoc.h"
#include "doc/CStartupExit.h"
#include "doc/IDocumentStartupUi.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowConstants.h"
#include "shell/CPlandoraApp.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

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

// The large demo company as setup.sh prepares the demo folder, made once per run; the
// benchmark then runs in that folder.
void PrepareDemoFolder()
{
    static const bool prepared = [] {
        static QTemporaryDir base;
        const fs::path folder = base.path().toStdString();
        const fs::path database = folder / "large.sqlite";
        fs::create_directories(folder / "odbc");
        fs::create_directories(folder / "run");
        fs::permissions(folder / "run", fs::perms::owner_all);
        Run("printf '[%s]\\nDriver=%s\\nDatabase=%s\\nTimeout=30000\\n' '" + std::string(Dsn) + "' '" + SqliteDriver()
            + "' '" + database.string() + "' > '" + (folder / "odbc" / "odbc.ini").string() + "'");
        Run(": > '" + (folder / "odbc" / "odbcinst.ini").string() + "'");
        ::setenv("ODBCINI", (folder / "odbc" / "odbc.ini").c_str(), 1);
        ::setenv("ODBCSYSINI", (folder / "odbc").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        Run(std::string("'") + PLANDORA_DEMO_PATH + "' --size large 'dsn=" + Dsn + ";uid=;pwd=' > /dev/null");
        Run(std::string("bash '") + PLANDORA_SOURCE_DIR + "/scripts/prepare-demo-folder.sh' '" + (folder / "demo").string()
            + "' '" + Dsn + "' '" + database.string() + "'");
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", (folder / "demo" / "standin-connection").c_str(), 1);
        ::setenv("PLANDORA_COM_REGISTRY", PLANDORA_SERVERS_REGISTRY, 1);
        ::unsetenv("PLANDORA_UI_SCRIPT");
        ::unsetenv("PLANDORA_PICTURE");
        fs::current_path(folder / "demo");
        return true;
    }();
    (void)prepared;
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

} // namespace
