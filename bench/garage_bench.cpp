#include <benchmark/benchmark.h>

#include "catalogue/carsets.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "save/keys/race_setup.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

// The largest carset in a game that has loaded none of its pictures, up to a frame with the tiles in it. Budget: 100
// ms.
void openGarage(benchmark::State& state) {
    const Carset& largest =
        *std::ranges::max_element(builtInCarsets(), {}, [](const Carset& set) { return set.cars.size(); });
    for (auto _ : state) {
        state.PauseTiming();
        const test::TempFolder folder;
        playtest::Driver game({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
        game.settings().set(keys::exactSeries, largest.key);
        state.ResumeTiming();

        game.open(scenes::garage);
        benchmark::DoNotOptimize(&game.engine().draw());
    }
    state.counters["cars"] = static_cast<double>(largest.cars.size());
}
BENCHMARK(openGarage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace corvane
