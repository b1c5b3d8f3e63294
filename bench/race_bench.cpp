#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/scene/scene.h"
#include "support/race_rig.h"
#include "ui_kit/services.h"

namespace corvane::bench {
namespace {

const test::RaceChoice fullField{.carset = "cup20", .car = 18, .aiLevel = 5, .laps = 1000};

int wrecking(const RaceState& state) {
    return static_cast<int>(std::ranges::count_if(state.field, &CarState::isWrecking));
}

// A whole physics step: every decision, ray, move and contact. The target is 40 µs, without allocating.
void raceStep(benchmark::State& state) {
    test::RaceChoice choice = fullField;
    choice.wreckFreq = RaceSetup::wrecksOff;
    test::RaceRig rig;
    rig.choose(choice);

    std::int64_t allocated = 0;
    for (auto _ : state) {
        // The pack is at its tightest in the first laps.
        if (!rig.race || rig.state.steps > 5000) {
            state.PauseTiming();
            rig.start(rig.race ? rig.race->random.next() : 1);
            rig.runToGreenFlag();
            state.ResumeTiming();
        }
        const std::int64_t before = allocations();
        rig.race->runStep();
        rig.race->moveBodies();
        allocated += allocations() - before;
    }
    state.counters["cars"] = static_cast<double>(rig.state.field.size());
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(raceStep)->Unit(benchmark::kMicrosecond);

// The same while 20 to 30 cars are wrecking. The target is 100 µs.
void raceStepInAWreck(benchmark::State& state) {
    test::RaceRig rig;
    const auto isPileUp = [&] { return !rig.state.halted() && wrecking(rig.state) >= 20 && wrecking(rig.state) <= 30; };
    std::uint64_t seed = 0;
    for (auto _ : state) {
        while (!isPileUp()) {
            state.PauseTiming();
            rig.choose(fullField);
            rig.start(++seed);
            rig.wreckPlayer();
            rig.runUntil(isPileUp);
            state.ResumeTiming();
        }
        rig.race->runStep();
        rig.race->moveBodies();
    }
}
BENCHMARK(raceStepInAWreck)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The playtest driver racing in the whole game, frames included. The target is 350 times real time.
void driveARace(benchmark::State& state) {
    const test::TempFolder folder;
    playtest::Driver driver({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
    double racedSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::chooseRace(driver.settings(), driver.game().services().cars, fullField);
        driver.open(fullField.circuit);
        state.ResumeTiming();
        racedSeconds += playtest::drive(driver, playtest::Style::Racer, 10000).steps * stepSeconds;
    }
    state.counters["timesRealTime"] = benchmark::Counter(racedSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(driveARace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::bench
