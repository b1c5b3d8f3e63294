#include "race/effects/sfx_cues.h"

#include <glm/geometric.hpp>

#include "engine/core/numbers.h"
#include "engine/physics/contact.h"
#include "race/effects/car_damage_fx.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

struct Voicing {
    float volume;
    float restSeconds;
};

// In the order of Sfx. Sounds that go on are struck again just as the last take fades.
constexpr std::array<Voicing, sfxCount> voicings{{
    {.volume = 0.36F, .restSeconds = 0.75F},
    {.volume = 0.34F, .restSeconds = 0.45F},
    {.volume = 0.6F, .restSeconds = 0.18F},
    {.volume = 0.3F, .restSeconds = 0.2F},
    {.volume = 0.45F, .restSeconds = 0.65F},
}};

// From the player's car, in world units.
constexpr float earshot = 24;
// Anything softer would only keep a louder sound of its kind waiting.
constexpr float quietestCue = 0.08F;

// In world units a second: a bump from the pack, a crash, and a slide at its loudest.
constexpr float hardestBump = 6;
constexpr float hardestCrash = 8;
constexpr float loudestSlide = 45;
constexpr float bumpLoudness = 0.5F;
constexpr float softestCrashLoudness = 0.55F;

float slideLoudness(const CarState& car) {
    return clamp01(CarDamageFX::GroundSpeed(car) / loudestSlide);
}

}  // namespace

SfxCues::SfxCues(const RaceState& race) : race_(race), gear_(race.player.dashboard.currentGear) {}

void SfxCues::onContact(const Contact& contact) {
    if (contact.phase == Contact::Phase::End || contact.self->id() < 0) return;
    const CarState& car = race_.field[contact.self->id()];
    // The pack nudges itself all race long, and only the player feels it.
    if (!car.isPlayer && !car.isWrecking) return;

    const bool wall = contact.other->id() < 0;
    if (wall || car.isWrecking) raise(Sfx::Scrape, car, slideLoudness(car) * (wall ? 1 : 0.6F));
    if (contact.phase != Contact::Phase::Begin) return;

    const float closingSpeed = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
    const float loudness = car.isWrecking ? std::lerp(softestCrashLoudness, 1.0F, clamp01(closingSpeed / hardestCrash))
                                          : bumpLoudness * clamp01(closingSpeed / hardestBump);
    raise(Sfx::Impact, car, loudness);
}

void SfxCues::play(AudioManager& effects, float dt) {
    const CarState& player = race_.playerCar();
    for (const CarState& car : race_.field) listenToTyres(car);
    if (player.sparksLeft.playing || player.sparksRight.playing) raise(Sfx::Scrape, player, slideLoudness(player));

    const Dashboard& dashboard = race_.player.dashboard;
    if (dashboard.currentGear != gear_ && dashboard.shown && !player.hasCrashed()) raise(Sfx::GearShift, player, 1);
    gear_ = dashboard.currentGear;

    for (std::size_t index = 0; index < sfxCount; ++index) {
        Cue& cue = cues_[index];
        cue.restSeconds -= dt;
        if (cue.restSeconds <= 0 && cue.loudness >= quietestCue) {
            effects.playSfx(static_cast<Sfx>(index), voicings[index].volume * cue.loudness);
            cue.restSeconds = voicings[index].restSeconds;
        }
        cue.loudness = 0;
    }
}

void SfxCues::listenToTyres(const CarState& car) {
    if (!car.isWrecking) return;
    const bool onGrass = car.position.x < apronLineX(race_.layout.lanes) - 1.5F;
    raise(onGrass ? Sfx::Grass : Sfx::Skid, car, slideLoudness(car));
}

void SfxCues::raise(Sfx effect, const CarState& car, float loudness) {
    const float nearness = 1 - clamp01(glm::distance(car.position, race_.playerCar().position) / earshot);
    float& loudest = cues_[static_cast<std::size_t>(effect)].loudness;
    loudest = std::max(loudest, loudness * nearness);
}

}  // namespace corvane
