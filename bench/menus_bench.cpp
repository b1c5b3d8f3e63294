#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "playtest/driver.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

// A screen in a game that has loaded none of its pictures, up to a frame with its tiles in it. Budget: 100 ms.
void openScreen(benchmark::State& state, std::string_view scene) {
    for (auto _ : state) {
        state.PauseTiming();
        const test::TempFolder folder;
        playtest::Driver game({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
        state.ResumeTiming();

        game.open(scene);
        benchmark::DoNotOptimize(&game.engine().draw());
    }
}
BENCHMARK_CAPTURE(openScreen, mainMenu, scenes::mainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(openScreen, store, scenes::store)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace corvane
