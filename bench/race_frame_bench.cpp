#include <benchmark/benchmark.h>

#include "engine/gfx/draw_list.h"
#include "engine/platform/window.h"
#include "support/race_rig.h"
#include "ui_kit/services.h"

namespace corvane::bench {
namespace {

// A frame of a full field at 1280x720: with the argument 0 the game's own share (target 1 ms), with 1 shown in a
// window too (target 12 ms). Without a display, set SDL_VIDEODRIVER=offscreen.
void raceFrame(benchmark::State& state) {
    const bool shown = state.range(0) == 1;
    const auto window = shown ? Window::open("Corvane", Screen{}) : nullptr;
    if (shown && !window) return state.SkipWithError("no display");
    const test::TempFolder folder;
    playtest::Driver driver({.programFolder = test::buildFolder(), .dataFolder = folder.path()});
    const test::RaceChoice choice{.carset = "cup20", .car = 18, .laps = 1000, .wreckFreq = RaceSetup::wrecksOff};
    test::chooseRace(driver.settings(), driver.game().services().cars, choice);
    driver.open(choice.circuit);
    playtest::drive(driver, playtest::Style::Racer, 1000);
    for (auto _ : state) {
        driver.runFrame();
        const DrawList& list = driver.engine().draw();
        state.counters["batches"] = static_cast<double>(list.batches.size());
        state.counters["triangles"] = static_cast<double>(list.indices.size()) / 3;
        if (!window) continue;
        window->show(list);
        window->finish();
    }
}
BENCHMARK(raceFrame)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::bench
