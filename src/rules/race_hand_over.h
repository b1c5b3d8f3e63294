#pragma once

namespace corvane {

class Settings;

// The stored results and restart orders have places from 0 up to but not including this.
inline constexpr int storedPlaces = 99;

// Deletes the finishers and the retirements of the last race.
void eraseClassification(Settings& settings);

// Deletes what a caution stored, so that the next race scene is no restart.
void eraseRestart(Settings& settings);

// Deletes what one race left for the next, and keeps which series is raced. For between the rounds of a season.
void clearRaceHandOver(Settings& settings);

// That, and also the kind of race, its mod and whatever an event has fixed. For the main menu.
void clearRaceSetup(Settings& settings);

}  // namespace corvane
