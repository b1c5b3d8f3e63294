#include "online/cloud_save.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "online/cloud_records.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Earlier releases kept a carset's record under this key.
std::string legacySeriesRecordKey(std::string_view carset) {
    return fmt::format("{}{}", playerRecordKey, carset);
}

Driver driverRecord(const Settings& settings, const CarId& car) {
    Driver driver;
    // A gifted car has no parts key yet.
    if (settings.has(keys::carGears(car)) || settings.get(keys::carUnlocked(car)) == 1) {
        driver = {.carUnlocked = settings.get(keys::carUnlocked(car)),
                  .carClass = settings.get(keys::carClass(car)),
                  .carGears = settings.get(keys::carGears(car))};
    }
    for (const AltPaint& paint : AltPaints::of(car)) {
        if (settings.get(keys::altUnlocked(car, paint.alt)) == 1) driver.altPaints.push_back(paint.alt);
    }
    return driver;
}

void raise(Settings& settings, IntKey key, std::optional<int> value) {
    if (value) settings.set(key, std::max(settings.get(key), *value));
}

// A record whose balances cannot be read is not trusted with anything that follows them.
Player withReadableBalances(Player cloud) {
    if (!cloud.playerGears || !cloud.playerMoney) {
        logLine("The balances of the cloud save cannot be read");
        cloud.playerMoney = 0;
        cloud.playerLevel = 1;
    }
    return cloud;
}

void mergeWins(Settings& settings, const Player& cloud) {
    const int starts = settings.get(keys::totalStarts);
    if (!cloud.playerWins || *cloud.playerWins <= std::min(settings.get(keys::totalWins), starts)) return;
    // Nobody wins more races than they start.
    settings.set(keys::totalWins,
                 *cloud.playerWins <= starts ? *cloud.playerWins : cloud.playerStarts.value_or(starts));
}

// Balances go down when they are spent, so the higher one is the right one only on a device not yet played on.
void mergeBalances(Settings& settings, const Player& cloud) {
    if (settings.get(keys::prizeMoney) != startingMoney || settings.get(keys::gears) != startingGears) return;
    logLine("Fresh install login");
    if (cloud.playerGears > startingGears) logLine("Updated Gears from cloud save");
    if (cloud.playerMoney > startingMoney) logLine("Updated Money from cloud save");
    raise(settings, keys::gears, cloud.playerGears);
    raise(settings, keys::prizeMoney, cloud.playerMoney);
}

// Transfers are made on each device and the cloud keeps only the tokens, so the tokens that it brings are transfers
// still to be made here, as a level's and a gift's are. Those made here stand: while more of them stand than tokens
// are owned, what is left is below 0, and the tokens brought pay that off first.
void mergeTransferTokens(Settings& settings, const Player& cloud, int level) {
    const int owned = settings.get(keys::transferTokens);
    raise(settings, keys::transferTokens, cloud.transferTokens);
    raise(settings, keys::transferTokens, GameData::minTransferTokensFromLevel(level));
    const std::int64_t gained = std::int64_t{settings.get(keys::transferTokens)} - owned;
    if (gained > 0) settings.add(keys::transfersLeft, saturate(gained));
}

void mergePlayer(Settings& settings, const Player& cloud) {
    const int level = cloud.playerLevel.value_or(1);
    settings.set(keys::newUser, 1);
    raise(settings, keys::totalStarts, cloud.playerStarts);
    mergeWins(settings, cloud);
    raise(settings, keys::garageValue, cloud.playerGarageValue);
    mergeTransferTokens(settings, cloud, level);
    mergeBalances(settings, cloud);
    raise(settings, keys::level, level);
}

// False when the entry could not be read to its end.
bool mergeCar(Settings& settings, const CarId& car, const Driver& cloud) {
    if (!cloud.carUnlocked) return false;
    // Only 1 means unlocked, so a greater value would take the car away.
    raise(settings, keys::carUnlocked(car), cloud.carUnlocked == 1 ? 1 : 0);
    if (!cloud.carClass || !cloud.carGears) return false;

    // A class-up spends the parts, so they go with the higher class.
    const int carClass = settings.get(keys::carClass(car));
    if (carClass < *cloud.carClass) {
        settings.set(keys::carClass(car), *cloud.carClass);
        settings.set(keys::carGears(car), *cloud.carGears);
    } else if (carClass == *cloud.carClass) {
        raise(settings, keys::carGears(car), cloud.carGears);
    }
    for (const int alt : cloud.altPaints) settings.set(keys::altUnlocked(car, alt), 1);
    return true;
}

// Answers how many of the carset's cars are unlocked in the cloud.
int mergeCarset(Settings& settings, const DriverNames& cars, std::string_view carset, std::string_view text) {
    std::optional<Series> cloud = parseSeriesRecord(text);
    if (!cloud) {
        logLine("The cloud save of {} cannot be read", carset);
        return 0;
    }
    cloud->drivers.resize(carNumberCount);
    int unlocked = 0;
    for (const CarId& car : cars.getCars(carset)) {
        const Driver& entry = cloud->drivers[car.number];
        if (entry.carUnlocked == 1) ++unlocked;
        if (!mergeCar(settings, car, entry)) logLine("Saved data not found for #{}", car.number);
    }
    return unlocked;
}

// Answers the sentence for the player.
std::string mergeCarsets(Settings& settings, const DriverNames& cars, const DataTable& data) {
    bool anyRecord = false;
    bool anyCurrent = false;
    int unlocked = 0;
    for (const std::string_view carset : DriverNames::series) {
        const std::optional<std::string> current = valueIn(data, seriesRecordKey(carset));
        const std::optional<std::string> text = current ? current : valueIn(data, legacySeriesRecordKey(carset));
        if (!text) {
            logLine("The cloud save has no record of {}", carset);
            continue;
        }
        anyRecord = true;
        anyCurrent = anyCurrent || current;
        unlocked += mergeCarset(settings, cars, carset, *text);
    }
    if (!anyRecord) return "No cloud save data found for this player account.";
    return fmt::format("Loaded {} save - {} unlocked cars.", anyCurrent ? "cloud" : "legacy cloud", unlocked);
}

}  // namespace

std::string seriesRecordKey(std::string_view carset) {
    return fmt::format("AutosaveSeriesProgress{}", carset);
}

std::string JSONifyPlayerProgress(const Settings& settings) {
    return toText(Player{.playerLevel = settings.get(keys::level),
                         .playerGears = settings.get(keys::gears),
                         .playerMoney = settings.get(keys::prizeMoney),
                         .playerStarts = settings.get(keys::totalStarts),
                         .playerWins = settings.get(keys::totalWins),
                         .playerGarageValue = settings.get(keys::garageValue),
                         .transferTokens = settings.get(keys::transferTokens)});
}

std::string JSONifySeriesProgress(const Settings& settings, std::string_view carset) {
    Series record = {.seriesName = std::string(carset)};
    for (CarId car{record.seriesName, 0}; car.number < carNumberCount; ++car.number) {
        record.drivers.push_back(driverRecord(settings, car));
    }
    return toText(record);
}

int carsetValue(const Settings& settings, const DriverNames& cars, std::string_view carset) {
    std::int64_t value = 0;
    for (CarId car{std::string(carset), 0}; car.number < carNumberCount; ++car.number) {
        if (settings.get(keys::carUnlocked(car)) != 1) continue;
        value += cars.getRarity(car) * GameData::unlockGears(settings.get(keys::carClass(car)));
        value += settings.get(keys::carGears(car));
    }
    return saturate(value);
}

void mergeCloudSave(Settings& settings, const DriverNames& cars, const DataTable& data) {
    if (const std::optional<Player> player = parsePlayerRecord(valueIn(data, playerRecordKey).value_or(""))) {
        mergePlayer(settings, withReadableBalances(*player));
    }
    const std::string outcome = mergeCarsets(settings, cars, data);
    logLine("{}", outcome);
    settings.set(keys::loadOutput, outcome);
}

}  // namespace corvane
