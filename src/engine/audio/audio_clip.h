#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

// A recording in memory. Audio owns the game's clips, and hands out pointers that stay good for as long as it lives.
class AudioClip {
public:
    // None unless the file is a mono or stereo recording that is neither empty nor absurdly long.
    static std::optional<AudioClip> load(const std::filesystem::path& path);

    // In seconds.
    float length() const { return length_; }

private:
    friend class Mixer;

    AudioClip() = default;

    int channels_ = 1;
    int sampleRate_ = 0;
    float length_ = 0;
    // The samples move into the mixer's buffer, so that they are held only once.
    mutable std::vector<std::int16_t> samples_;
    mutable unsigned buffer_ = 0;
};

}  // namespace corvane
