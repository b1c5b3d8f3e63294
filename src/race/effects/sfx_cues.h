#pragma once

#include <array>

#include "race/effects/audio_manager.h"

namespace corvane {

struct CarState;
struct Contact;
struct RaceState;

// Decides what in a race sets off a sound effect. Of all that happens in one frame the loudest of each kind is played,
// and each kind then rests for a moment, so that a pile-up is a run of bangs and not one deafening roar.
class SfxCues {
public:
    explicit SfxCues(const RaceState& race);

    void onContact(const Contact& contact);
    // Once a frame while the race runs.
    void play(AudioManager& effects, float dt);

private:
    struct Cue {
        float loudness = 0;
        float restSeconds = 0;
    };

    void listenToTyres(const CarState& car);
    void raise(Sfx effect, const CarState& car, float loudness);

    const RaceState& race_;
    std::array<Cue, sfxCount> cues_;
    int gear_;
};

}  // namespace corvane
