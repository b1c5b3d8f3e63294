#include "rules/race_hand_over.h"

#include "save/keys/race.h"
#include "save/settings.h"

namespace corvane {

void eraseClassification(Settings& settings) {
    for (int place = 0; place < storedPlaces; ++place) {
        settings.erase(keys::finishPosition(place), keys::dnfPosition(place), keys::dnfLap(place));
    }
}

void eraseRestart(Settings& settings) {
    settings.erase(keys::spawnFromCaution, keys::cautionLap);
    for (int place = 0; place < storedPlaces; ++place) settings.erase(keys::cautionPosition(place));
}

}  // namespace corvane
