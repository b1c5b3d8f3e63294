#include <benchmark/benchmark.h>

#include <chrono>

#include "catalogue/carsets.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "playtest/driver.h"
#include "save/keys/race_setup.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

void openLargestCarset(playtest::Driver& game) {
    const Carset& largest =
        *std::ranges::max_element(builtInCarsets(), {}, [](const Carset& set) { return set.cars.size(); });
    game.settings().set(keys::exactSeries, largest.key);
    game.open(scenes::garage);
}

// In a game that has loaded none of its pictures, up to a frame with the tiles in it. Budget: 100 ms.
void openGarage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const test::TempFolder folder;
        playtest::Driver game({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
        state.ResumeTiming();

        openLargestCarset(game);
        benchmark::DoNotOptimize(&game.engine().draw());
    }
}
BENCHMARK(openGarage)->Unit(benchmark::kMillisecond)->Iterations(10);

// A frame of scrolling down and up again at 1280x720: with the argument 0 the game's own share, with 1 shown in a
// window too. The worst frame is one that meets a row of new cars. Budget: 16 ms.
// Without a display, set SDL_VIDEODRIVER=offscreen.
void scrollGarage(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool shown = state.range(0) == 1;
    const auto window = shown ? Window::open("Corvane", Screen{}) : nullptr;
    if (shown && !window) return state.SkipWithError("no display");
    const test::TempFolder folder;
    playtest::Driver game({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
    openLargestCarset(game);
    const auto showFrame = [&] {
        game.runFrame();
        const DrawList& list = game.engine().draw();
        if (!window) return;
        window->show(list);
        window->finish();
    };
    showFrame();

    ScrollView& tiles = *game.engine().scene().find<ScrollView>("TileScroll");
    float step = 40;
    std::chrono::duration<double, std::milli> worst{};
    for (auto _ : state) {
        const auto begun = Clock::now();
        if (tiles.offset() + step < 0 || tiles.offset() + step > tiles.maxOffset()) step = -step;
        tiles.scrollTo(tiles.offset() + step);
        showFrame();
        worst = std::max<decltype(worst)>(worst, Clock::now() - begun);
    }
    state.counters["worst_ms"] = worst.count();
}
BENCHMARK(scrollGarage)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
