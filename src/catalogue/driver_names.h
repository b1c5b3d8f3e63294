#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/car_names.h"
#include "catalogue/carsets.h"
#include "catalogue/driver_type.h"

namespace corvane {

class ModData;
class Random;
class Settings;

// The one place to ask about any car, built in or from a mod, with the player's transfers applied. Game owns it.
// No lookup fails: a number without a car answers no texts and rarity 0, an unknown carset no texts and rarity 1.
// For a car's pictures and who is shown driving it, see car_look.h.
class DriverNames {
public:
    // The built-in carsets in table order, and in the order of the cloud save.
    static constexpr std::array<std::string_view, 17> series = {"cup20", "cup22", "cup23", "cup24", "cup25", "cup26",
                                                                "xfi25", "cts25", "arc25", "irl23", "irl24", "qz2se",
                                                                "cup01", "cup03", "cup79", "qzc15", "irc00"};
    static constexpr std::array<std::string_view, 17> allCarsets = {
        "cup24", "cup23", "cup22", "cup20", "cup01", "cup03", "cup79", "qzc15", "irc00",
        "irl23", "irl24", "qz2se", "cup25", "xfi25", "cts25", "arc25", "cup26"};
    // Those whose cars can be unlocked as rewards, and those that races pay out by default.
    static constexpr std::array<std::string_view, 13> allUnlockableCarsets = {
        "cup24", "cup23", "cup22", "cup20", "qzc15", "irc00", "irl23",
        "irl24", "cup25", "xfi25", "cts25", "arc25", "cup26"};
    static constexpr std::array<std::string_view, 6> allWinnableCarsets = {"irl24", "cup25", "xfi25",
                                                                           "cts25", "arc25", "cup26"};
    static constexpr std::array<std::string_view, 7> allManufacturers = {"CHV", "FRD", "TYT", "HON",
                                                                         "OLD", "PNT", "DDG"};
    // Car keys. The store never offers these; every player is given them.
    static constexpr std::array<std::string_view, 6> storeRetiredCars = {"cup2018", "cup2218", "cup238",
                                                                         "cup248",  "cup258",  "cup268"};

    // Both must outlive this. The settings must be loaded, since the driver pool is fixed now.
    DriverNames(Settings& settings, ModData& mods);

    Settings& settings() const { return settings_; }
    ModData& mods() const { return mods_; }

    static bool isOfficialSeries(std::string_view carset);
    static bool isOfficialManu(std::string_view code);
    static bool isStoreRetired(const CarId& car);
    // "Cup '24"; the key itself for a mod (which has ModData::getSeriesNiceName) or an unknown carset.
    static std::string getSeriesNiceName(std::string_view carset);
    static std::string_view getRandomSeries(Random& random);
    static std::string_view getRandomWinnableSeries(Random& random);

    // The transferred driver, else the car's own. None means that there is no such car.
    std::optional<std::string> getName(const CarId& car) const;
    // Without a built-in car's transfer.
    std::optional<std::string> getDefaultName(const CarId& car) const;
    std::optional<std::string> getTeam(const CarId& car) const;
    std::optional<std::string> getManufacturer(const CarId& car) const;
    int getRarity(const CarId& car) const;
    // A mod may give a type by its short word, such as "Strat". That has a name but counts as none of the types.
    std::optional<DriverType> getType(const CarId& car) const;
    std::optional<std::string> getTypeName(const CarId& car) const;
    // A built-in car's custom number, else its own; a mod car's painted number; 999 for an unknown carset.
    int getNumber(const CarId& car) const;
    // For a mod, the placement that its configuration gives.
    DecalPlacement getDecalPlacement(std::string_view carset) const;

    // Every car of the carset that getName knows, by rising number or list position.
    std::vector<CarId> getCars(std::string_view carset) const;
    // The number by which the race's tables and the results know a car: its own painted one, whatever the transfers.
    int getRaceNumber(const CarId& car) const;
    // The way back. None when a mod has no such car; a built-in number is not checked.
    std::optional<CarId> fromRaceNumber(std::string_view carset, int number) const;

    // What a transfer can choose from, sorted. The drivers of cars unlocked in this run join at the next start.
    const std::vector<std::string>& getDriverPool() const { return driverPool_; }
    static std::vector<std::string> getManufacturerPool();
    static std::vector<std::string> getTeamPool();
    // Undoes the transfers of every car, built in or from a mod. Giving the tokens back is the caller's business.
    void resetAllTransfers();

    // In money for rarity 1, else in Gears; `alt` asks for one of the car's alt paints.
    int getStorePrice(std::string_view carset, bool alt, int rarity) const;
    static bool isSoldForMoney(int rarity) { return rarity == 1; }
    // The resource name of that currency's icon.
    static std::string_view getStoreBtnIcon(int rarity);
    // What the car's driver starts a career season with.
    int getBaseReputation(const CarId& car) const;
    // One of the car's alt paints. With `canNull`, only `altProb` + 1 draws in 100 give one.
    static std::optional<PaintId> getRandomAltPaint(Random& random, const CarId& car, bool canNull, int altProb);

private:
    bool isMod(std::string_view carset) const;
    void populateDriverPool();

    Settings& settings_;
    ModData& mods_;
    std::vector<std::string> driverPool_;
};

}  // namespace corvane
