#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"

namespace corvane {

class Random;

enum class Sfx { Skid, Scrape, Impact, GearShift, Grass };
inline constexpr std::size_t sfxCount = 5;

// The takes of each effect, in the order of Sfx. An effect without any is not heard.
struct SfxClips {
    std::array<std::vector<const AudioClip*>, sfxCount> takes;

    static SfxClips load(Audio& audio);
};

// Plays the race's one-shot effects.
class AudioManager {
public:
    AudioManager(Audio& audio, SfxClips clips, Random& random)
        : source_(audio), clips_(std::move(clips)), random_(random) {}

    void playSfx(Sfx effect, float volume = 1);
    void stop() { source_.stop(); }

private:
    AudioSource source_;
    SfxClips clips_;
    Random& random_;
};

}  // namespace corvane
