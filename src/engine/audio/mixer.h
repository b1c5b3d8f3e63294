#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/placement.h"

namespace corvane {

class AudioClip;

// An open output and its voices. This is all the game knows of OpenAL, and only Audio uses it. Each mixer has a device
// and a context of its own, so several can run in one process.
class Mixer {
public:
    using Voice = unsigned;

    struct Sound {
        float gain;
        float pitch;
        const SoundPlacement& placement;
    };

    // Null when there is no such output. These two may run on any thread.
    static std::unique_ptr<Mixer> openSoundCard();
    static std::unique_ptr<Mixer> openLoopback();
    ~Mixer();

    // Takes the clip's samples now, and not when it is first played.
    void upload(const AudioClip& clip);

    // All that is changed between these two is heard together. `seconds` have passed since the last time.
    void beginChanges(const AudioListener& listener, float seconds);
    void endChanges();

    // Between beginChanges and endChanges only. None when every voice is in use.
    std::optional<Voice> start(const AudioClip& clip, bool loop, float fromSeconds, const Sound& sound);
    void adjust(Voice voice, const Sound& sound);
    bool hasEnded(Voice voice) const;

    // Fades the voice out and takes it back. Answers how far into its clip it was, in seconds.
    float release(Voice voice);

    std::vector<float> render(float seconds);

private:
    struct Device;
    struct FadingVoice {
        Voice voice;
        float secondsLeft;
    };

    explicit Mixer(std::unique_ptr<Device> device);

    std::optional<Voice> takeVoice();
    void reclaimFadedVoices(float seconds);

    std::unique_ptr<Device> device_;
    std::vector<unsigned> buffers_;
    std::vector<Voice> voices_;
    std::vector<Voice> freeVoices_;
    std::vector<FadingVoice> fadingVoices_;
    Vec3 listenerPosition_{0};
};

}  // namespace corvane
