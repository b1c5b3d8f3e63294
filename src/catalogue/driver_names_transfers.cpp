/*
 * Builds sorted lists of names without duplicates, and undoes transfers for the built-in series
 * and the mods. populateDriverPool keeps its result in driverPool_, so a car unlocked later adds
 * its driver only after another call, while the manufacturer and team lists are built afresh on
 * each call. All three go through sortedPool, which copies the views into strings of its own.
 */
#include <algorithm>

#include "catalogue/driver_names.h"
#include "catalogue/free_agents.h"
#include "catalogue/mod_data.h"
#include "catalogue/teams.h"
#include "catalogue/transfers.h"
#include "engine/core/text.h"
#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Its drivers cannot be signed, however many of its cars the player owns.
constexpr std::string_view retiredCarset = "qzc15";

// As in a phone book: "van Doren" stands among the other names with a V.
bool comesBefore(const std::string& left, const std::string& right) {
    const auto order = toLower(left) <=> toLower(right);
    // Names that differ only in case still need a fixed order. Otherwise equal strings could end
    // up apart, and std::unique, which compares neighbours only, would keep both. The larger bytes
    // go first: "ashby" before "Ashby".
    return std::is_neq(order) ? std::is_lt(order) : left > right;
}

std::vector<std::string> sortedPool(std::span<const std::string_view> entries) {
    std::vector<std::string> pool(entries.begin(), entries.end());
    std::ranges::sort(pool, comesBefore);
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    return pool;
}

}  // namespace

void DriverNames::populateDriverPool() {
    std::vector<std::string_view> drivers(std::begin(freeAgents), std::end(freeAgents));
    for (const Carset& carset : builtInCarsets()) {
        if (carset.key == retiredCarset) continue;
        for (const BuiltInCar& car : carset.cars) {
            const CarId id{std::string(carset.key), car.number};
            if (settings_.get(keys::carUnlocked(id)) == 1) drivers.push_back(car.driver);
        }
    }
    driverPool_ = sortedPool(drivers);
}

std::vector<std::string> DriverNames::getManufacturerPool() {
    return sortedPool(allManufacturers);
}

std::vector<std::string> DriverNames::getTeamPool() {
    return sortedPool(teamCodes);
}

void DriverNames::resetAllTransfers() {
    for (const std::string_view carset : series) eraseTransfers(settings_, carset);
    mods_.resetAllTransfers();
}

}  // namespace corvane
