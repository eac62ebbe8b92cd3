// The clipboard record of Cut, Copy and Paste, each figure next to its floor measured in
// the same run:
//   RecordRoundTrip   a full record (every text filled) written to its clipboard block and
//                     read back by the bounds-checked loader (goal < 50 us)
//   BlockCopy         the same number of bytes copied into a new block and compared (floor)
//
//   build/bench/board/bench_board_clipboard [--benchmark_min_time=1]
#include "bench/support/RatioReport.h"
#include "board/CClipboardRecord.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

CClipboardRecord FullRecord()
{
    CClipboardRecord record;
    record.m_viewMode = ViewMode::PlannedActivitiesByObject;
    record.m_source = 0;
    record.m_orno = "SO1000042";
    record.m_acln = 30;
    record.m_osta = 15;
    record.m_asta = 5;
    record.m_rowEngineer = "E00123";
    record.m_emno = "E00124";
    record.m_start = 45427.5;
    record.m_finish = 45427.75;
    record.m_cut = 1;
    record.m_ccfg = "CFG00001";
    record.m_crob = "Circulation pump, boiler room, second floor";
    record.m_oseq = 3;
    record.m_crac = "INSP";
    record.m_aseq = 12;
    record.m_stat = 10;
    record.m_asln = 2;
    return record;
}

void RecordRoundTrip(benchmark::State &state)
{
    const CClipboardRecord record = FullRecord();
    for (auto _ : state) {
        const CClipboardRecord::Bytes block = record.Serialize();
        auto loaded = CClipboardRecord::Load(block);
        if (!loaded || !(*loaded == record))
            state.SkipWithError("the record did not come back");
        benchmark::DoNotOptimize(loaded);
    }
}

void BlockCopy(benchmark::State &state)
{
    const CClipboardRecord::Bytes block = FullRecord().Serialize();
    for (auto _ : state) {
        CClipboardRecord::Bytes copy(block.size());
        std::memcpy(copy.data(), block.data(), block.size());
        benchmark::DoNotOptimize(copy == block);
    }
}

} // namespace

BENCHMARK(RecordRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlockCopy)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReport report({RatioReport::Limit({"RecordRoundTrip"}, 50e-6)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
