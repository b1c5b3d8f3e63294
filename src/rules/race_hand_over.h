#pragma once

namespace corvane {

class Settings;

// The stored results and restart orders have places from 0 up to but not including this.
inline constexpr int storedPlaces = 99;

// Deletes the finishers and the retirements of the last race.
void eraseClassification(Settings& settings);

// Deletes what a caution stored, so that the next race scene is no restart.
void eraseRestart(Settings& settings);

}  // namespace corvane
