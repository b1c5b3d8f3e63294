/*
 * Stores the race type as a word and reads it back, with storedWord serving both directions so
 * that the two cannot drift apart.
 */
#include "rules/race_type.h"

#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::string_view storedWord(RaceType type) {
    switch (type) {
        case RaceType::Championship: return "Championship";
        case RaceType::Event: return "Event";
        case RaceType::Single: break;
    }
    return "";
}

}  // namespace

RaceType readRaceType(const Settings& settings) {
    const std::string word = settings.get(keys::raceType);
    // A new type must join this list too, or it would be stored and then read back as Single.
    for (const RaceType type : {RaceType::Championship, RaceType::Event}) {
        if (word == storedWord(type)) return type;
    }
    return RaceType::Single;
}

void storeRaceType(Settings& settings, RaceType type) {
    settings.set(keys::raceType, storedWord(type));
}

}  // namespace corvane
