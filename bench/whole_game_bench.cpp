#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "race/race_runner.h"
#include "rules/track_data.h"
#include "support/race_rig.h"
#include "ui_kit/services.h"

// These show their frames in a window. Without a display, set SDL_VIDEODRIVER=offscreen.
namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

// "VmRSS:" or "VmHWM:" of this process.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

struct ShownGame {
    void show() {
        window->show(driver.engine().draw());
        window->finish();
    }

    void openRace(const test::RaceChoice& choice) {
        test::chooseRace(driver.settings(), driver.game().services().cars, choice);
        driver.open(choice.circuit);
        show();
    }

    std::unique_ptr<Window> window = Window::open("Corvane");
    test::TempFolder folder;
    playtest::Driver driver{
        {.programFolder = test::buildFolder(), .dataFolder = folder.path(), .audio = AudioOutput::Loopback}};
};

// From nothing to the main menu on screen, the program's own loading apart. Target: 0.6 s.
void launch(benchmark::State& state) {
    for (auto _ : state) {
        ShownGame game;
        if (!game.window) return state.SkipWithError("no display");
        game.show();
    }
}
BENCHMARK(launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A race in another carset each time, up to its first frame on screen. Target: 0.2 s, and at most 170 MB that do not
// grow.
void loadRace(benchmark::State& state) {
    ShownGame game;
    if (!game.window) return state.SkipWithError("no display");
    game.show();
    constexpr std::pair<const char*, int> cars[] = {{"cup20", 18}, {"cup24", 8}, {"cts25", 33}};
    for (int race = 0; auto _ : state) {
        const auto& [carset, car] = cars[race % std::size(cars)];
        game.openRace(
            {.circuit = std::string(TrackData::getTrackCodeName(1 + race % 20)), .carset = carset, .car = car});
        state.PauseTiming();
        playtest::drive(game.driver, playtest::Style::Racer, 1'000'000);
        game.show();
        if (++race == 20) state.counters["MB after 20"] = megabytes("VmRSS:");
        state.ResumeTiming();
    }
    state.counters["MB at end"] = megabytes("VmRSS:");
    state.counters["MB peak"] = megabytes("VmHWM:");
}
BENCHMARK(loadRace)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every frame of a race with line crossings, commentary and a pile-up. Target: none takes twice the median.
void frameSpikes(benchmark::State& state) {
    ShownGame game;
    if (!game.window) return state.SkipWithError("no display");
    game.openRace({.circuit = "Bristol", .carset = "cup20", .car = 18});
    auto& runner = *game.driver.engine().scene().findComponent<RaceRunner>();
    std::vector<double> frames;
    for (auto _ : state) {
        while (!runner.state().halted()) {
            if (runner.state().director.lap >= 2 && runner.state().director.onTurn) runner.turnRight();
            const auto start = Clock::now();
            game.driver.runFrame();
            game.show();
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median ms"] = frames[frames.size() / 2];
    state.counters["99% ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst ms"] = frames.back();
}
BENCHMARK(frameSpikes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::bench
