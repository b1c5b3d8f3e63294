/*
 * Makes a car's one-off sounds from noise and sine waves. Small makers such as clang, crack and
 * thump each return a finished piece, and the public functions mix several into a sum and shape
 * it. They end with withPeak because the steps before it shift the loudness, and writeWav refuses
 * anything beyond 1. Pitches and times are drawn from `random`, so repeated calls give variations
 * of one sound.
 */
#include "foley.h"

#include <cmath>

namespace corvane::content {
namespace {

constexpr int rate = 32000;
constexpr float peak = 0.9F;

std::function<float(float)> decay(float seconds) {
    return [seconds](float time) { return std::exp(-time / seconds); };
}

// Evenly spread over the octaves between the two.
float anyPitch(Random& random, float lowest, float highest) {
    // Halfway between 500 and 4500 this gives 500 * 9^0.5 = 1500, not 2500, so low pitches aren't
    // crowded out.
    return lowest * std::pow(highest / lowest, random.value());
}

// A struck piece of metal: unrelated notes, of which the high ones die first.
Signal clang(Random& random, int notes, float lowest, float highest, float ringSeconds) {
    // Six decay times bring a note down to e^-6, about 0.0025, so the cut at the end isn't heard.
    // No note outlasts the sum, since `ring` is at most ringSeconds: a note at four times `lowest`
    // rings half as long.
    Signal sum(rate, 6 * ringSeconds);
    for (int note = 0; note < notes; ++note) {
        const float hertz = anyPitch(random, lowest, highest);
        const float ring = ringSeconds * std::sqrt(lowest / hertz);
        const auto wave = [&](float time) { return std::sin(tau * hertz * time) * std::exp(-time / ring); };
        sum.mix(Signal::of(rate, 6 * ring, wave), random.range(0.3F, 1.0F));
    }
    return sum.withPeak(1);
}

// A short burst of noise around a pitch.
Signal crack(Random& random, float hertz, float seconds) {
    return Signal::noise(rate, 6 * seconds, random).bandPass(hertz, 1.4F).shape(decay(seconds)).withPeak(1);
}

// A blow that is felt more than heard: a low note that sinks as it dies.
Signal thump(float hertz, float seconds) {
    float phase = 0;
    return Signal::of(rate, 6 * seconds, [&](float time) {
        // The pitch starts at twice `hertz` and settles within about 0.1 s, so a 60 Hz thump
        // starts at 120.
        phase += hertz * (1 + std::exp(-time / 0.02F)) / rate;
        return std::sin(tau * phase) * std::exp(-time / seconds);
    });
}

// One tyre sticking and slipping on the asphalt.
Signal squeal(Random& random, float seconds) {
    const float hertz = random.range(720.0F, 1080.0F);
    const auto slide = wander(random, seconds, 7);
    const auto judder = wander(random, seconds, 260);
    const auto grip = wander(random, seconds, 16);
    float phase = 0;
    return Signal::of(rate, seconds, [&](float time) {
        // The slow curve bends the note, the fast one roughens it, and the whole sinks by a tenth
        // of `hertz` a second.
        phase += hertz * (1 - 0.1F * time + 0.05F * slide(time) + 0.06F * judder(time)) / rate;
        const float wave = std::sin(tau * phase) + 0.5F * std::sin(2 * tau * phase) + 0.2F * std::sin(3 * tau * phase);
        return wave * (0.65F + 0.35F * grip(time));
    });
}

}  // namespace

Signal skid(Random& random) {
    const float seconds = random.range(1.1F, 1.4F);
    Signal sum = Signal::noise(rate, seconds, random).bandPass(900, 0.5F).withLevel(0.5F);
    for (const float loudness : {1.0F, 0.7F, 0.4F}) sum.mix(squeal(random, seconds), loudness);
    return sum.fade(0.06F, 0.5F).withPeak(peak);
}

Signal scrape(Random& random) {
    const float seconds = random.range(0.7F, 0.9F);
    const auto grit = wander(random, seconds, 140);
    // The base runs from 0.2 to 2.2, so squaring gives gains from 0.04 to 4.84: hard bites rather
    // than a steady hiss.
    const Signal grinding =
        Signal::noise(rate, seconds, random).shape([&](float time) { return std::pow(1.2F + grit(time), 2.0F); });
    Signal sum = Signal(grinding).bandPass(1500, 0.4F).withLevel(1);
    sum.mix(Signal(grinding).lowPass(220).withLevel(0.7F));
    for (int panel = 0; panel < 9; ++panel) {
        const auto pressure = wander(random, seconds, 9);
        // So narrow a band turns noise almost into a note but leaves little of it, hence the level
        // set afresh.
        Signal shriek = Signal(grinding).bandPass(anyPitch(random, 700, 5200), 70).withLevel(0.45F);
        sum.mix(shriek.shape([&](float time) { return 1 + pressure(time); }));
    }
    // Clipping adds new overtones, so the low pass comes after it.
    return sum.saturate(1.8F).highPass(35).lowPass(8000).fade(0.012F, 0.35F).withPeak(peak);
}

Signal impact(Random& random) {
    Signal sum(rate, 0.9F);
    sum.mix(thump(random.range(52.0F, 75.0F), 0.09F), 1.1F);
    sum.mix(crack(random, random.range(300.0F, 480.0F), 0.06F), 1.2F);
    sum.mix(crack(random, 2400, 0.018F), 0.8F);
    sum.mix(clang(random, 36, 150, 2800, 0.11F), 0.9F);
    // The panels buckle in a run of cracks, and then the loose bits land.
    for (int fold = 0; fold < 40; ++fold) {
        // Squaring crowds the cracks towards the blow: a draw of 0.5 gives 0.075 s, not 0.15.
        const float at = 0.3F * std::pow(random.value(), 2.0F);
        const float hertz = anyPitch(random, 500, 4500);
        sum.mix(crack(random, hertz, random.range(0.002F, 0.008F)), 0.55F * std::exp(-at / 0.14F), at);
    }
    for (int bit = 0; bit < 9; ++bit) {
        const float at = random.range(0.15F, 0.7F);
        sum.mix(clang(random, 4, 2200, 7500, 0.016F), 0.16F * (1 - at), at);
    }
    return sum.saturate(2.6F).highPass(35).fade(0.0005F, 0.15F).withPeak(peak);
}

Signal gearShift(Random& random) {
    // The lever leaves one gate, and the dogs slam into the next.
    const float engagesAt = random.range(0.045F, 0.07F);
    // The later sounds start by 0.07 s and ring for at most 0.132 s, so they end within the 0.25
    // s.
    Signal sum(rate, 0.25F);
    sum.mix(clang(random, 8, 1400, 4800, 0.008F), 0.45F);
    sum.mix(clang(random, 14, 500, 3600, 0.022F), 0.9F, engagesAt);
    sum.mix(crack(random, 1800, 0.004F), 0.6F, engagesAt);
    sum.mix(thump(110, 0.022F), 0.7F, engagesAt);
    return sum.fade(0.0005F, 0.04F).withPeak(peak);
}

Signal grass(Random& random) {
    const float seconds = random.range(0.9F, 1.1F);
    const auto bumps = wander(random, seconds, 24);
    Signal sum = Signal::noise(rate, seconds, random).lowPass(130).withLevel(1);
    sum.mix(Signal::noise(rate, seconds, random).bandPass(2400, 0.5F).withLevel(0.35F));
    // Comes before the clods are mixed in, so that the bumps don't change their loudness.
    sum.shape([&](float time) { return 1 + 0.7F * bumps(time); });
    // Clods rattle in the wheel arches.
    for (int clod = 0; clod < 45; ++clod) {
        const Signal knock = crack(random, anyPitch(random, 250, 1800), 0.005F);
        const float at = random.range(0.0F, seconds);
        // A clod near the end is cut off there, as mix drops what runs past an open signal; the
        // fade hides it.
        sum.mix(knock, random.range(0.5F, 2.2F), at);
    }
    return sum.saturate(1.5F).highPass(35).fade(0.05F, 0.35F).withPeak(peak);
}

}  // namespace corvane::content
