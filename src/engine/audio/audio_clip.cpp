/*
 * Reads a sound file through libsndfile into 16-bit samples, with the two channels of a stereo
 * file interleaved.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

namespace corvane {
namespace {

constexpr sf_count_t maxFrames = 10'000'000;

}  // namespace

std::optional<AudioClip> AudioClip::load(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    if (file.error() || file.channels() > 2 || file.frames() > maxFrames) return std::nullopt;
    // Without this, a file of floating-point samples is read as -1, 0 and 1.
    file.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    AudioClip clip;
    clip.channels_ = file.channels();
    clip.sampleRate_ = file.samplerate();
    clip.samples_.resize(file.frames() * file.channels());
    const sf_count_t frames = file.readf(clip.samples_.data(), file.frames());
    if (frames <= 0) return std::nullopt;
    // Fewer frames may arrive than the file announced, so the buffer and the length follow what
    // was read: 24000 frames at 48000 Hz last 0.5 s.
    clip.samples_.resize(frames * file.channels());
    clip.length_ = static_cast<float>(frames) / static_cast<float>(file.samplerate());
    return clip;
}

}  // namespace corvane
