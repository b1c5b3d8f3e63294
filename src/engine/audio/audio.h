#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/placement.h"

namespace corvane {

class AudioSource;
class Mixer;
class Resources;

// The sound of one game: its clips, its listener and all that its sources play. Only what can be heard is given a
// voice in the mixer; the rest just keeps time, so a source that is paused, muted or turned down costs no mixing.
class Audio {
public:
    // A sound card is opened in the background, because that can take a good part of a second.
    Audio(AudioOutput output, const Resources& resources);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // False once it is certain that nothing will ever be heard. No further clip is loaded then.
    bool hasOutput() const { return mixer_ || opening_.valid(); }

    // The clip of a resource name ("Sounds/menuCrowd"); null when it is missing or broken. It is read on the first
    // call, so a scene asks for its clips as it opens and no later frame waits for the disk.
    const AudioClip* clip(std::string_view name);
    // The clips "<name>1", "<name>2" and so on, up to the first that is missing.
    std::vector<const AudioClip*> numberedClips(std::string_view name);

    AudioListener& listener() { return listener_; }
    void setMuted(bool muted) { muted_ = muted; }

    // Once a frame, with the real time that has passed: what was changed since the last call becomes audible.
    void update(float seconds);

    // The next stretch of a loopback output, as pairs of left and right samples at `loopbackSampleRate`. It is not
    // limited, so a sample beyond 1 is one that would clip. Empty for any other output.
    std::vector<float> render(float seconds);

private:
    friend class AudioSource;

    struct Playback {
        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        bool loop = false;
        float volumeScale = 1;
        // How far into the clip it is. While it has a voice, the voice knows instead.
        float seconds = 0;
        std::optional<unsigned> voice;
        bool finished = false;
    };

    void start(const Playback& playback) { playbacks_.push_back(playback); }
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;

    void adoptOpenedMixer();
    void advance(Playback& playback, float seconds);
    void releaseVoice(Playback& playback);

    const Resources& resources_;
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
    std::vector<Playback> playbacks_;
    AudioListener listener_;
    bool muted_ = false;
};

}  // namespace corvane
