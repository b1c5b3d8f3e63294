#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace corvane::content {

inline constexpr float tau = 6.2831853F;

// A second-order filter, fed one sample at a time.
class Biquad {
public:
    static Biquad lowPass(int rate, float hertz, float q = 0.707F);
    static Biquad highPass(int rate, float hertz, float q = 0.707F);
    static Biquad bandPass(int rate, float hertz, float q);
    static Biquad peak(int rate, float hertz, float q, float decibels);

    float operator()(float input);

private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_, b1_, b2_, a1_, a2_;
    float first_ = 0;
    float second_ = 0;
};

// One channel of sound. A looped signal is a ring: what is mixed in past its end comes round to its start, and a
// filter runs on from its end into its start, so it repeats without a seam. Times are in seconds.
class Signal {
public:
    enum class Ends { Open, Looped };

    Signal(int rate, float seconds, Ends ends = Ends::Open);
    // Of `wave` at each time, in order.
    static Signal of(int rate, float seconds, const std::function<float(float)>& wave, Ends ends = Ends::Open);
    static Signal noise(int rate, float seconds, Random& random, Ends ends = Ends::Open);

    int rate() const { return rate_; }
    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate_); }
    float peak() const;
    float level() const;

    void add(std::size_t index, float value);
    Signal& mix(const Signal& other, float gain = 1, float at = 0);
    // Multiplies by `gain` at each time.
    Signal& shape(const std::function<float(float)>& gain);
    Signal& filter(const std::function<float(float)>& step);
    Signal& lowPass(float hertz) { return filter(Biquad::lowPass(rate_, hertz)); }
    Signal& highPass(float hertz) { return filter(Biquad::highPass(rate_, hertz)); }
    Signal& bandPass(float hertz, float q) { return filter(Biquad::bandPass(rate_, hertz, q)); }
    Signal& boost(float hertz, float q, float decibels) { return filter(Biquad::peak(rate_, hertz, q, decibels)); }
    // Echoes every `delay`, each `feedback` times the last and duller: a pipe, or a grandstand's roof.
    Signal& echo(float delay, float feedback, float dampingHertz);
    // Bends every sample to within full scale.
    Signal& softClip();
    // Rounds off the peaks, the more so the higher `drive` is above 1.
    Signal& saturate(float drive) { return withPeak(drive).softClip(); }
    Signal& fade(float in, float out);
    Signal& withPeak(float wanted);
    // Root mean square.
    Signal& withLevel(float wanted);

    std::vector<float> samples;

private:
    Signal& scale(float factor);

    int rate_;
    Ends ends_;
};

// A smooth random curve between -1 and 1 that turns about `perSecond` times a second and repeats after `seconds`.
std::function<float(float)> wander(Random& random, float seconds, float perSecond);

// As 16-bit WAV, one signal a channel. Throws when it fails, or when a sample would clip.
void writeWav(const std::filesystem::path& path, const std::vector<Signal>& channels);

}  // namespace corvane::content
