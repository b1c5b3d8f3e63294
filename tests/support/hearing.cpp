/*
 * Keeps interleaved stereo as two separate sides and measures them afresh on each call.
 */
#include "support/hearing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/audio_output.h"

namespace corvane::test {

void Recording::append(std::span<const float> stereo) {
    // An odd sample at the end is dropped, so the sides stay equally long; peak and strongestHertz
    // rely on that when they index both.
    for (std::size_t index = 0; index + 1 < stereo.size(); index += 2) {
        left_.push_back(stereo[index]);
        right_.push_back(stereo[index + 1]);
    }
}

float Recording::peak() const {
    float peak = 0;
    for (std::size_t index = 0; index < left_.size(); ++index) {
        peak = std::max({peak, std::abs(left_[index]), std::abs(right_[index])});
    }
    return peak;
}

float Recording::level() const {
    // With sides of equal length this is the root mean square over all samples: levels of 0.6 and
    // 0.8 give 1 / 1.414, about 0.71.
    return std::hypot(level(left_), level(right_)) / std::numbers::sqrt2_v<float>;
}

float Recording::level(std::span<const float> side) {
    double energy = 0;
    for (const float sample : side) energy += sample * sample;
    return side.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(side.size())));
}

float Recording::largestStep(std::span<const float> side) {
    float step = 0;
    for (std::size_t index = 1; index < side.size(); ++index) {
        step = std::max(step, std::abs(side[index] - side[index - 1]));
    }
    return step;
}

int Recording::strongestHertz(int from, int to) const {
    int strongest = from;
    double greatest = 0;
    for (int hertz = from; hertz <= to; ++hertz) {
        const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / loopbackSampleRate);
        std::complex<double> sum;
        for (std::size_t index = 0; index < left_.size(); ++index) {
            // Horner's rule builds the Fourier sum for one frequency without computing powers of
            // turn. It takes the samples in reverse, which changes the phase but not the magnitude
            // used below.
            sum = sum * turn + static_cast<double>(left_[index] + right_[index]);
        }
        // Strictly greater, so silence answers `from` and a tie the lower frequency.
        if (std::abs(sum) > greatest) {
            greatest = std::abs(sum);
            strongest = hertz;
        }
    }
    return strongest;
}

}  // namespace corvane::test
