/*
 * Turns a line of text into radio speech. speak synthesises it under a lock, and say then works on
 * its own copy outside the lock, cutting silence, evening the loudness and adding hiss. The last
 * filters follow the hiss and the distortion, so that both are narrowed along with the voice.
 */
#include "commentator.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace corvane::content {
namespace {

// Cuts the silence that the synthesiser leaves around a line, but for a breath at each end.
void trim(Signal& speech) {
    const float threshold = speech.peak() * 0.02F;
    const auto loud = [&](float sample) { return std::abs(sample) > threshold; };
    const std::ptrdiff_t breath = speech.rate() / 20;
    auto& samples = speech.samples;
    // Silence is added first so that a line that is loud to its last sample still ends with a full
    // breath of 1/20 s.
    samples.resize(samples.size() + breath);
    const auto quietAtEnd = std::find_if(samples.rbegin(), samples.rend(), loud) - samples.rbegin();
    samples.erase(samples.end() - std::max<std::ptrdiff_t>(quietAtEnd - breath, 0), samples.end());
    const auto quietAtStart = std::ranges::find_if(samples, loud) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + std::max<std::ptrdiff_t>(quietAtStart - breath, 0));
}

// Brings soft syllables up towards the loud ones, so that none is lost under the engines.
void compress(Signal& speech) {
    constexpr float threshold = 0.15F;
    const float release = std::exp(-1 / (0.06F * static_cast<float>(speech.rate())));
    float envelope = 0;
    speech.withPeak(1).filter([&](float sample) {
        envelope = std::max(std::abs(sample), envelope * release);
        // Below 0.15 the gain is 1; at full scale it is 0.15^0.6, about 0.32. Loud syllables thus
        // come down, and the withPeak at the end of say lifts the whole line.
        return sample * std::pow(threshold / std::max(envelope, threshold), 0.6F);
    });
}

}  // namespace

Commentator::Commentator() {
    flite_init();
    voice_ = register_cmu_us_rms(nullptr);
}

Signal Commentator::say(const char* line, float excitement, Random& random) {
    Signal speech = speak(line, excitement);
    trim(speech);
    speech.highPass(260).highPass(260).boost(2400, 0.8F, 7);
    compress(speech);
    speech.saturate(1.6F).mix(Signal::noise(speech.rate(), speech.seconds(), random), 0.012F);
    return speech.lowPass(4400).lowPass(4400).highPass(200).fade(0.02F, 0.04F).withPeak(0.9F);
}

Signal Commentator::speak(const char* line, float excitement) {
    // The voice's features are shared, so the lock must cover setting them, seeding and synthesis
    // together.
    const std::scoped_lock lock(speaking_);
    // The synthesiser draws its breath noise from the C library.
    std::srand(1);
    flite_feat_set_float(voice_->features, "int_f0_target_mean", std::lerp(118.0F, 150.0F, excitement));
    flite_feat_set_float(voice_->features, "int_f0_target_stddev", std::lerp(20.0F, 30.0F, excitement));
    flite_feat_set_float(voice_->features, "duration_stretch", std::lerp(0.92F, 0.84F, excitement));
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(line, voice_), delete_wave);
    if (!wave) throw std::runtime_error("the line could not be spoken");

    Signal speech(wave->sample_rate, 0);
    // These stay at 16-bit scale: trim works relative to the peak, and compress is the first to
    // bring them within 1.
    speech.samples.assign(wave->samples, wave->samples + wave->num_samples);
    return speech;
}

}  // namespace corvane::content
