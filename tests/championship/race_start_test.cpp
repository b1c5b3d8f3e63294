/*
 * Checks how a race is set up before it starts: the number of laps, the circuit, the counted start
 * and the clearing of the last race. The settings are filled by hand, and no scene is opened.
 */
#include "championship/race_start.h"

#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "support/race_rig.h"

namespace corvane::test {
namespace {

TEST(RaceStart, TheLapsGoByTheAILevelUnlessThePlayerHasChosenThem) {
    Settings settings;
    settings.set(keys::currentModSeries, "dirt");
    settings.set(keys::currentSeriesIndex, "103");
    settings.set(keys::aiDifficulty, 15);
    // The results are multiples of the 6 laps handed in: AI level 15 gives 4 x 6 = 24. The
    // player's own choices then give 3 x 6 = 18 for a single race and 2 x 6 = 12 for a season,
    // while an event keeps to the AI level and its 24.
    EXPECT_EQ(calcRaceLaps(settings, 6), 24);

    settings.set(keys::customLaps("dirt103"), 3);
    settings.set(keys::seasonRaceLength("dirt103"), 2);
    const std::pair<const char*, int> cases[] = {{"", 18}, {"Championship", 12}, {"Event", 24}};
    for (const auto& [raceType, laps] : cases) {
        settings.set(keys::raceType, raceType);
        EXPECT_EQ(calcRaceLaps(settings, 6), laps) << raceType;
    }
}

TEST(RaceStart, CountsTheStartAndClearsTheLastRaceButOnlyOnARaceableCircuit) {
    RaceRig rig;
    Settings& settings = rig.settings;
    const CarId car{"cup24", 8};
    settings.set(keys::carSeries, car.carset);
    settings.set(keys::carChoice, car.number);
    settings.set(keys::carStarts(car), 4);
    // More top fives than starts cannot be true, so the count is raised to fit: 4 + 1 would be 5,
    // but 7 is stored.
    settings.set(keys::carTop5s(car), 7);
    settings.set(keys::dnfPosition(40), 5);
    settings.set(keys::spawnFromCaution, 1);

    const Settings::Values before = settings.all();
    // A refused circuit must leave the settings as they were, including the traces of the last
    // race, which is why the whole set is compared.
    for (const int trackId : {24, 32, -1}) EXPECT_FALSE(prepareRace(settings, rig.cars, trackId, 0));
    EXPECT_EQ(settings.all(), before);

    ASSERT_TRUE(prepareRace(settings, rig.cars, 8, 3));
    EXPECT_EQ(settings.get(keys::currentCircuit), "Bristol");
    EXPECT_EQ(settings.get(keys::currentTrack), "3");
    EXPECT_EQ(settings.get(keys::raceLaps), 10);
    EXPECT_EQ(settings.get(keys::totalStarts), 1);
    EXPECT_EQ(settings.get(keys::carStarts(car)), 7);
    EXPECT_FALSE(settings.has(keys::dnfPosition(40)) || settings.has(keys::spawnFromCaution));
}

}  // namespace
}  // namespace corvane::test
