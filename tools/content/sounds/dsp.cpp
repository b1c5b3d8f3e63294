/*
 * Provides the filters, the signal type and the WAV writer that the sounds are built with. A
 * signal's operations change its samples in place and return it, so they chain. Filters carry
 * state from sample to sample, so filter must feed them in order. Levels may pass 1 along the way;
 * writeWav is where a sound that is still too loud is refused.
 */
#include "dsp.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/numbers.h"

namespace corvane::content {
namespace {

struct Corner {
    Corner(int rate, float hertz, float q)
        : cos(std::cos(tau * hertz / static_cast<float>(rate))),
          alpha(std::sin(tau * hertz / static_cast<float>(rate)) / (2 * q)) {}

    float cos;
    float alpha;
};

}  // namespace

Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(int rate, float hertz, float q) {
    const auto [cos, alpha] = Corner(rate, hertz, q);
    return {(1 - cos) / 2, 1 - cos, (1 - cos) / 2, 1 + alpha, -2 * cos, 1 - alpha};
}

Biquad Biquad::highPass(int rate, float hertz, float q) {
    const auto [cos, alpha] = Corner(rate, hertz, q);
    return {(1 + cos) / 2, -1 - cos, (1 + cos) / 2, 1 + alpha, -2 * cos, 1 - alpha};
}

Biquad Biquad::bandPass(int rate, float hertz, float q) {
    const auto [cos, alpha] = Corner(rate, hertz, q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * cos, 1 - alpha};
}

Biquad Biquad::peak(int rate, float hertz, float q, float decibels) {
    const auto [cos, alpha] = Corner(rate, hertz, q);
    // The gain enters the numerator and, inverted, the denominator, so at the centre it counts
    // twice: 7 decibels give 1.496 here and 1.496 squared, about 2.24, at the peak.
    const float gain = std::pow(10.0F, decibels / 40);
    return {1 + alpha * gain, -2 * cos, 1 - alpha * gain, 1 + alpha / gain, -2 * cos, 1 - alpha / gain};
}

float Biquad::operator()(float input) {
    const float output = b0_ * input + first_;
    // Must come before second_ changes, as it needs the value left by the previous sample.
    first_ = b1_ * input - a1_ * output + second_;
    second_ = b2_ * input - a2_ * output;
    return output;
}

Signal::Signal(int rate, float seconds, Ends ends)
    : samples(roundHalfEven(seconds * static_cast<float>(rate))), rate_(rate), ends_(ends) {}

Signal Signal::of(int rate, float seconds, const std::function<float(float)>& wave, Ends ends) {
    Signal signal(rate, seconds, ends);
    // shape multiplies, so starting from 1 leaves the wave itself.
    std::ranges::fill(signal.samples, 1.0F);
    return signal.shape(wave);
}

Signal Signal::noise(int rate, float seconds, Random& random, Ends ends) {
    return of(
        rate, seconds, [&](float) { return random.range(-1.0F, 1.0F); }, ends);
}

float Signal::peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::level() const {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void Signal::add(std::size_t index, float value) {
    // In a loop of 176,400 samples, index 176,500 lands on 100; an open signal drops it instead.
    if (ends_ == Ends::Looped) index %= samples.size();
    if (index < samples.size()) samples[index] += value;
}

Signal& Signal::mix(const Signal& other, float gain, float at) {
    // Samples are added one for one, so both signals must have the same rate.
    std::size_t index = roundHalfEven(at * static_cast<float>(rate_));
    for (const float sample : other.samples) add(index++, sample * gain);
    return *this;
}

Signal& Signal::shape(const std::function<float(float)>& gain) {
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= gain(static_cast<float>(index) / static_cast<float>(rate_));
    }
    return *this;
}

Signal& Signal::filter(const std::function<float(float)>& step) {
    // A first pass, its results thrown away, leaves the filter in the state it has at the loop's
    // end, so the second starts as if the loop had already gone round. std::cref matters: for_each
    // takes its function by value, and a copy would keep that state to itself.
    if (ends_ == Ends::Looped) std::ranges::for_each(samples, std::cref(step));
    for (float& sample : samples) sample = step(sample);
    return *this;
}

Signal& Signal::echo(float delay, float feedback, float dampingHertz) {
    std::vector<float> line(roundHalfEven(delay * static_cast<float>(rate_)));
    Biquad damping = Biquad::lowPass(rate_, dampingHertz, 0.5F);
    std::size_t at = 0;
    return filter([&](float input) {
        at = (at + 1) % line.size();
        // line[at] still holds what was put there one delay ago. The delay must be at least one
        // sample, and feedback below 1 for the echoes to die away.
        line[at] = input + feedback * damping(line[at]);
        return line[at];
    });
}

Signal& Signal::softClip() {
    for (float& sample : samples) sample = std::tanh(sample);
    return *this;
}

Signal& Signal::fade(float in, float out) {
    // The time of the last sample, so that the fade reaches 0 there.
    const float end = seconds() - 1 / static_cast<float>(rate_);
    return shape([&](float time) { return clamp01(time / in) * clamp01((end - time) / out); });
}

Signal& Signal::withPeak(float wanted) {
    return scale(wanted / peak());
}

Signal& Signal::withLevel(float wanted) {
    return scale(wanted / level());
}

Signal& Signal::scale(float factor) {
    for (float& sample : samples) sample *= factor;
    return *this;
}

std::function<float(float)> wander(Random& random, float seconds, float perSecond) {
    std::vector<float> knots(std::max(2, roundHalfEven(seconds * perSecond)));
    for (float& knot : knots) knot = random.range(-1.0F, 1.0F);
    // The knots are copied into the function, so it outlives this call and can be asked for times
    // in any order. The last knot leads back to the first.
    return [knots, seconds](float time) {
        const float place = time / seconds * static_cast<float>(knots.size());
        const auto index = static_cast<std::size_t>(place);
        const float share = smoothstep(place - static_cast<float>(index));
        return std::lerp(knots[index % knots.size()], knots[(index + 1) % knots.size()], share);
    };
}

void writeWav(const std::filesystem::path& path, const std::vector<Signal>& channels) {
    std::vector<float> interleaved;
    for (std::size_t index = 0; index < channels[0].samples.size(); ++index) {
        for (const Signal& channel : channels) interleaved.push_back(channel.samples[index]);
    }
    // Asking whether all are within 1, rather than whether any is beyond, also catches NaN, for
    // which `<=` is false. The test comes before the file is opened, so a refused sound leaves an
    // existing file alone.
    if (!std::ranges::all_of(interleaved, [](float sample) { return std::abs(sample) <= 1; })) {
        throw std::runtime_error("the sound clips");
    }
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, static_cast<int>(channels.size()),
                       channels[0].rate());
    const auto count = static_cast<sf_count_t>(interleaved.size());
    if (file.write(interleaved.data(), count) != count) throw std::runtime_error(file.strError());
}

}  // namespace corvane::content
