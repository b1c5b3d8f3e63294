#pragma once

namespace corvane {

class Settings;

enum class RaceType { Single, Championship, Event };

// Of the race that the player is in or on the way to. Anything unknown is a single race.
RaceType readRaceType(const Settings& settings);
void storeRaceType(Settings& settings, RaceType type);

}  // namespace corvane
