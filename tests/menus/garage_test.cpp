/*
 * Drives the garage screen through its widgets and checks what it shows and what it stores. A test
 * writes the player's cars, classes, parts and transfers into the settings, opens the garage, taps
 * controls by name and compares texts and settings afterwards. The settings are the state that the
 * tests, the screen and the race share, so what a visit needs is stored before the scene is
 * opened. One test calls the transfer rules without the screen, and two follow a car on into a
 * race.
 */
#include <fstream>

#include "catalogue/alt_paints.h"
#include "catalogue/carsets.h"
#include "catalogue/driver_names.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "game/game.h"
#include "menus/garage/transfer_rules.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "support/racing.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

// The helpers start from different places: confirm needs a transfer panel that is already open,
// while transfer starts on the car's card and opens the panel first.
class Garage : public Racing {
protected:
    // One of the cars of that rarity in the carset that the garage opens on.
    static CarId carOfRarity(int rarity, int skip = 0) {
        // The skip count goes down only at a car of the right rarity, as the second condition is
        // not evaluated otherwise: carOfRarity(2, 1) passes over the first car of rarity 2 and
        // returns the second.
        for (const BuiltInCar& car : findCarset("cup26")->cars) {
            if (car.rarity == rarity && skip-- == 0) return {"cup26", car.number};
        }
        throw std::logic_error("no such car");
    }
    // The widget name holds the number without the carset, so it means a car of whichever carset
    // the garage has open.
    static std::string tile(const CarId& car) { return "Car" + std::to_string(car.number); }

    void own(const CarId& car, int carClass) {
        settings().set(keys::carUnlocked(car), 1);
        settings().set(keys::carClass(car), carClass);
    }

    // In the open transfer panel of that kind.
    void confirm(const std::string& kind, const std::string& option) {
        // The second argument of tap names the place in which the control is looked for: a move to
        // number 109 taps setNumberOption inside Option109.
        game->tap("set" + kind + "Option", "Option" + option);
        game->tap("confirmTransfer");
    }

    // From the car's card.
    void transfer(const std::string& kind, const std::string& option) {
        game->tap(kind);
        confirm(kind, option);
    }

    void openCarset(const std::string& carset) {
        game->open(scenes::garage);
        dismissAlert();
        game->tap("SeriesSelect");
        game->tap(carset);
    }
};

TEST_F(Garage, SpendsPartsAsItOpens) {
    const CarId locked = carOfRarity(2);
    const CarId climber = carOfRarity(1);
    // The locked car's 30 parts go into unlocking it, which leaves 0 of the 35 for its next class.
    // The climber starts in class 1 with 100 parts and ends in C with 45, so its climb has cost
    // 55.
    settings().set(keys::carUnlocked(locked), 0);
    settings().set(keys::carGears(locked), 30);
    own(climber, 1);
    settings().set(keys::carGears(climber), 100);
    game->open(scenes::garage);

    EXPECT_THAT(game->texts(tile(locked)), testing::IsSupersetOf({"D", "0/35"}));
    EXPECT_THAT(game->texts(tile(climber)), testing::IsSupersetOf({"C", "45/50"}));
}

TEST_F(Garage, OnlyAnEligibleCarCanBeEntered) {
    const CarId tooSlow = carOfRarity(2);
    const CarId eligible = carOfRarity(2, 1);
    own(tooSlow, 4);
    own(eligible, 5);
    settings().set(keys::activePath, "SingleRace");
    settings().set(keys::subseriesMinClass, 5);
    game->open(scenes::garage);

    EXPECT_TRUE(shows("Minimum Class A"));
    EXPECT_FALSE(offers(tile(tooSlow)));
    game->tap("SeriesSelect");
    EXPECT_TRUE(shows("1/47 eligible", "cup26"));
    game->tap("toggleDropdown");
    game->tap(tile(eligible));
    // The choice is stored twice, as a bare number and as a livery name that includes the carset:
    // car 8 would give 8 and cup26livery8.
    EXPECT_EQ(settings().get(keys::carChoice), eligible.number);
    EXPECT_EQ(settings().get(keys::carTexture), "cup26livery" + std::to_string(eligible.number));
}

TEST_F(Garage, AnEventsCarsetHoldsForOneVisit) {
    settings().set(keys::activePath, "EventRace");
    settings().set(keys::subseriesMinClass, 6);
    settings().set(keys::exactSeries, "cup24");
    game->open(scenes::garage);

    EXPECT_TRUE(shows("No Eligible Car"));
    dismissAlert();
    EXPECT_TRUE(shows("Cup '24", "CurrentSeries"));
    EXPECT_FALSE(offers("SeriesSelect"));
    // Opening the garage takes the carset out of the settings. Left there, it would tie the next
    // visit, made for another race, to cup24 as well.
    EXPECT_FALSE(settings().has(keys::exactSeries));
}

// The car is raced in the carset of the field, or in its own where the field is left to the player's carset, whatever
// the player chose last: another carset may have no car of its number.
TEST_F(Garage, AForcedCarIsChosenAtOnceInTheCarsetOfTheField) {
    const struct {
        std::optional<std::string> fixed, chosenLast;
    } cases[] = {{"cup24", "cup20"}, {std::nullopt, "cup20"}, {std::nullopt, std::nullopt}};
    for (const auto& [fixed, chosenLast] : cases) {
        SCOPED_TRACE(fixed.value_or("no fixed field") + ", " + chosenLast.value_or("nothing chosen"));
        // Each round leaves cup24 stored as the player's carset, so both keys are cleared first.
        // Otherwise the last case, with nothing chosen, would find the answer of the round before
        // it.
        settings().erase(keys::fixedSeries, keys::carSeries);
        if (fixed) settings().set(keys::fixedSeries, *fixed);
        if (chosenLast) settings().set(keys::carSeries, *chosenLast);
        settings().set(keys::customCar, "cup24livery48");
        game->open(scenes::garage);

        EXPECT_EQ(settings().get(keys::carSeries), "cup24");
        EXPECT_EQ(settings().get(keys::carChoice), 48);
        EXPECT_EQ(settings().get(keys::carTexture), "cup24livery48");
        EXPECT_EQ(game->scene(), scenes::trackSelect);
    }
}

TEST_F(Garage, ThePickerListsEveryCarsetAndTheModsBeforeABrokenEntry) {
    // Commas part the entries, and a bar parts the key from the name. The empty entry between the
    // two commas ends the reading, so abcd is listed and wxyz after it is not.
    settings().set(keys::modsList, "abcd|My Mod,,wxyz|Other");
    game->open(scenes::garage);
    game->tap("SeriesSelect");

    for (const Carset& carset : builtInCarsets()) EXPECT_TRUE(offers(carset.key)) << carset.key;
    EXPECT_FALSE(offers("wxyz"));
    game->tap("abcd");
    EXPECT_TRUE(shows("This carset has no cars."));
}

TEST_F(Garage, ATransferCostsATokenARefusalNoneAndTheResetReturnsIt) {
    const CarId car = carOfRarity(3);
    own(car, 4);
    settings().set(keys::transferTokens, 1);
    settings().set(keys::transfersLeft, 1);
    game->open(scenes::garage);
    game->tap(tile(car));
    // 25, 30 for a rarity of 3 and 8 for class 4, shown as B, make the 63 percent.
    EXPECT_TRUE(shows("63% - Base (25%) + 3* Rarity (+30%) + Class B (+8%)"));

    // The panel stays open through a refusal, so the next number is confirmed in it without
    // tapping Number again.
    const auto transferTo = [&](int number) { confirm("Number", std::to_string(number)); };
    game->tap("Number");
    transferTo(car.number);
    EXPECT_TRUE(shows("This car is already running with this number!"));
    dismissAlert();
    transferTo(carOfRarity(1).number);
    EXPECT_TRUE(mentions("is already in use on another car"));
    dismissAlert();
    transferTo(109);
    EXPECT_EQ(settings().get(keys::customNumber(car)), 109);
    EXPECT_TRUE(shows("1/1 Used Transfers"));

    game->tap("Team");
    game->tap("confirmTransfer");
    EXPECT_TRUE(shows("No Transfers Remaining"));
    dismissAlert();
    game->tap("hideGarageTransferPanels");
    game->tap("resetAllTransfers");
    EXPECT_FALSE(settings().has(keys::customNumber(car)));
    EXPECT_EQ(settings().get(keys::transfersLeft), 1);
}

TEST_F(Garage, OnlyAnOwnedPaintCanBeWorn) {
    // A paint that names a driver is needed because wearing it changes the name on the car's tile,
    // which the last check reads. The catalogue has to hold at least one.
    const AltPaint& paint =
        *std::ranges::find_if(AltPaints::all(), [](const AltPaint& alt) { return alt.driver.has_value(); });
    const CarId car = paint.id().car;
    const std::string paintTile = "Paint" + std::to_string(paint.alt);
    own(car, 4);
    openCarset(car.carset);
    game->tap(tile(car));
    game->tap("Paint");
    EXPECT_TRUE(shows("Locked", paintTile));

    settings().set(keys::altUnlocked(car, paint.alt), 1);
    game->tap("hideGarageTransferPanels");
    game->tap("Paint");
    game->tap("setAltPaint", paintTile);
    game->tap("hideGaragePopup");
    EXPECT_TRUE(shows(*paint.driver, tile(car)));
}

TEST_F(Garage, TheBoothPaintsTheActiveLayerOnly) {
    dismissAlert();
    game->tap("PaintBooth");
    // One tap makes Stripes the active layer, and the swatch colours that layer. Roof is saved
    // along with it, so a swatch that reached both layers would show in its value.
    game->tap("changeLayer");
    game->tap("Swatch");
    game->tap("savePaint");
    EXPECT_EQ(settings().get(keys::paintBooth("Stripes")), "RGBA(0.086, 0.639, 0.271, 1.000)");
    EXPECT_EQ(settings().get(keys::paintBooth("Roof")), "RGBA(1.000, 0.706, 0.000, 1.000)");
}

TEST_F(Garage, AModCarIsStoredByPositionAndEnteredByNumber) {
    // Car 42 stands second among the drivers, so its settings are kept under position 1, counted
    // from 0, while its tile and its livery go by 42.
    std::filesystem::create_directories(folder.path() / "Mods/abcd");
    std::ofstream(folder.path() / "Mods/abcd/abcd.json") << R"({"modName": "Mine", "modFolder": "abcd", "drivers": [
        {"carNum": 500, "carDriver": "Ames", "carTeam": "AAA", "carManufacturer": "CHV"},
        {"carNum": 42, "carDriver": "Bell", "carTeam": "BBB", "carManufacturer": "CHV"}]})";
    std::filesystem::copy_file(*game->engine().resources().find("cup26livery8", ".png"),
                               folder.path() / "Mods/abcd/abcd-42alt2.png");
    settings().set(keys::modsList, "abcd|Mine");
    settings().set(keys::transfersLeft, 3);
    const BuiltInCar& donor = findCarset("cup26")->cars.front();
    const std::string team(donor.team);
    openCarset("abcd");
    game->tap("Car42");
    transfer("Manufacturer", "FRD");
    transfer("Team", team);
    EXPECT_EQ(settings().get(keys::customManufacturer({"abcd", 1})), "FRD");
    EXPECT_TRUE(shows(team + " teammates will block you less often"));
    EXPECT_EQ(settings().get(keys::carClass({"abcd", 1})), 3);
    game->tap("Paint");
    EXPECT_TRUE(shows("Alt Paint 2", "Paint2"));
    game->tap("setAltPaint", "Paint2");
    EXPECT_EQ(settings().get(keys::altPaint({"abcd", 1})), 2);

    // With a race under way the tap on the tile enters the car and leads on to the tracks, where
    // before it opened the car's card.
    settings().set(keys::activePath, "SingleRace");
    openCarset("abcd");
    EXPECT_FALSE(offers("Car500"));
    game->tap("Car42");
    EXPECT_EQ(settings().get(keys::carTexture), "abcdlivery42");
    game->tap("Track0");
    EXPECT_EQ(race().playerCar().look.alt, 2);
}

TEST_F(Garage, ADriverCanBeSignedOnlyFromOutsideTheCarset) {
    const CarId car = carOfRarity(1);
    const CarId rival = carOfRarity(2);
    const DriverNames& cars = game->game().services().cars;
    settings().set(keys::transfersLeft, 2);

    // confirmTransfer answers a refusal, or nothing once the transfer is made. The rival's driver
    // costs nothing and the newcomer one transfer, so 2 become 1.
    const auto refusal = confirmTransfer(cars, car, Transfer{TransferKind::Driver, *cars.getName(rival)});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, "Driver Unavailable");
    EXPECT_FALSE(confirmTransfer(cars, car, Transfer{TransferKind::Driver, "Newcomer"}));
    EXPECT_EQ(cars.getName(car), "Newcomer");
    EXPECT_EQ(settings().get(keys::transfersLeft), 1);
}

TEST_F(Garage, WhatACarAlreadyHasIsRefusedForFree) {
    restart();  // The driver pool takes in the drivers of owned cars as the game starts.
    game->open(scenes::garage);
    game->tap("Car10");
    const std::pair<std::string, const char*> cases[] = {
        {"Driver", "This driver is already contracted to drive this car!"},
        {"Manufacturer", "This car is already contracted to ths manufacturer!"},
        {"Team", "This car is already owned by this team!"},
    };
    for (const auto& [kind, refusal] : cases) {
        const std::string current = game->texts(kind + "Name").front();
        transfer(kind, current);
        EXPECT_TRUE(shows(refusal)) << kind;
        dismissAlert();
        // The refusal leaves the choice standing, so confirming again without choosing meets the
        // same answer.
        game->tap("confirmTransfer");
        EXPECT_TRUE(shows(refusal)) << kind;
        dismissAlert();
        game->tap("hideGarageTransferPanels");
    }
    EXPECT_TRUE(shows("0/1 Used Transfers", "GaragePopup"));
}

TEST_F(Garage, TransfersAndPaintShowInTheGridTheRaceTheBoardAndTheResults) {
    const PaintId paint = std::ranges::find(AltPaints::all(), "cup26", &AltPaint::carset)->id();
    own(paint.car, 4);
    settings().set(keys::altUnlocked(paint.car, paint.alt), 1);
    // Two transfers cover the driver and the number. The tile is still found under the car's own
    // number after the move to 109.
    settings().set(keys::transfersLeft, 2);
    game->open(scenes::garage);
    game->tap(tile(paint.car));
    transfer("Driver", "Abbot");
    transfer("Number", "109");
    game->tap("Paint");
    game->tap("setAltPaint", "Paint" + std::to_string(paint.alt));
    game->tap("hideGaragePopup");
    EXPECT_TRUE(shows("Abbot", tile(paint.car)));

    for (const char* target : {"Back", "Race", "SeriesMenu0", "SeriesChild00"}) game->tap(target);
    game->tap(tile(paint.car));
    game->tap("Track0");
    runToGreenFlag();
    const auto isDressed = [&](const CarLook& look) {
        return look.alt == paint.alt && look.number == 109 && look.showsDecal;
    };
    EXPECT_TRUE(isDressed(race().playerCar().look));
    EXPECT_TRUE(shows("Abbot", "PlayerTicker"));

    driveToEnd(playtest::Style::Racer);
    game->tap("Results");
    EXPECT_TRUE(shows("Abbot", "OwnRow"));
    EXPECT_TRUE(isDressed(*game->engine().scene().find<CarPicture>("PlayerCar")->look()));
}

TEST_F(Garage, SyncingWithoutAnAccountSaysSo) {
    game->open(scenes::garage);
    game->tap("syncWithCloud");
    EXPECT_TRUE(shows("Cannot Reach Cloud"));
}

}  // namespace
}  // namespace corvane::test
