#pragma once

#include <deque>

#include "race/effects/audio_manager.h"
#include "race/effects/commentary_manager.h"
#include "race/effects/engine_revs.h"
#include "race/effects/sfx_cues.h"

namespace corvane {

// All that is heard of one race scene. It only reads the race, apart from taking its phrases, and holds the listener
// while it lives. Every clip is loaded as it is made. The field must be complete by then.
class RaceSound {
public:
    RaceSound(Audio& audio, RaceState& race, Random& random, bool commentaryOn);
    ~RaceSound();

    void onContact(const Contact& contact) { cues_.onContact(contact); }
    // Once a frame. `view` is from the screen's axes to the world, with the middle of the screen as its origin.
    void update(const Affine& view, float dt);

private:
    struct AIEngine {
        AIEngine(const CarState& car, Audio& audio, const EngineSoundSet& soundSet, Random& random);

        const CarState& car;
        AIEngineRevAdapter revs;
        EngineAudio sound;
    };

    RaceSound(Audio& audio, RaceState& race, Random& random, bool commentaryOn, const EngineSoundSet& soundSet);

    void placeListener(const Affine& view);
    void updatePlayerEngine(float dt);
    void updateAIEngines(float dt);
    void updateDirectorLoops();
    void updateCommentaryAndEffects(float dt);

    Audio& audio_;
    RaceState& race_;
    PlayerEngineRevAdapter playerRevs_;
    EngineAudio playerEngine_;
    std::deque<AIEngine> aiEngines_;
    // The plain engine loop, which is heard only when the layered engine has no recordings.
    AudioSource carEngine_;
    AudioSource crowdNoise_;
    CommentaryManager commentary_;
    AudioManager effects_;
    SfxCues cues_;
};

}  // namespace corvane
