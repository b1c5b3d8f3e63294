#include "v8.h"

#include <array>
#include <cmath>

#include "engine/core/numbers.h"

namespace corvane::content {
namespace {

constexpr int rate = 32000;
constexpr float loopSeconds = 1.8F;

struct Cylinder {
    int bank;
    float strength;
    // How long its pulse takes through its header to the collector.
    float headerSeconds;
};

// In firing order. With a cross-plane crank each bank fires unevenly, and it is this, with the two pipes heard
// unequally, that puts the burble between the harmonics of the firing note.
constexpr std::array<Cylinder, 8> cylinders{{
    {.bank = 0, .strength = 1.00F, .headerSeconds = 0.00030F},
    {.bank = 1, .strength = 0.92F, .headerSeconds = 0.00004F},
    {.bank = 1, .strength = 1.06F, .headerSeconds = 0.00021F},
    {.bank = 0, .strength = 0.88F, .headerSeconds = 0.00019F},
    {.bank = 1, .strength = 1.00F, .headerSeconds = 0.00012F},
    {.bank = 0, .strength = 1.10F, .headerSeconds = 0.00010F},
    {.bank = 0, .strength = 0.84F, .headerSeconds = 0.00000F},
    {.bank = 1, .strength = 0.97F, .headerSeconds = 0.00028F},
}};

struct Pipe {
    // For a pulse to run to the open end and back.
    float roundTripSeconds;
    float loudness;
};
constexpr std::array<Pipe, 2> pipes{{{.roundTripSeconds = 0.0043F, .loudness = 1}, {0.0059F, 0.62F}}};

struct Combustion {
    // By what share one firing differs from the next.
    float unevenness;
    // The chance that a charge goes off in the pipe and not in its cylinder.
    float popChance;
    // How many degrees of the crank the pulse takes to reach its height: the fewer, the brighter.
    float riseDegrees;
    // The share of rushing gas in the pulse.
    float rasp;
};
constexpr Combustion underLoad{.unevenness = 0.22F, .popChance = 0, .riseDegrees = 13, .rasp = 0.45F};
constexpr Combustion overrun{.unevenness = 0.5F, .popChance = 0.005F, .riseDegrees = 22, .rasp = 0.3F};

// Gathers the firings of an engine, then sounds them through its pipes.
class Exhaust {
public:
    Exhaust(float seconds, Signal::Ends ends, Random& random)
        : banks_{Signal(rate, seconds, ends), Signal(rate, seconds, ends)}, random_(random) {}

    void fire(int count, float time, float rpm, const Combustion& combustion, float strength = 1) {
        const Cylinder& cylinder = cylinders[count % cylinders.size()];
        const float rise = std::min(combustion.riseDegrees / (rpm * 6), longestRise);
        strength *= cylinder.strength * (1 + combustion.unevenness * random_.range(-1.0F, 1.0F));
        addPulse(banks_[cylinder.bank], time + cylinder.headerSeconds, rise, strength, combustion.rasp);
        if (random_.value() < combustion.popChance) pop(cylinder.bank, time, random_.range(1.2F, 2.6F));
    }

    void pop(int bank, float time, float strength) { addPulse(banks_[bank], time, popRise, strength, 1.2F); }

    Signal sound(float drive, float brightestHertz) {
        for (std::size_t bank = 0; bank < banks_.size(); ++bank) {
            // An open end sends a pulse back inverted.
            banks_[bank].highPass(45).echo(pipes[bank].roundTripSeconds, -0.5F, 2200);
        }
        Signal heard = banks_[0].mix(banks_[1], pipes[1].loudness / pipes[0].loudness);
        heard.boost(140, 0.8F, 5).boost(1900, 0.9F, 4).saturate(drive).lowPass(brightestHertz).highPass(35);
        return heard;
    }

private:
    static constexpr float longestRise = 0.0011F;
    static constexpr float popRise = 0.0012F;

    void addPulse(Signal& bank, float time, float rise, float strength, float rasp) {
        const float start = time * rate;
        const float riseSamples = rise * rate;
        for (auto index = static_cast<int>(std::ceil(start));; ++index) {
            const float age = (static_cast<float>(index) - start) / riseSamples;
            if (age > 10) return;
            bank.add(index, strength * age * std::exp(1 - age) * (1 + rasp * random_.range(-1.0F, 1.0F)));
        }
    }

    std::array<Signal, 2> banks_;
    Random& random_;
};

float firingsPerSecond(float rpm) {
    return rpm / 60 * 4;
}

Signal starterMotor(float seconds, Random& random) {
    constexpr float compressionsPerSecond = 11;
    const auto compression = [](float time) { return 0.5F + 0.5F * std::sin(tau * compressionsPerSecond * time); };
    float phase = 0;
    Signal whine = Signal::of(rate, seconds, [&](float time) {
        phase += (1 - std::exp(-time / 0.06F)) * (420 - 130 * compression(time)) / rate;
        return (phase - std::floor(phase) - 0.5F) * (0.5F + 0.5F * compression(time));
    });
    Signal chuff = Signal::noise(rate, seconds, random).lowPass(260).withPeak(1);
    chuff.shape([&](float time) { return std::pow(compression(time), 3.0F); });
    return whine.lowPass(2600).mix(chuff, 1.6F).fade(0.01F, 0.1F);
}

}  // namespace

Signal engineLoop(float rpm, Throttle throttle, Random& random) {
    const int cycles = roundHalfEven(loopSeconds * firingsPerSecond(rpm) / cylinders.size());
    const int firings = cycles * static_cast<int>(cylinders.size());
    const float seconds = static_cast<float>(firings) / firingsPerSecond(rpm);
    // No engine holds its speed exactly, and one that did would sound like an organ pipe.
    constexpr float driftSeconds = 0.00022F;
    const auto drift = wander(random, seconds, 9);

    const bool on = throttle == Throttle::On;
    Exhaust exhaust(seconds, Signal::Ends::Looped, random);
    for (int count = 0; count < firings; ++count) {
        const float time = static_cast<float>(count) / firingsPerSecond(rpm);
        exhaust.fire(count, time + driftSeconds * (1 + drift(time)), rpm, on ? underLoad : overrun);
    }
    Signal heard = on ? exhaust.sound(2.2F, 6000) : exhaust.sound(2.6F, 3400);
    return heard.withLevel(on ? 0.25F : 0.19F).softClip();
}

Signal engineStart(Random& random) {
    constexpr float seconds = 1.9F;
    constexpr float catchesAt = 0.5F;
    constexpr float blipSeconds = 0.45F;
    Exhaust exhaust(seconds, Signal::Ends::Open, random);
    float time = catchesAt;
    for (int count = 0; time < seconds; ++count) {
        const float blip = (time - catchesAt) / blipSeconds;
        const float rpm = 700 + 2300 * clamp01(blip) + 2800 * blip * blip * std::exp(2 - 2 * blip);
        exhaust.fire(count, time, rpm, blip < 1 ? underLoad : overrun, blip < 1 ? 1 : 0.4F + 0.6F / blip);
        time += 1 / firingsPerSecond(rpm);
    }
    Signal heard = exhaust.sound(2.2F, 5000).withPeak(1);
    return heard.mix(starterMotor(catchesAt + 0.12F, random).withPeak(0.6F)).fade(0.005F, 0.7F).withPeak(0.5F);
}

Signal engineShift(Random& random) {
    Exhaust exhaust(0.25F, Signal::Ends::Open, random);
    float time = 0.004F;
    for (const float strength : {1.0F, 0.7F, 0.35F}) {
        exhaust.pop(random.range(0, 2), time, strength);
        time += random.range(0.025F, 0.06F);
    }
    return exhaust.sound(3, 5000).fade(0.001F, 0.05F).withPeak(0.95F);
}

}  // namespace corvane::content
