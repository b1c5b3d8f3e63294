/*
 * Decides whether a car may enter a race, from a lowest class and at most one restriction, and
 * turns those rules into settings and display text. The constructor reduces a restriction that
 * restricts nothing to None with an empty value, and `read` goes through it too. The other methods
 * therefore rely on a value that suits its kind.
 */
#include "rules/entry_rules.h"

#include <algorithm>

#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/core/text.h"
#include "rules/car_progress.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

using enum RestrictionKind;

struct KindTexts {
    RestrictionKind kind;
    std::string_view stored;
    std::string_view inGarage;
    std::string_view asRequirement;
};

// `stored` is the word kept in the settings. If one changes, `parseKind` no longer knows the old
// word and the race loses its restriction.
constexpr KindTexts kindTexts[] = {
    {None, "", "", ""},
    {Team, "Team", "Team - ", "Team: "},
    {Manufacturer, "Manufacturer", "Manufacturer - ", "Manufacturer: "},
    {Car, "Car", "Car - #", "Exact Car: #"},
    {Driver, "Driver", "Driver - ", "Exact Driver: "},
    {Type, "Type", "Type - ", "Driver Type: "},
    {Rarity, "Rarity", "Rarity - ", "Driver Rarity: "},
};

// The result of the search is used unchecked, so each RestrictionKind needs its row in
// `kindTexts`.
const KindTexts& textsOf(RestrictionKind kind) {
    return *std::ranges::find(kindTexts, kind, &KindTexts::kind);
}

RestrictionKind parseKind(std::string_view word) {
    const auto* texts = std::ranges::find(kindTexts, word, &KindTexts::stored);
    return texts == std::end(kindTexts) ? None : texts->kind;
}

bool restricts(Restriction restriction) {
    switch (restriction.kind) {
        case None: return false;
        // A number that cannot be parsed falls back to the one that means no restriction, so both
        // cases end alike.
        case Car: return parseInt(restriction.value).value_or(noCarNumber) != noCarNumber;
        case Rarity: return parseInt(restriction.value).value_or(0) != 0;
        default: return !restriction.value.empty();
    }
}

bool isModCar(const DriverNames& cars, const CarId& car) {
    return !DriverNames::isOfficialSeries(car.carset) && cars.mods().isModSeries(car.carset);
}

}  // namespace

EntryRules::EntryRules(int minClass, Restriction restriction) : minClass_(minClass) {
    if (!restricts(restriction)) return;
    kind_ = restriction.kind;
    value_ = restriction.value;
}

EntryRules EntryRules::read(const Settings& settings) {
    // Restriction holds only a view, so this named string must live until the constructor has
    // copied it.
    const std::string value = settings.get(keys::restrictionValue);
    return {settings.get(keys::subseriesMinClass), {parseKind(settings.get(keys::restrictionType)), value}};
}

// All three keys are written even without a restriction, which clears the kind and value of the
// race before.
void EntryRules::store(Settings& settings) const {
    settings.set(keys::subseriesMinClass, minClass_);
    settings.set(keys::restrictionType, textsOf(kind_).stored);
    settings.set(keys::restrictionValue, value_);
}

bool EntryRules::meetsRestrictions(const DriverNames& cars, const CarId& car) const {
    switch (kind_) {
        case None: return true;
        case Team: return value_ == (isModCar(cars, car) ? cars.mods().getTeam(car) : cars.getTeam(car));
        case Manufacturer:
            return value_ == (isModCar(cars, car) ? cars.mods().getManufacturer(car) : cars.getManufacturer(car));
        // Compared as numbers, not as text.
        case Car: return parseInt(value_) == car.number;
        case Driver: return value_ == cars.getName(car);
        case Type: return value_ == cars.getTypeName(car);
        case Rarity: return parseInt(value_) == cars.getRarity(car);
    }
    return false;
}

bool EntryRules::mayEnter(const DriverNames& cars, const CarId& car) const {
    if (!meetsRestrictions(cars, car)) return false;
    // This comes before the progress is read, so the minimum class does not bind a mod car.
    if (isModCar(cars, car)) return true;
    const CarProgress progress = CarProgress::read(cars.settings(), car);
    return progress.unlocked && progress.carClass >= minClass_;
}

std::string EntryRules::showRestrictions() const {
    std::string text;
    if (kind_ != None) text.append(textsOf(kind_).inGarage).append(value_).append("\n");
    return text.append("Minimum Class ").append(classAbbr(minClass_));
}

std::string EntryRules::requirement() const {
    // For None both parts are empty.
    return std::string(textsOf(kind_).asRequirement) + value_;
}

}  // namespace corvane
