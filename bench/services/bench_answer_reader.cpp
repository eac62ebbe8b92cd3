// Reading the assistant's answer: one long line (800,000 characters less one piece) that
// arrives in 999 pieces of 800, beside the same bytes with a line end closing every piece
// (the floor, in the same run). Goal: the long line within four times the floor (it
// allocates the growing line, the floor only short ones); copied whole for every piece,
// it took about 190 times the floor.
//   build/bench/services/bench_answer_reader [--benchmark_repetitions=3]
#include "bench/support/RatioReport.h"
#include "services/CAssistantResultReader.h"
#include "services/IAssistantResult.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Pieces = 999; // the empty piece that ends the answer makes the reader's 1,000
constexpr std::size_t PieceSize = 800;

class PieceObject : public AutomationObject
{
public:
    explicit PieceObject(const std::vector<std::string> &pieces) : m_pieces(pieces) {}

    AutomationReply Invoke(const AutomationCall &, std::chrono::milliseconds) override
    {
        const std::size_t index = m_calls++;
        return AutomationReply::Success(AutomationValue::FromText(index < m_pieces.size() ? m_pieces[index] : ""));
    }

private:
    const std::vector<std::string> &m_pieces;
    std::size_t m_calls = 0;
};

void ReadAnswer(benchmark::State &state, bool lineEnds)
{
    std::vector<std::string> pieces(Pieces, std::string(PieceSize, 'x'));
    if (lineEnds) {
        for (std::string &piece : pieces)
            piece.back() = '\n';
    }
    for (auto _ : state) {
        CAssistantResultReader reader;
        reader.SetResultObject(
            std::make_shared<IAssistantResult>(std::make_shared<PieceObject>(pieces), std::chrono::milliseconds(1000)));
        CString line;
        std::size_t characters = 0;
        while (reader.GetNextLine(line) == CAssistantResultReader::Outcome::Line)
            characters += static_cast<std::size_t>(line.GetLength());
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Pieces * PieceSize));
}

void LongLineInPieces(benchmark::State &state)
{
    ReadAnswer(state, false);
}

void SameBytesWithLineEnds(benchmark::State &state)
{
    ReadAnswer(state, true);
}

} // namespace

BENCHMARK(SameBytesWithLineEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLineInPieces)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReport report({{"LongLineInPieces", "SameBytesWithLineEnds", 4.0}});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
