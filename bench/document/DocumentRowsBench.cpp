// The engineer rows of the activities-by-engineer view on the large demo company: one
// LoadEngineerAssignments per engineer (loader plus merge into the chart list), beside
// the same loader calls alone, in the same run.
//
//   build/bench/document/bench_document [--benchmark_min_time=1]
//
// SQLite driver; the database is generated once per run in a temporary folder.
#include "LargeDemoDatabase.h"
#include "document/CPlandoraDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const Dsn = "bench_document_sqlite";

void PrepareDatabase()
{
    PrepareLargeDemoDatabase(Dsn, "plandora-bench-doc");
}

// The planner's window: two weeks before and four after the demo day.
const COleDateTime From(2024, 2, 19, 0, 0, 0);
const COleDateTime To(2024, 4, 1, 0, 0, 0);

void Open(CPlandoraDoc &document)
{
    PrepareDatabase();
    CDataAccess &access = document.m_dataAccess;
    if (access.OpenCommunication(CUserSettings(), "", "", Dsn, "", "1") != 1)
        throw std::runtime_error("cannot open the benchmark database");
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    document.m_settings.pbst = From;
    document.m_settings.pbet = To;
}

std::vector<CServiceEmployee> Engineers(CPlandoraDoc &document)
{
    CServiceEmployeeList list;
    document.m_dataAccess.LaodServiceEmployees(document.m_settings, &list, From, To);
    std::vector<CServiceEmployee> engineers;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        engineers.push_back(list.GetNext(pos));
    return engineers;
}

void EngineerRowsThroughDocument(benchmark::State &state)
{
    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    Open(document);
    const std::vector<CServiceEmployee> engineers = Engineers(document);
    long lines = 0;
    for (auto _ : state) {
        document.m_chartActivities.RemoveAll();
        lines = 0;
        for (const CServiceEmployee &engineer : engineers) {
            CServiceActivityList row;
            lines += document.LoadEngineerAssignments(engineer, &row);
        }
    }
    state.counters["engineers"] = static_cast<double>(engineers.size());
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["chart"] = static_cast<double>(document.m_chartActivities.GetCount());
}

// The floor: the same loader calls without the merge.
void EngineerRowsLoadersAlone(benchmark::State &state)
{
    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    Open(document);
    const std::vector<CServiceEmployee> engineers = Engineers(document);
    long lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const CServiceEmployee &engineer : engineers) {
            CServiceActivityList row;
            document.m_dataAccess.LoadAssignedServiceActivities(engineer, document.m_settings, &row, From, To);
            lines += row.GetCount();
        }
    }
    state.counters["engineers"] = static_cast<double>(engineers.size());
    state.counters["lines"] = static_cast<double>(lines);
}

// Both passes in turn, so that a busy machine weighs on both alike: the best time of
// each and their ratio (the document's pass over the loaders alone).
void EngineerRowsRatio(benchmark::State &state)
{
    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    Open(document);
    const std::vector<CServiceEmployee> engineers = Engineers(document);
    using Clock = std::chrono::steady_clock;
    double bestAlone = 1e300;
    double bestDocument = 1e300;
    double bestAppend = 1e300;
    for (auto _ : state) {
        // The loaders with the rows appended to one list: the copies without the merge.
        const Clock::time_point appendStart = Clock::now();
        {
            CServiceActivityList all;
            for (const CServiceEmployee &engineer : engineers) {
                CServiceActivityList row;
                document.m_dataAccess.LoadAssignedServiceActivities(engineer, document.m_settings, &row, From, To);
                for (POSITION pos = row.GetHeadPosition(); pos;)
                    all.AddTail(row.GetNext(pos));
            }
        }
        bestAppend = std::min(bestAppend,
                              std::chrono::duration<double, std::milli>(Clock::now() - appendStart).count());

        const Clock::time_point start = Clock::now();
        for (const CServiceEmployee &engineer : engineers) {
            CServiceActivityList row;
            document.m_dataAccess.LoadAssignedServiceActivities(engineer, document.m_settings, &row, From, To);
        }
        const Clock::time_point middle = Clock::now();
        document.m_chartActivities.RemoveAll();
        for (const CServiceEmployee &engineer : engineers) {
            CServiceActivityList row;
            document.LoadEngineerAssignments(engineer, &row);
        }
        const Clock::time_point end = Clock::now();
        bestAlone = std::min(bestAlone, std::chrono::duration<double, std::milli>(middle - start).count());
        bestDocument = std::min(bestDocument, std::chrono::duration<double, std::milli>(end - middle).count());
    }
    state.counters["alone_ms"] = bestAlone;
    state.counters["document_ms"] = bestDocument;
    state.counters["append_ms"] = bestAppend;
    state.counters["ratio"] = bestDocument / bestAlone;
}

} // namespace

BENCHMARK(EngineerRowsRatio)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(EngineerRowsLoadersAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineerRowsThroughDocument)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
