#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "race/effects/sound_names.h"

namespace corvane {

class Random;

// What an engine's sound needs to know of its engine.
class IEngineRevProvider {
public:
    virtual float Rpm() const = 0;
    // 1 on the throttle, 0 coasting.
    virtual float Load01() const = 0;
    // +1 on the frame of an up-shift, -1 of a down-shift, else 0.
    virtual int ShiftEvent() const = 0;

protected:
    ~IEngineRevProvider() = default;
};

// A looping recording and the engine speed it was made at.
struct EngineLayer {
    const AudioClip* clip = nullptr;
    float centerRpm = 0;
};

// Any of it may be missing, and is then not heard.
struct EngineSoundSet {
    std::vector<EngineLayer> onLayers;
    std::vector<EngineLayer> offLayers;
    std::vector<const AudioClip*> shiftClips;
    const AudioClip* startClip = nullptr;

    // The game's V8.
    static EngineSoundSet load(Audio& audio);
};

struct EngineAudioSettings {
    float masterVolume = 1;
    // The volume when fully off the throttle.
    float coastVolume = 0.85F;
    // How fast, per second, a layer's volume follows its target.
    float volumeLerpRate = 12;
    float basePitch = 1;
    float pitchExaggeration = sounds::enginePitchExaggeration;
    // How far a recording may be stretched.
    float minPitch = 0.5F;
    float maxPitch = 2.2F;
    float spatialBlend = 0;
    float dopplerLevel = 0.4F;
    float maxDistance = 120;
    float shiftVolume = 0.15F;
    float startVolume = 0.9F;
};

// How much of a layer is heard at an engine speed: between two neighbours the two share 1. `layers` must ascend.
float layerWeight(std::span<const EngineLayer> layers, std::size_t index, float rpm);
float layerPitch(const EngineLayer& layer, float rpm, const EngineAudioSettings& settings);

// The sound of one engine: recordings on and off the throttle, cross-faded and pitched to its speed. It knows no cars.
class EngineAudio {
public:
    EngineAudio(Audio& audio, const EngineSoundSet& soundSet, Random& random, const EngineAudioSettings& settings = {});

    // An engine that is not audible is paused, and holds its volumes.
    void SetAudible(bool audible);
    void place(Vec3 position, Vec3 velocity);
    void update(const IEngineRevProvider& revs, float dt);

    EngineAudioSettings settings;

private:
    class Bank {
    public:
        Bank(Audio& audio, std::vector<EngineLayer> layers, Random& random);

        bool valid() const { return !layers_.empty(); }
        void setPaused(bool paused);
        void apply(float rpm, float mix, float dt, const EngineAudioSettings& settings,
                   const SoundPlacement& placement);

    private:
        std::vector<EngineLayer> layers_;
        std::deque<AudioSource> sources_;
    };

    Random& random_;
    Bank onBank_;
    Bank offBank_;
    std::vector<const AudioClip*> shiftClips_;
    AudioSource oneShot_;
    bool audible_ = true;
};

}  // namespace corvane
