#pragma once

#include <string>

namespace corvane {

class Settings;
struct SeriesIndex;

// The stored results and restart orders have places from 0 up to but not including this.
inline constexpr int storedPlaces = 99;
// The stored finish time of a car that was classified, but not running at the end.
inline constexpr int notRunningTime = 99999;

// The carset of the player's car: the one that an event fixes, else the chosen car's.
std::string racedCarset(const Settings& settings);

// The carset that the other cars of the race come from. A mod's series races the mod's cars, whatever the player
// drives; any other season races the carset that it began with; any other race the event's fixed carset or the
// player's car's.
std::string fieldCarset(const Settings& settings);
// The same for a season, which need not be the one being raced.
std::string fieldCarset(const Settings& settings, const SeriesIndex& season);

// Deletes the finishers and the retirements of the last race.
void eraseClassification(Settings& settings);

// Deletes what a caution stored, so that the next race scene is no restart.
void eraseRestart(Settings& settings);

// Deletes what one race left for the next, and keeps which series is raced. For between the rounds of a season.
void clearRaceHandOver(Settings& settings);

// That, and also the kind of race, its mod and whatever an event has fixed. For the main menu.
void clearRaceSetup(Settings& settings);

}  // namespace corvane
