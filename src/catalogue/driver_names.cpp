/*
 * Answers each question about a car by choosing a source: the player's transfer where one is
 * saved, else the mod, else the built-in table. In a built-in carset CarId::number is the painted
 * number, while in a mod it is a position in the mod's list. The last two methods convert between
 * that and the number used in races, so callers must not mix the two.
 */
#include "catalogue/driver_names.h"

#include <algorithm>

#include "catalogue/mod_data.h"
#include "engine/core/random.h"
#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 6> winnableSeries = {"cup26", "cup25", "xfi25", "cts25", "arc25", "irl24"};

bool contains(std::span<const std::string_view> list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

// The member pointer picks the column, so driver, team and manufacturer share one lookup and one
// way of answering none.
std::optional<std::string> builtInText(const CarId& car, std::string_view BuiltInCar::*field) {
    const BuiltInCar* row = findBuiltInCar(car);
    if (!row) return std::nullopt;
    return std::string(row->*field);
}

}  // namespace

DriverNames::DriverNames(Settings& settings, ModData& mods) : settings_(settings), mods_(mods) {
    // Runs after both references are set, since members are initialised before the constructor's
    // body.
    populateDriverPool();
}

bool DriverNames::isOfficialSeries(std::string_view carset) {
    return findCarset(carset) != nullptr;
}

bool DriverNames::isOfficialManu(std::string_view code) {
    return contains(allManufacturers, code);
}

bool DriverNames::isStoreRetired(const CarId& car) {
    return contains(storeRetiredCars, carKey(car));
}

std::string DriverNames::getSeriesNiceName(std::string_view carset) {
    const Carset* builtIn = findCarset(carset);
    return std::string(builtIn ? builtIn->displayName : carset);
}

std::string_view DriverNames::getRandomSeries(Random& random) {
    return random.pick(series);
}

std::string_view DriverNames::getRandomWinnableSeries(Random& random) {
    return random.pick(winnableSeries);
}

bool DriverNames::isMod(std::string_view carset) const {
    // A built-in carset wins over a mod that uses the same key. An unknown carset is neither, and
    // the callers then fall through to the built-in table, which has no row for it.
    return !isOfficialSeries(carset) && mods_.isModSeries(carset);
}

std::optional<std::string> DriverNames::getName(const CarId& car) const {
    // A saved driver answers before the car is looked up, so a transfer left on a car that no
    // longer exists still gives it a name.
    if (const auto key = keys::customDriver(car); settings_.has(key)) return settings_.get(key);
    return getDefaultName(car);
}

std::optional<std::string> DriverNames::getDefaultName(const CarId& car) const {
    return isMod(car.carset) ? mods_.getName(car) : builtInText(car, &BuiltInCar::driver);
}

std::optional<std::string> DriverNames::getTeam(const CarId& car) const {
    if (const auto key = keys::customTeam(car); settings_.has(key)) return settings_.get(key);
    return isMod(car.carset) ? mods_.getTeam(car) : builtInText(car, &BuiltInCar::team);
}

std::optional<std::string> DriverNames::getManufacturer(const CarId& car) const {
    if (const auto key = keys::customManufacturer(car); settings_.has(key)) return settings_.get(key);
    return isMod(car.carset) ? mods_.getManufacturer(car) : builtInText(car, &BuiltInCar::manufacturer);
}

int DriverNames::getRarity(const CarId& car) const {
    // Asks about the built-in carsets instead of isMod, so an unknown carset also goes to the mods
    // and gets their answer, not 0.
    if (!isOfficialSeries(car.carset)) return mods_.getRarity(car);
    const BuiltInCar* row = findBuiltInCar(car);
    return row ? row->rarity : 0;
}

std::optional<DriverType> DriverNames::getType(const CarId& car) const {
    // The mod's word is parsed here, while getTypeName returns it as written. A word that does not
    // parse therefore still has a name.
    if (isMod(car.carset)) return parseDriverType(mods_.getType(car));
    const BuiltInCar* row = findBuiltInCar(car);
    return row ? std::optional(row->type) : std::nullopt;
}

std::optional<std::string> DriverNames::getTypeName(const CarId& car) const {
    if (isMod(car.carset)) return mods_.getType(car);
    const auto type = getType(car);
    if (!type) return std::nullopt;
    return std::string(driverTypeName(*type));
}

int DriverNames::getNumber(const CarId& car) const {
    // A saved number counts here only in a built-in carset. carLook, by contrast, applies it to
    // mod cars too.
    if (const auto key = keys::customNumber(car); isOfficialSeries(car.carset) && settings_.has(key)) {
        return settings_.get(key);
    }
    return getRaceNumber(car);
}

DecalPlacement DriverNames::getDecalPlacement(std::string_view carset) const {
    if (isMod(carset)) {
        return {.position = static_cast<float>(mods_.getNumberPosition(carset)),
                .scale = mods_.getNumberScale(carset),
                .rotation = mods_.getNumberRotation(carset)};
    }
    const Carset* builtIn = findCarset(carset);
    // An unknown carset gets the default placement, so callers can always draw.
    return builtIn ? builtIn->decal : DecalPlacement{};
}

std::vector<CarId> DriverNames::getCars(std::string_view carset) const {
    std::vector<CarId> cars;
    // Tries all 110 numbers, so gaps are skipped and the order is rising. For a mod the counter is
    // the list position, and positions from 110 up are not reached.
    for (CarId car{std::string(carset), 0}; car.number < carNumberCount; ++car.number) {
        if (getName(car)) cars.push_back(car);
    }
    return cars;
}

int DriverNames::getRaceNumber(const CarId& car) const {
    // For a mod this turns position into painted number: a car at position 3 may race as 48, and
    // 48 is what the results hold.
    return isOfficialSeries(car.carset) ? car.number : mods_.getCarNum(car);
}

std::optional<CarId> DriverNames::fromRaceNumber(std::string_view carset, int number) const {
    // Number and identity are the same here, so the number is passed through even when the carset
    // has no such car.
    if (isOfficialSeries(carset)) return CarId{std::string(carset), number};
    const int position = mods_.getJsonIndexFromCarNum(carset, number);
    // The mod's marker for a missing car must not end up in a CarId, where it would pass for a
    // list position.
    if (position == noCarNumber) return std::nullopt;
    return CarId{std::string(carset), position};
}

}  // namespace corvane
