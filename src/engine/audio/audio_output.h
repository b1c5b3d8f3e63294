#pragma once

namespace corvane {

enum class AudioOutput {
    // No sound and no work: every clip counts as missing.
    None,
    // The default device; silence where there is none.
    SoundCard,
    // Mixes only when asked to by Audio::render, so that a test can listen.
    Loopback,
};

inline constexpr int loopbackSampleRate = 48000;

}  // namespace corvane
