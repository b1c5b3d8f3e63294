#include "catalogue/carsets.h"
#include "engine/engine.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

class Garage : public Play {
protected:
    // One of the cars of that rarity in the carset that the garage opens on.
    static CarId carOfRarity(int rarity, int skip = 0) {
        for (const BuiltInCar& car : findCarset("cup26")->cars) {
            if (car.rarity == rarity && skip-- == 0) return {"cup26", car.number};
        }
        throw std::logic_error("no such car");
    }
    static std::string tile(const CarId& car) { return "Car" + std::to_string(car.number); }

    void own(const CarId& car, int carClass) {
        settings().set(keys::carUnlocked(car), 1);
        settings().set(keys::carClass(car), carClass);
    }
};

TEST_F(Garage, SpendsPartsAsItOpens) {
    const CarId locked = carOfRarity(2);
    const CarId climber = carOfRarity(1);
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
    game->tap(tile(eligible));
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
    EXPECT_FALSE(settings().has(keys::exactSeries));
}

TEST_F(Garage, AForcedCarIsChosenAtOnce) {
    settings().set(keys::customCar, "cup24livery48");
    settings().set(keys::fixedSeries, "cup24");
    game->open(scenes::garage);

    EXPECT_EQ(settings().get(keys::carSeries), "cup24");
    EXPECT_EQ(settings().get(keys::carChoice), 48);
}

TEST_F(Garage, ThePickerListsEveryCarsetAndTheModsBeforeABrokenEntry) {
    settings().set(keys::modsList, "abcd|My Mod,,wxyz|Other");
    game->open(scenes::garage);
    game->tap("SeriesSelect");

    for (const Carset& carset : builtInCarsets()) EXPECT_TRUE(offers(carset.key)) << carset.key;
    EXPECT_FALSE(offers("wxyz"));
    game->tap("abcd");
    EXPECT_TRUE(shows("This carset has no cars."));
}

TEST_F(Garage, SyncingWithoutAnAccountSaysSo) {
    game->open(scenes::garage);
    game->tap("syncWithCloud");
    EXPECT_TRUE(shows("Cannot Reach Cloud"));
}

}  // namespace
}  // namespace corvane::test
