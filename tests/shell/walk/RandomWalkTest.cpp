// The board equals a fresh load after every action: random walks through the real frame on
// both engines, each from its seed. A walk that finds a difference stops with the seed, the
// step and the actions so far; the same seed walks the same way again:
//
//   PLANDORA_WALK_SEED=<seed> PLANDORA_WALK_STEPS=<steps> test_shell_walk --gtest_filter=<the walk>
//
// (any walk of the engine takes the seed and the steps given). scripts/soak.sh runs long
// walks with their report.

#include "WalkBoard.h"
#include "WalkTour.h"
#include "tests/support/TestDatabase.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "engine seed steps"
struct WalkCase
{
    std::string engine;
    std::uint64_t seed = 0;
    int steps = 0;
};

WalkCase CaseOf(const std::string &parameter)
{
    WalkCase walk;
    std::istringstream(parameter) >> walk.engine >> walk.seed >> walk.steps;
    return walk;
}

// The sanitizer build runs the walk many times slower (a step takes well over a second):
// its walks are a tenth as long, so that they run in about the same time, and take no tour:
// the regular build's walks hold every kind to its floor, the sanitizer's look for memory
// faults on the way.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStepDivisor = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kStepDivisor = 10;
#else
constexpr int kStepDivisor = 1;
#endif
#else
constexpr int kStepDivisor = 1;
#endif
constexpr bool kTour = kStepDivisor == 1;

// The walk's seed: the case's, or the one PLANDORA_WALK_SEED gives.
std::uint64_t SeedOf(const WalkCase &walk)
{
    if (const char *seed = std::getenv("PLANDORA_WALK_SEED"))
        return std::strtoull(seed, nullptr, 10);
    return walk.seed;
}

class RandomWalk : public WalkBoard
{
protected:
    std::string Engine() const override { return CaseOf(GetParam()).engine; }
    std::uint64_t ClockSeed() const override { return SeedOf(CaseOf(GetParam())); }
};

std::string WalkName(const ::testing::TestParamInfo<std::string> &info)
{
    const WalkCase walk = CaseOf(info.param);
    return walk.engine + "_seed" + std::to_string(walk.seed);
}

} // namespace

TEST_P(RandomWalk, EqualsAFreshLoadAfterEveryAction)
{
    WalkCase walk = CaseOf(GetParam());
    walk.steps = std::max(1, walk.steps / kStepDivisor);
    walk.seed = SeedOf(walk);
    if (const char *steps = std::getenv("PLANDORA_WALK_STEPS"))
        walk.steps = std::atoi(steps);
    // The tour of every kind comes first; PLANDORA_WALK_TOUR=0 walks without it (a replay of
    // a long walk's random part, a search for what a random walk meets first).
    const char *tour = std::getenv("PLANDORA_WALK_TOUR");
    const bool touring = tour ? std::string(tour) != "0" : kTour;
    Walk(walk.seed, walk.steps, touring);
    if (HasFailure() || !touring)
        return;
    // Every kind the demo data allows ended done at least once (a replay that stops inside
    // the tour holds no floor).
    if (!TourTaken() && std::getenv("PLANDORA_WALK_STEPS"))
        return;
    const std::string missed = WalkTour::Missed(LastReport(), WalkTour::Floor());
    EXPECT_EQ(missed, "") << "Random walk on " << walk.engine << ", seed " << walk.seed
                          << ": kinds that never ended done (outcome counts):" << missed;
}

// The walks CI runs: a few seeds of a few hundred actions (the tour's among them) on each
// engine, under both planning methods (an odd seed walks by order, an even one by activity).
std::vector<std::string> CiWalks()
{
    std::vector<std::string> walks;
    for (const std::string &engine : TestEngines())
        for (const char *seedAndSteps : {" 1 200", " 2 200"})
            walks.push_back(engine + seedAndSteps);
    return walks;
}

INSTANTIATE_TEST_SUITE_P(Walks, RandomWalk, ::testing::ValuesIn(CiWalks()), WalkName);
