// The user-settings sheet with all six pages on the large demo company (SQLite), beside its
// floor measured in the same run:
//   SheetOpenAndShowAllPages  EditSettings in mode 10 until every page has been shown once
//                             (the stored record read, the sheet built, each page created
//                             and filled from the company's reference data)
//   SheetOk                   OK on the sheet after every page was shown: the pages' OK
//                             steps, the stored record read again, the pages' values
//                             taken, the record written and made the document's settings
//   SettingsReadsAndWrite     the floor: LoadSettingCodeDetails twice and Update, directly
// Goals: opening and showing all pages under 150 ms; OK at most 1.2 times the floor.
//
//   build/bench/dialogs/bench_settings_sheet [--benchmark_min_time=1]
#include "ChartDemoLoad.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"

#include "dialogs/CSettingsEditor.h"
#include "dialogs/CSheetMain.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const char *const Dsn = "bench_settings_sheet_sqlite";
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct Company
{
    Company()
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-settings-sheet");
        RegisterResources();
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        // A box would stop the run; none is expected.
        CMessageBoxService::Install(boxes);
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::shared_ptr<CScriptedMessageBox> boxes = std::make_shared<CScriptedMessageBox>();
};

Company &TheCompany()
{
    static Company company;
    return company;
}

struct Timings
{
    double openAndShow = 0;
    double ok = 0;
};

// One run of the command as the planner does it: open, show every page, OK.
Timings RunSheet(CPlandoraDoc &doc)
{
    Timings timings;
    CSettingsEditor editor;
    Clock::time_point okPressed;
    const Clock::time_point start = Clock::now();
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        CSheetMain &sheet = *editor.GetSheet();
        for (int page = 0; page < sheet.GetPageCount(); ++page)
            sheet.SetActivePage(page);
        QApplication::processEvents();
        okPressed = Clock::now();
        timings.openAndShow = Seconds(start, okPressed);
        qobject_cast<QAbstractButton *>(sheet.GetDlgItemWidget(IDOK))->click();
    });
    const int result = editor.EditSettings(doc.m_settings.seco, CSettingsEditor::AllPages, 0, &doc);
    timings.ok = Seconds(okPressed, Clock::now());
    if (result != CSettingsEditor::Saved)
        std::fprintf(stderr, "the sheet did not save (answer %d)\n", result);
    return timings;
}

void SheetOpenAndShowAllPages(benchmark::State &state)
{
    Company &company = TheCompany();
    for (auto _ : state)
        state.SetIterationTime(RunSheet(company.doc).openAndShow);
}
BENCHMARK(SheetOpenAndShowAllPages)->UseManualTime()->Unit(benchmark::kMillisecond);

void SheetOk(benchmark::State &state)
{
    Company &company = TheCompany();
    for (auto _ : state)
        state.SetIterationTime(RunSheet(company.doc).ok);
}
BENCHMARK(SheetOk)->UseManualTime()->Unit(benchmark::kMillisecond);

void SettingsReadsAndWrite(benchmark::State &state)
{
    Company &company = TheCompany();
    CDataAccess &access = company.doc.m_dataAccess;
    const CString code = company.doc.m_settings.seco;
    for (auto _ : state) {
        CUserSettings opened;
        access.LoadSettingCodeDetails(code, &opened);
        CUserSettings saved;
        access.LoadSettingCodeDetails(code, &saved);
        if (!access.Update(saved))
            state.SkipWithError("the settings were not written");
    }
}
BENCHMARK(SettingsReadsAndWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The sheet's steps are timed by hand (each run holds both), so they are judged by that time.
    RatioReport::Ratio ok("SheetOk/manual_time", "SettingsReadsAndWrite", 1.2);
    ok.byWall = true;
    RatioReport report({RatioReport::Limit({"SheetOpenAndShowAllPages/manual_time"}, 0.150, true), ok});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
