/*
 * Times how long menu screens take to open, by replaying lists of button taps in the playtest
 * driver. For each pass openByTap builds a new game, makes every tap but the last with the clock
 * stopped, and finishes a race if a tap led into one. Only the last tap and one draw are timed.
 * The registrations below pair each name with its taps, and inFirstSeries supplies the taps that
 * several of them share.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/race_commands.h"
#include "support/play.h"

namespace corvane {
namespace {

using Taps = std::vector<std::string_view>;

// The driver also returns when a caution stops the race, so this restarts and drives on until it
// returns with another status.
void raceToTheEnd(playtest::Driver& game) {
    while (playtest::drive(game, playtest::Style::Racer, 1'000'000).status == RaceStatus::Caution) {
        game.tap("CautionRestart");
    }
}

// What the last of these taps opens in a new game: two seconds of its frames, and drawing one. Budget: 100 ms.
void openByTap(benchmark::State& state, const Taps& taps) {
    // Declared before the game, so that the folder is destroyed after the game that uses it.
    std::optional<test::TempFolder> folder;
    std::optional<playtest::Driver> game;
    for (auto _ : state) {
        state.PauseTiming();
        // The old game has to go before emplace() replaces the folder it was given.
        game.reset();
        folder.emplace();
        game.emplace(playtest::Options{.programFolder = test::buildFolder(), .dataFolder = folder->path()});
        game->tap("CloseAlert");
        // The list must not be empty. Of {"Garage", "Car10"} only "Garage" is tapped here; a
        // single tap such as {"PaintBooth"} leaves nothing to do before the clock starts.
        for (const std::string_view target : std::span(taps).first(taps.size() - 1)) {
            game->tap(target);
            if (game->inRace()) raceToTheEnd(*game);
            game->engine().draw();
        }
        state.ResumeTiming();

        game->tap(taps.back());
        benchmark::DoNotOptimize(&game->engine().draw());
    }
}

// Puts the shared taps in front: {"Car10"} becomes Race, SeriesMenu0, SeriesChild00, Car10, of
// which the last is timed.
Taps inFirstSeries(const Taps& further) {
    Taps taps{"Race", "SeriesMenu0", "SeriesChild00"};
    taps.insert(taps.end(), further.begin(), further.end());
    return taps;
}

void fewRuns(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK_CAPTURE(openByTap, carsetPicker, Taps{"Garage", "SeriesSelect"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, carCard, Taps{"Garage", "Car10"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, driverPanel, Taps{"Garage", "Car10", "Driver"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, numberPanel, Taps{"Garage", "Car10", "Number"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, paintBooth, Taps{"PaintBooth"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, seriesMenus, Taps{"Race"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, seriesList, Taps{"Race", "SeriesMenu5"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, possibleRewards, Taps{"Race", "SeriesMenu0", "loadEventRewards"})->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, raceEntry, inFirstSeries({}))->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, tracks, inFirstSeries({"Car10"}))->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, hub, inFirstSeries({"Car10", "ChampionshipSelector"}))->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, results, inFirstSeries({"Car10", "Track0", "Results"}))->Apply(fewRuns);
BENCHMARK_CAPTURE(openByTap, rewards, inFirstSeries({"Car10", "Track0", "Results", "NextButton"}))->Apply(fewRuns);

}  // namespace
}  // namespace corvane
