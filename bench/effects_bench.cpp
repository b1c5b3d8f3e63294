/*
 * Times car damage effects: one benchmark wrecks a single body over and over and counts its heap
 * allocations, the other runs frames of damage and sound for a whole field. Both use Wreck, which
 * joins a car's body to its debris and sparks, so that one wreck call also drives the debris
 * through a callback. Each pass repairs the body first, so that it dents a whole car again.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "allocations.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "race/effects/car_damage.h"
#include "race/effects/race_sound.h"
#include "race/state/race_state.h"
#include "support/temp_folder.h"

namespace corvane::bench {
namespace {

struct Wreck {
    Wreck(const CarState& car, Random& random)
        : body(car, bodyGrid(CarDamage::vertsX, CarDamage::vertsY, {9, 6}, {1, 2})),
          debris(car, body, random),
          sparks(car, body, random) {
        // The callback keeps this Wreck's address, so a Wreck must stay where it was built; a copy
        // or move would still report to the old one.
        body.Dented = [this](Vec2 point, float gained) { debris.onDented(point, gained); };
        debris.emit = sparks.emit = [](DamageParticle particle) { benchmark::DoNotOptimize(particle); };
    }

    // The body comes first because debris and sparks are constructed from it.
    CarBodyDamage body;
    CarDamageDebris debris;
    CarDamageSparks sparks;
};

// It must not allocate.
void impact(benchmark::State& state) {
    const CarState car;
    Random random;
    Wreck wreck(car, random);
    // Read after the setup, so that only what the loop allocates is counted.
    const std::int64_t before = allocations();
    for (auto _ : state) {
        wreck.body.RepairFull();
        wreck.body.ApplyWreckOnset(1, 1, random);
    }
    const std::int64_t allocated = allocations() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(impact)->Unit(benchmark::kMicrosecond);

// A frame in which each of 20 cars takes a fresh dent, sheds and sparks, with 44 engines in earshot. The target is
// 500 µs. Mixing is left out, as the sound card's own thread does it.
void effectsOfABigWreck(benchmark::State& state) {
    constexpr float frameSeconds = 1.0F / 60;
    const Resources resources(test::buildFolder());
    Audio audio(AudioOutput::Loopback, resources);
    Random random;
    RaceState race;
    for (int index = 0; index < 44; ++index) {
        race.field.push_back(
            {.isPlayer = index == 0, .position = {index % 3, index / 3}, .speed = 200, .isWrecking = index < 20});
    }
    // A deque leaves its elements in place as it grows at the end, which keeps the address in each
    // Dented callback valid.
    std::deque<Wreck> wrecks;
    for (int index = 0; index < 20; ++index) wrecks.emplace_back(race.field[index], random);
    RaceSound sound(audio, race, random, true);

    double now = 0;
    for (auto _ : state) {
        now += frameSeconds;
        for (Wreck& wreck : wrecks) {
            wreck.body.RepairFull();
            wreck.body.ApplyWreckOnset(1, 1, random);
            wreck.debris.step(false);
            wreck.sparks.step(false, now);
        }
        sound.update({}, frameSeconds);
        audio.update(frameSeconds);
        state.PauseTiming();
        audio.render(frameSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(effectsOfABigWreck)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace corvane::bench
