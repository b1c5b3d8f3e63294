/*
 * Moves a car through its unlock and its classes by spending stored parts. A step reads a clamped
 * snapshot of the settings, compares its parts with the price from GameData and writes back the
 * remainder with the new state. spendParts repeats this step until it is refused.
 */
#include "rules/car_progress.h"

#include <algorithm>

#include "catalogue/car_class.h"
#include "engine/core/log.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {

CarProgress CarProgress::read(const Settings& settings, const CarId& car) {
    return {.unlocked = settings.get(keys::carUnlocked(car)) == 1,
            .carClass = std::clamp(settings.get(keys::carClass(car)), 0, topClass),
            .parts = std::max(settings.get(keys::carGears(car)), 0)};
}

bool CarProgress::isMaxClass() const {
    return carClass >= topClass;
}

int CarProgress::partsNeeded(int rarity) const {
    return unlocked ? GameData::classMax(carClass) : GameData::unlockGears(rarity);
}

void giveCar(Settings& settings, const CarId& car, int carClass) {
    settings.set(keys::carUnlocked(car), 1);
    settings.set(keys::carGears(car), 0);
    settings.set(keys::carClass(car), carClass);
}

ClassUp classUp(Settings& settings, const CarId& car, int rarity) {
    const CarProgress progress = CarProgress::read(settings, car);
    const int cost = progress.partsNeeded(rarity);
    // A top class stored for a locked car does not stop the unlock, which overwrites it with the
    // rarity.
    if (progress.parts < cost || (progress.unlocked && progress.isMaxClass())) return ClassUp::None;

    settings.set(keys::carGears(car), progress.parts - cost);
    if (progress.unlocked) {
        settings.set(keys::carClass(car), progress.carClass + 1);
        return ClassUp::Raised;
    }
    settings.set(keys::carUnlocked(car), 1);
    settings.set(keys::carClass(car), rarity);
    return ClassUp::Unlocked;
}

CarProgress spendParts(Settings& settings, const CarId& car, int rarity) {
    // This ends even if steps cost nothing: after one unlock the class rises until the top one
    // refuses.
    for (;;) {
        const ClassUp step = classUp(settings, car, rarity);
        if (step == ClassUp::None) break;
        logLine("{}", step == ClassUp::Unlocked ? "Auto Unlock" : "Class Up");
    }
    // read clamps only its answer, so the stored number is corrected here.
    if (settings.get(keys::carClass(car)) > topClass) settings.set(keys::carClass(car), topClass);
    return CarProgress::read(settings, car);
}

}  // namespace corvane
