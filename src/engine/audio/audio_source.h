#pragma once

#include "engine/audio/placement.h"

namespace corvane {

class Audio;
class AudioClip;

// Something that makes sound. Whoever needs one owns it; it falls silent when it goes away, and must not outlive its
// Audio. The fields may be changed at any time and apply to all that the source is playing. A null clip plays nothing.
class AudioSource {
public:
    explicit AudioSource(Audio& audio) : audio_(audio) {}
    ~AudioSource() { stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Repeats the clip until stopped, in place of whatever was playing. `from` is a share of its length.
    void playLoop(const AudioClip* clip, float from = 0);
    // Plays the clip once, over whatever is playing.
    void playOneShot(const AudioClip* clip, float volumeScale = 1);
    void stop();

    // False while paused.
    bool isPlaying() const;

    float volume = 1;
    float pitch = 1;
    // A muted source runs on unheard; a paused one holds its place.
    bool mute = false;
    bool paused = false;
    SoundPlacement placement;

private:
    Audio& audio_;
};

}  // namespace corvane
