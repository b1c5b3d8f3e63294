#include "rules/game_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/text.h"
#include "rules/game_data.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::int64_t secondsPerDay = 86'400;
constexpr int daysPerWeek = 7;
// Far beyond any real date, and small enough that the difference of two times cannot overflow.
constexpr std::int64_t farthestTime = std::int64_t{1} << 52;

constexpr double secondsPerFuelUnit = 300;
constexpr int startingFuel = 20;
constexpr int baseFuelCap = 40;
constexpr int fuelCapPerLevel = 2;
constexpr int firstRunMarker = 30;
// More pending fuel than this means the clock is wrong, and the tank is refilled from a low level.
constexpr double implausibleFuel = 200'000'000;
constexpr int fuelAfterImplausibleGap = 10;

void storeMissingCounters(Settings& settings) {
    settings.setIfMissing(keys::level, 1);
    settings.setIfMissing(keys::gears, 0);
    settings.setIfMissing(keys::altPaintVouchers, 0);
    settings.setIfMissing(keys::transferTokens, 1);
    settings.setIfMissing(keys::transfersLeft, 1);
}

// Negative when the device's clock was set back.
std::int64_t takeElapsedSeconds(Settings& settings, std::int64_t now) {
    const std::int64_t last = parseInt64(settings.get(keys::lastTimeCheck)).value_or(now);
    settings.set(keys::lastTimeCheck, std::to_string(now));
    return std::clamp(now, -farthestTime, farthestTime) - std::clamp(last, -farthestTime, farthestTime);
}

void resetDailies(Settings& settings) {
    settings.set(keys::dailyGarage, 0);
    settings.set(keys::dailySelects, 0);
    settings.erase(keys::dailyRandoms);
    settings.set(keys::dailyRandomsPicked, 0);
}

void advanceCalendar(Settings& settings, std::int64_t days) {
    const std::int64_t day = std::max(settings.get(keys::gameDay, 1), 1) - 1 + days;
    const std::int64_t week = std::max(settings.get(keys::gameWeek, 1), 1) - 1 + day / daysPerWeek;
    settings.set(keys::gameDay, static_cast<int>(day % daysPerWeek) + 1);
    settings.set(keys::gameWeek, static_cast<int>(week % gameWeeksPerCycle) + 1);
}

void passDays(Settings& settings, std::int64_t elapsed) {
    const std::int64_t pending = elapsed + std::max(settings.get(keys::spareTime), 0);

    // Once a day is full, only what this absence leaves over counts towards the next.
    const std::int64_t fullDays = pending / secondsPerDay;
    const std::int64_t spare = fullDays == 0 ? pending : std::max<std::int64_t>(elapsed - fullDays * secondsPerDay, 0);
    settings.set(keys::spareTime, static_cast<int>(spare));

    // A day begins with its first second, not at the moment the one before is full.
    const std::int64_t daysBegun = pending > 0 ? (pending - 1) / secondsPerDay : 0;
    if (daysBegun > 0) resetDailies(settings);
    advanceCalendar(settings, daysBegun);
}

int updateFuelCap(Settings& settings) {
    if (!settings.has(keys::maxFuel)) {
        settings.set(keys::maxFuel, firstRunMarker);
        return baseFuelCap;
    }
    const int cap = baseFuelCap + fuelCapPerLevel * std::clamp(settings.get(keys::level), 0, topLevel);
    settings.set(keys::maxFuel, cap);
    return cap;
}

int refillFuel(Settings& settings, std::int64_t elapsed, int cap) {
    const float carried = settings.get(keys::spareFuel);
    double pending = static_cast<double>(elapsed) / secondsPerFuelUnit + (carried > 0 ? carried : 0);
    int fuel = std::max(settings.get(keys::gameFuel, startingFuel), 0);
    if (pending > implausibleFuel) fuel = fuelAfterImplausibleGap;

    // Up to one whole unit stays pending; it is lost only when the tank overflows.
    const double earned = std::max(std::ceil(pending) - 1, 0.0);
    const int room = std::max(cap - fuel, 0);
    if (earned > room) {
        fuel += room;
        pending = 0;
    } else {
        fuel += static_cast<int>(earned);
        pending -= earned;
    }
    settings.set(keys::gameFuel, fuel);
    settings.set(keys::spareFuel, static_cast<float>(pending));
    return fuel;
}

}  // namespace

void stepGameClock(Settings& settings, GameData& gameData, std::int64_t now) {
    storeMissingCounters(settings);
    const std::int64_t elapsed = takeElapsedSeconds(settings, now);
    passDays(settings, std::max<std::int64_t>(elapsed, 0));
    gameData.maxFuel = updateFuelCap(settings);
    gameData.gameFuel = refillFuel(settings, elapsed, gameData.maxFuel);
}

}  // namespace corvane
