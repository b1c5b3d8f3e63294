/*
 * Checks which driver, number, decal and picture a car gets from the saved keys and a mod's
 * picture files. Stock cars are tested by the resource names that are tried, in order, and mod
 * cars by the width of the picture found, as each file is written with a width of its own.
 * Settings carry over from step to step within a test, so the order of the steps matters.
 */
#include "catalogue/car_look.h"

#include "catalogue/alt_paints.h"
#include "catalogue_fixture.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

class CarLookTest : public CatalogueTest {
protected:
    // The resources that drawing the car asks for when none of them exists.
    std::vector<std::string> resourcesTried(const CarId& car) const {
        std::vector<std::string> names;
        // Finding nothing makes the search go on to its last fallback, so the list holds every
        // name in the order tried.
        liveryPicture(cars, carLook(cars, car), [&](std::string_view name) {
            names.emplace_back(name);
            return nullptr;
        });
        return names;
    }

    int liveryWidth(const CarId& car) const { return widthOf(liveryPicture(cars, carLook(cars, car), {})); }
};

TEST_F(CarLookTest, APaintBringsItsSubstituteDriverAndTakesThemAway) {
    const CarId car{"cup20", 3};
    equipPaint(settings, car, 2);
    EXPECT_EQ(settings.get(keys::altDriver(car)), "Voskell");
    EXPECT_EQ(carLook(cars, car).driver, "Voskell");
    // Passing a paint asks how the car would look in it, whatever paint is equipped.
    EXPECT_EQ(carLook(cars, car, stockPaint).driver, cars.getName(car));

    equipPaint(settings, car, 1);
    EXPECT_FALSE(settings.has(keys::altDriver(car)));
    EXPECT_EQ(carLook(cars, car).driver, cars.getName(car));
    EXPECT_EQ(carLook(cars, car, 3).driver, "Voskell");

    equipPaint(settings, car, 2);
    // A driver name chosen by the player wins over the paint's substitute.
    settings.set(keys::customDriver(car), "Pike");
    EXPECT_EQ(carLook(cars, car).driver, "Pike");

    equipPaint(settings, car, stockPaint);
    EXPECT_FALSE(settings.has(keys::altPaint(car)) || settings.has(keys::altDriver(car)));
}

TEST_F(CarLookTest, ACustomNumberIsADecalOverTheBlankLivery) {
    const CarId car{"cup20", 3};
    EXPECT_THAT(resourcesTried(car), ElementsAre("cup20livery3"));
    // Zero is a real number to put on a car, not a sign that none was chosen.
    settings.set(keys::customNumber(car), 0);
    EXPECT_THAT(resourcesTried(car), ElementsAre("cup20livery3blank", "cup20livery3"));
    equipPaint(settings, car, 4);
    // The paint's suffix follows "blank", and the livery with its printed number remains the
    // fallback.
    EXPECT_THAT(resourcesTried(car), ElementsAre("cup20livery3blankalt4", "cux76rinpgh8byp6"));

    const CarLook look = carLook(cars, car);
    EXPECT_TRUE(look.showsDecal);
    EXPECT_EQ(look.number, 0);
    EXPECT_EQ(look.decal.position, 17);
}

TEST_F(CarLookTest, AnAbsurdSaveStillShowsTheCar) {
    const CarId car{"cup20", 3};
    // Values out of range count as not stored: neither a blank nor an alternative livery is even
    // tried.
    for (const int absurd : {INT_MIN, -1, 110, INT_MAX}) {
        settings.set(keys::altPaint(car), absurd);
        settings.set(keys::customNumber(car), absurd);
        EXPECT_THAT(resourcesTried(car), ElementsAre("cup20livery3"));
    }
}

TEST_F(CarLookTest, AModCarIsStoredByPositionAndPicturedByNumber) {
    // The 1 is the car's position in the mod, while its files carry its number, 7.
    const CarId car{"modaa", 1};
    writePicture("modaa-7.png", 1);
    writePicture("modaa-7alt3.png", 2);
    writePicture("modaa-7blankalt3.png", 3);
    EXPECT_THAT(altPaintsOf(cars, car), ElementsAre(3));
    EXPECT_EQ(carLook(cars, car).number, 7);

    equipPaint(settings, car, 3);
    EXPECT_EQ(liveryWidth(car), 2);
    // The custom number selects the blank picture, width 3, but the file is still looked up under
    // 7.
    settings.set(keys::customNumber(car), 12);
    EXPECT_EQ(carLook(cars, car).number, 12);
    EXPECT_EQ(liveryWidth(car), 3);
    // Paint 2 has no file, so the plain livery of width 1 is shown.
    equipPaint(settings, car, 2);
    EXPECT_EQ(liveryWidth(car), 1);
}

TEST_F(CarLookTest, AModHasBadgesOnlyForItsOwnManufacturers) {
    writePicture("modaa-FOR.png", 1);
    writePicture("modaa-TYT.png", 2);
    const auto load = [](std::string_view name) {
        return name == "Icons/manu-TYT" ? std::make_shared<Texture>(Image(3, 1)) : nullptr;
    };
    EXPECT_EQ(widthOf(manufacturerPicture(cars, {"modaa", 0}, load)), 1);
    // The game's own badge, width 3, is used although the mod has a TYT file of width 2.
    EXPECT_EQ(widthOf(manufacturerPicture(cars, {"modaa", 1}, load)), 3);
    EXPECT_FALSE(manufacturerPicture(cars, {"modaa", 2}, load));
}

}  // namespace
}  // namespace corvane::test
