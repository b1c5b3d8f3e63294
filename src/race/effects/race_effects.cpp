/*
 * Hangs damage and sound on the objects of a race scene. Damage goes on first, car by car; sound
 * follows only if there is an audio output and the audio setting is not zero. One listener
 * component on the runner's object owns the RaceSound, and a contact component on each car object
 * holds a reference to it. Contacts only raise cues there, and the per-frame update plays them.
 */
#include "race/effects/race_effects.h"

#include "catalogue/driver_names.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "race/effects/car_damage.h"
#include "race/effects/race_sound.h"
#include "race/race_runner.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Listens from above the player's car, turned as the camera is.
class RaceListener final : public Component {
public:
    RaceListener(Engine& engine, RaceState& race, bool commentaryOn)
        : sound(engine.audio(), race, engine.effectsRandom(), commentaryOn), race_(race) {}

    void onFrame() override {
        // The camera's turn is inverted because RaceSound wants a map from the screen to the
        // world; it takes the listener's right from this map's x axis.
        const Affine view =
            Affine::translation(race_.playerCar().position) * cameraTurn(race_.director.cameraRoll).inverse();
        sound.update(view, scene().frameSeconds());
    }

    RaceSound sound;

private:
    const RaceState& race_;
};

class ContactSounds final : public Component {
public:
    explicit ContactSounds(RaceSound& sound) : sound_(sound) {}

    // Both phases are passed on: either can raise a scrape, but only the beginning raises an
    // impact.
    void onContactBegin(const Contact& contact) override { sound_.onContact(contact); }
    void onContactStay(const Contact& contact) override { sound_.onContact(contact); }

private:
    RaceSound& sound_;
};

// Only the built-in cars have a body that dents; a mod's field may race a built-in car of the player's.
void addDamage(RaceRunner& runner) {
    for (std::size_t index = 0; index < runner.carObjects().size(); ++index) {
        // Car objects and field entries are paired by index, so both must keep the same order.
        CarState& car = runner.state().field[index];
        if (!DriverNames::isOfficialSeries(car.look.car.carset)) continue;
        runner.carObjects()[index]->add<CarDamage>(runner, car, runner.engine().effectsRandom());
    }
}

void addSound(RaceRunner& runner) {
    const bool commentaryOn = runner.services().settings.get(keys::commsOn) != 0;
    RaceSound& sound = runner.object().add<RaceListener>(runner.engine(), runner.state(), commentaryOn).sound;
    for (Object* car : runner.carObjects()) car->add<ContactSounds>(sound);
}

}  // namespace

void addRaceEffects(RaceRunner& runner) {
    addDamage(runner);
    if (runner.engine().audio().hasOutput() && runner.services().settings.get(keys::audioOn) != 0) addSound(runner);
}

}  // namespace corvane
