// The capacity calculator on the large demo company (700 engineers), SQLite, with the ERP
// stand-in in its own process answering over its socket; each figure beside its floor
// measured in the same run, over two windows (the argument: days from the company's first
// day, a Monday):
//   22 days   the window the dialog opens with: today through the end of the demo settings'
//             horizon, 21 days ahead (four weeks from a Monday). The program's own timing of
//             Calculate and Calculate Weekly (scripts/time-program.sh) runs this window.
//   70 days   ten weeks, a planner's longer look ahead: Calculate Weekly's ERP calls grow
//             with the weeks, and it takes about three times as long as over 22 days.
// The benchmarks:
//   Calculate          Calculate of the dialog over the window: the capacity of every
//                      engineer and both required durations (goal: within 1.2x
//                      CalculateBare and under 2 s)
//   CalculateBare      the same ERP calls made directly, their answers unread (floor)
//   CalculateWeekly    Calculate Weekly of the dialog over the same window, after one
//                      Calculate: each capacity line's weeks and the durations of each week
//                      (goal: within 1.3x CalculateWeeklyBare, and under 2.5 s for ten weeks)
//   CalculateWeeklyBare the same ERP calls made directly (floor)
//   WeeklyTable        the weekly table of 700 engineers x 10 weeks built and shown in the
//                      weekly dialog's list (goal < 100 ms)
//   WeeklyTableData    the table built without the list (floor)
// The ERP's share of Calculate and Calculate Weekly is done in the stand-in's process, so
// those goals are judged by wall time.
//
//   build/bench/dialogs/bench_capacity [--benchmark_min_time=1]
#include "LargeDemoDatabase.h"
#include "RatioReport.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CCapacityTable.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char *const Dsn = "bench_capacity_sqlite";
// The dialog's own window on the company's first day, and ten weeks.
constexpr int DefaultWindowDays = 22;
constexpr int TenWeeksDays = 70;
constexpr int WeeklyTableWeeks = 10;

// A document on the large company: its engineers, connected to the stand-in.
struct CapacityBench
{
    CapacityBench()
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-capacity");
        const std::string file = AutomationRuntime::Directory() + "/erp-database";
        std::ofstream(file, std::ios::trunc) << "dsn=" << Dsn << ";uid=;pwd=\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
        CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());

        CAdoConnection connection;
        connection.Open(CString("dsn=") + Dsn);
        CAdoRecordsetPtr rows = connection.Execute("SELECT emno, dsca FROM tsmdm140 ORDER BY emno");
        while (!rows->IsEOF()) {
            CServiceEmployee engineer;
            engineer.emno = rows->GetText(0);
            engineer.dsca = rows->GetText(1);
            doc.m_engineers.AddTail(engineer);
            rows->MoveNext();
        }
        if (doc.m_engineers.GetCount() != 700)
            throw std::runtime_error("the large company has not 700 engineers");
        if (doc.m_erpSession.Connect("Vorn.Application") != 0)
            throw std::runtime_error("the ERP stand-in does not start");
        doc.m_erpSession.SetCompany(100);

        dialog.m_pDoc = &doc;
        if (!dialog.Create(IDD_CAPACITY_CALCULATOR))
            throw std::runtime_error("the calculator does not open");
    }

    // The window of that many days from the Monday the large company's planning starts on
    // (its "today"), in the dialog as the planner would set it.
    void UseWindow(int days)
    {
        start.SetDateTime(2024, 3, 4, 0, 0, 0);
        end = start + COleDateTimeSpan(days - 1, 23, 59, 59);
        dialog.SetWindow(start, end);
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CCapacityCalculatorDlg dialog;
    COleDateTime start;
    COleDateTime end;
};

CapacityBench &Bench()
{
    static CapacityBench *bench = new CapacityBench;
    return *bench;
}

// The bench with the window of the benchmark's argument.
CapacityBench &BenchOverWindow(const benchmark::State &state)
{
    CapacityBench &bench = Bench();
    bench.UseWindow(static_cast<int>(state.range(0)));
    return bench;
}

// The weeks a window of that many days from a Monday touches.
int WeeksOf(const benchmark::State &state)
{
    return static_cast<int>((state.range(0) + 6) / 7);
}

long From() { return OleDateTimeToTime(Bench().start); }
long To() { return OleDateTimeToTime(Bench().end); }

void Calculate(benchmark::State &state)
{
    CapacityBench &bench = BenchOverWindow(state);
    for (auto _ : state)
        bench.dialog.OnCalculate();
    if (bench.dialog.GetCalculation().GetLines().IsEmpty())
        state.SkipWithError("no capacity lines");
    state.counters["calls"] = bench.doc.m_engineers.GetCount() + 2;
    state.counters["lines"] = bench.dialog.GetCalculation().GetLines().GetCount();
}

void CalculateBare(benchmark::State &state)
{
    CapacityBench &bench = BenchOverWindow(state);
    CErpServiceSession &erp = bench.doc.m_erpSession;
    const CCapacityQuery query = CCapacityQuery::Build(bench.doc.m_settings, CCapacityQuery::AnySkill,
                                                       bench.doc.m_dataAccess);
    for (auto _ : state) {
        POSITION position = bench.doc.m_engineers.GetHeadPosition();
        CString text;
        while (position)
            erp.GetActualCapacity(bench.doc.m_engineers.GetNext(position).emno, From(), To(), &text);
        CString orderClause = query.orderClause;
        CString planClause = query.planClause;
        double work = 0, travel = 0;
        erp.GetCumulativeOrderDurationByWeek(orderClause, query.skillCondition, From(), To(), &work, &travel);
        erp.GetCumulativePlansDurationByWeek(planClause, From(), To(), &work, &travel);
        benchmark::DoNotOptimize(work);
    }
    state.counters["calls"] = bench.doc.m_engineers.GetCount() + 2;
}

void CalculateWeekly(benchmark::State &state)
{
    CapacityBench &bench = BenchOverWindow(state);
    bench.dialog.OnCalculate();
    for (auto _ : state)
        bench.dialog.OnCalculateWeekly();
    const CCapacityCalculation &calculation = bench.dialog.GetCalculation();
    if (CCapacityTable::Pieces(calculation.GetWeekNumbers()).size() != static_cast<std::size_t>(WeeksOf(state)))
        state.SkipWithError("not the weeks of the window");
    state.counters["calls"] = calculation.GetLines().GetCount() + 2 + WeeksOf(state) * 3;
}

void CalculateWeeklyBare(benchmark::State &state)
{
    CapacityBench &bench = BenchOverWindow(state);
    bench.dialog.OnCalculate();
    CErpServiceSession &erp = bench.doc.m_erpSession;
    const CAvailabilityLineList lines = bench.dialog.GetCalculation().GetLines();
    const CCapacityQuery query = CCapacityQuery::Build(bench.doc.m_settings, CCapacityQuery::AnySkill,
                                                       bench.doc.m_dataAccess);
    for (auto _ : state) {
        POSITION position = lines.GetHeadPosition();
        CString text;
        while (position) {
            const CAvailabilityLine &line = lines.GetNext(position);
            erp.GetActualCapacityPerWeek(line.text2, From(), To(), line.text4, &text);
        }
        int week = 0, year = 0;
        erp.GetWeekNumbers(From(), &week, &year);
        CString weeks;
        erp.GetActualWeeks(From(), To(), &weeks);
        for (const CString &number : CCapacityTable::Pieces(weeks)) {
            long first = 0, last = 0;
            erp.GetStartOfFirstWeek(StringToInt(number), year, &first, &last);
            CString orderClause = query.orderClause;
            CString planClause = query.planClause;
            double work = 0, travel = 0;
            erp.GetCumulativeOrderDurationByWeek(orderClause, query.skillCondition, first, last, &work, &travel);
            erp.GetCumulativePlansDurationByWeek(planClause, first, last, &work, &travel);
        }
    }
    state.counters["calls"] = lines.GetCount() + 2 + WeeksOf(state) * 3;
}

// 700 engineers, one line each, ten weeks, and the four requirement texts.
CWeeklyAnalysisDlg &WeeklyInput()
{
    static CWeeklyAnalysisDlg *dialog = [] {
        auto *weekly = new CWeeklyAnalysisDlg;
        CString weekHours;
        CString required;
        for (int week = 0; week < WeeklyTableWeeks; ++week) {
            weekly->m_weekNumbers += CString::Formatted("%d\x01", 10 + week);
            weekHours += CString::Formatted("%.2f\x01", 30.0 + week);
            required += CString::Formatted("%.2f\x01", 1000.0 + 10 * week);
        }
        for (int engineer = 0; engineer < 700; ++engineer) {
            CAvailabilityLine line;
            line.text1 = weekHours;
            line.text2 = CString::Formatted("E%04d", engineer);
            line.text3 = CString::Formatted("Engineer %d", engineer);
            line.text4 = "AV";
            weekly->m_weeklyLines.AddLine(line);
        }
        weekly->m_orderWork = weekly->m_orderTravel = weekly->m_planWork = weekly->m_planTravel = required;
        return weekly;
    }();
    return *dialog;
}

void WeeklyTable(benchmark::State &state)
{
    CWeeklyAnalysisDlg &dialog = WeeklyInput();
    for (auto _ : state) {
        if (!dialog.Create(IDD_WEEKLY_ANALYSIS)) {
            state.SkipWithError("the weekly dialog does not open");
            return;
        }
        benchmark::DoNotOptimize(dynamic_cast<CListCtrl *>(dialog.GetDlgItem(IDC_WEEKLY_LIST))->GetItemCount());
        state.PauseTiming();
        dialog.DestroyWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(dialog.GetTable().GetRows().size());
}

void WeeklyTableData(benchmark::State &state)
{
    const CWeeklyAnalysisDlg &dialog = WeeklyInput();
    for (auto _ : state) {
        const CCapacityTable table = CCapacityTable::Weekly(dialog.m_weekNumbers, dialog.m_weeklyLines,
                                                            dialog.m_orderWork, dialog.m_orderTravel,
                                                            dialog.m_planWork, dialog.m_planTravel);
        benchmark::DoNotOptimize(table.GetRows().size());
    }
}

} // namespace

BENCHMARK(Calculate)->Arg(DefaultWindowDays)->Arg(TenWeeksDays)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateBare)->Arg(DefaultWindowDays)->Arg(TenWeeksDays)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateWeekly)->Arg(DefaultWindowDays)->Arg(TenWeeksDays)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateWeeklyBare)->Arg(DefaultWindowDays)->Arg(TenWeeksDays)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WeeklyTable)->Unit(benchmark::kMillisecond);
BENCHMARK(WeeklyTableData)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in of this run listens in a folder of its own and ends after the run.
    char folder[] = "/tmp/plbench-capacity-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    std::vector<RatioReport::Ratio> goals;
    for (int days : {DefaultWindowDays, TenWeeksDays}) {
        const std::string window = "/" + std::to_string(days);
        RatioReport::Ratio calculate("Calculate" + window + "/iterations:5", "CalculateBare" + window + "/iterations:5",
                                     1.2);
        calculate.byWall = true;
        calculate.limit = 2.0;
        RatioReport::Ratio weekly("CalculateWeekly" + window + "/iterations:3",
                                  "CalculateWeeklyBare" + window + "/iterations:3", 1.3);
        weekly.byWall = true;
        weekly.limit = days == TenWeeksDays ? 2.5 : 0;
        goals.push_back(calculate);
        goals.push_back(weekly);
    }
    goals.push_back(RatioReport::Limit({"WeeklyTable"}, 0.100));
    RatioReport report(goals);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    CMessageBoxService::Install(nullptr);
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return 0;
}
