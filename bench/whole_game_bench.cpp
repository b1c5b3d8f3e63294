#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/gfx/draw_list.h"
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

    std::unique_ptr<Window> window = Window::open("Corvane", Screen{});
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

// Where the time of one frame went.
struct FrameTimes {
    int number = 0;
    double game = 0;     // logic, sound and the save
    double drawing = 0;  // the draw list, text layout included
    double showing = 0;  // uploads and the renderer, up to the last pixel
    double total() const { return game + drawing + showing; }
};

// Frames that take more than twice the median of the second before them: a player feels those as a stall, where a
// scene that grows busy makes its frames longer one by one. In the order they were shown.
std::ptrdiff_t hitches(const std::vector<FrameTimes>& frames) {
    constexpr std::size_t second = 60;
    std::vector<double> before;
    std::ptrdiff_t count = 0;
    for (std::size_t frame = second; frame < frames.size(); ++frame) {
        before.clear();
        for (std::size_t earlier = frame - second; earlier < frame; ++earlier)
            before.push_back(frames[earlier].total());
        std::ranges::nth_element(before, before.begin() + second / 2);
        if (frames[frame].total() > 2 * before[second / 2]) ++count;
    }
    return count;
}

// Every frame of a race with line crossings, commentary and a pile-up. Target: none takes twice the median. The worst
// frame's number and phases tell what to look at.
void frameSpikes(benchmark::State& state) {
    ShownGame game;
    if (!game.window) return state.SkipWithError("no display");
    game.openRace({.circuit = "Bristol", .carset = "cup20", .car = 18});
    auto& runner = *game.driver.engine().scene().findComponent<RaceRunner>();
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<FrameTimes> frames;
    for (auto _ : state) {
        while (!runner.state().halted()) {
            if (runner.state().director.lap >= 2 && runner.state().director.onTurn) runner.turnRight();
            FrameTimes& frame = frames.emplace_back(FrameTimes{.number = static_cast<int>(frames.size()) + 1});
            auto start = Clock::now();
            game.driver.runFrame();
            frame.game = since(std::exchange(start, Clock::now()));
            const DrawList& list = game.driver.engine().draw();
            frame.drawing = since(std::exchange(start, Clock::now()));
            game.window->show(list);
            game.window->finish();
            frame.showing = since(start);
        }
    }
    state.counters["over twice the second before"] = static_cast<double>(hitches(frames));
    std::ranges::sort(frames, {}, &FrameTimes::total);
    const FrameTimes& worst = frames.back();
    const double median = frames[frames.size() / 2].total();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median ms"] = median;
    state.counters["99% ms"] = frames[frames.size() * 99 / 100].total();
    state.counters["worst ms"] = worst.total();
    state.counters["over twice median"] = static_cast<double>(
        std::ranges::count_if(frames, [&](const FrameTimes& frame) { return frame.total() > 2 * median; }));
    state.counters["worst frame"] = worst.number;
    state.counters["its game ms"] = worst.game;
    state.counters["its drawing ms"] = worst.drawing;
    state.counters["its showing ms"] = worst.showing;
}
BENCHMARK(frameSpikes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::bench
