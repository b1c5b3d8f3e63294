#include "race/effects/race_sound.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio.h"
#include "race/effects/car_damage_fx.h"
#include "race/state/race_state.h"

namespace corvane {
namespace {

// Low enough over the track that a car in the next lane is heard to one side.
constexpr float listenerHeight = 3;

// Under full scale, so that the commentator and a crash can still be heard over the player's own engine.
constexpr EngineAudioSettings playerEngineSettings{.masterVolume = 0.8F, .startVolume = 0.7F};
// An engine has all but faded out by the time it is culled. The pack rolls to the green with its engines running, so
// no computer's car is heard starting.
constexpr EngineAudioSettings aiEngineSettings{.spatialBlend = 1, .maxDistance = 27, .startVolume = 0};
// A full pack around the player is heard some 9 dB under the player's engine. At 0.09 it would be 15 dB quieter still
// and lost under it, as these recordings are no louder than the player's.
constexpr AIRevSettings aiRevSettings{.engineVolume = 0.5F};

Vec3 atHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// In the frame that travels with the field, as the air is taken to do.
Vec3 velocityOf(const CarState& car) {
    return atHeight(CarDamageFX::GroundVelocity() + Vec2{0, CarDamageFX::GroundSpeed(car)}, 0);
}

}  // namespace

RaceSound::AIEngine::AIEngine(const CarState& car, Audio& audio, const EngineSoundSet& soundSet, Random& random)
    : car(car), revs(car, aiRevSettings), sound(audio, soundSet, random, aiEngineSettings) {}

RaceSound::RaceSound(Audio& audio, RaceState& race, Random& random, bool commentaryOn)
    : RaceSound(audio, race, random, commentaryOn, EngineSoundSet::load(audio)) {}

RaceSound::RaceSound(Audio& audio, RaceState& race, Random& random, bool commentaryOn, const EngineSoundSet& soundSet)
    : audio_(audio),
      race_(race),
      playerRevs_(race.player),
      playerEngine_(audio, soundSet, random, playerEngineSettings),
      carEngine_(audio),
      crowdNoise_(audio),
      commentary_(audio, commentaryOn ? CommentaryLines::load(audio) : CommentaryLines{}, random),
      effects_(audio, SfxClips::load(audio), random),
      cues_(race) {
    for (const CarState& car : race.field) {
        if (!car.isPlayer) aiEngines_.emplace_back(car, audio, soundSet, random);
    }
    carEngine_.mute = !soundSet.onLayers.empty();
    carEngine_.playLoop(audio.clip(sounds::carEngine));
    crowdNoise_.playLoop(audio.clip(sounds::raceCrowd));
    updateDirectorLoops();
}

RaceSound::~RaceSound() {
    audio_.listener() = {};
}

void RaceSound::update(const Affine& view, float dt) {
    placeListener(view);
    updatePlayerEngine(dt);
    updateAIEngines(dt);
    updateDirectorLoops();
    updateCommentaryAndEffects(dt);
}

void RaceSound::placeListener(const Affine& view) {
    const CarState& player = race_.playerCar();
    audio_.listener() = {.enabled = !race_.gamePaused && !player.wreckOver,
                         .position = atHeight(view.origin, listenerHeight),
                         .velocity = velocityOf(player),
                         .forward = {0, -1, 0},
                         .right = atHeight(glm::normalize(view.xAxis), 0)};
}

void RaceSound::updatePlayerEngine(float dt) {
    playerEngine_.SetAudible(!race_.halted());
    if (race_.halted()) return;
    playerRevs_.update(race_.playerCar(), race_.player, dt);
    playerEngine_.update(playerRevs_, dt);
}

void RaceSound::updateAIEngines(float dt) {
    int audibleEngines = 0;
    for (AIEngine& engine : aiEngines_) {
        if (race_.halted()) {
            engine.revs.silence();
        } else {
            engine.revs.update(engine.car, dt);
            engine.revs.cull(glm::distance(atHeight(engine.car.position, 0), audio_.listener().position));
        }
        audibleEngines += engine.revs.audible();
    }
    for (auto& [car, revs, sound] : aiEngines_) {
        sound.SetAudible(revs.audible());
        sound.settings.masterVolume = revs.volumeAmong(audibleEngines);
        sound.place(atHeight(car.position, 0), velocityOf(car));
        sound.update(revs, dt);
    }
}

void RaceSound::updateDirectorLoops() {
    carEngine_.volume = race_.director.engineVolume;
    carEngine_.pitch = race_.player.dashboard.enginePitch;
    crowdNoise_.volume = race_.director.crowdVolume;
}

void RaceSound::updateCommentaryAndEffects(float dt) {
    commentary_.update();
    for (const Phrase phrase : race_.phrases.raised()) commentary_.commentate(phrase);
    race_.phrases.clear();
    if (!race_.halted()) cues_.play(effects_, dt);

    if (race_.playerCar().wreckOver || race_.raceOver) {
        commentary_.stop();
        effects_.stop();
    }
}

}  // namespace corvane
