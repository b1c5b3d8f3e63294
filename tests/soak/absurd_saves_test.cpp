#include <climits>
#include <limits>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "monkey.h"
#include "rules/track_data.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/keys/store.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

constexpr int tapsPerScene = 8;
constexpr int stepsPerRace = 400;
// One bad key often hides the next, so some saves have few.
constexpr float spoiltShares[] = {0.03F, 0.1F, 0.3F, 0.6F, 1};

constexpr int absurdNumbers[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 2, 7, 99, 110, 65'536, INT_MAX - 1, INT_MAX};
constexpr float absurdFloats[] = {0.5F, -3e38F, 3e38F, std::numeric_limits<float>::infinity()};
// Nonsense, and what would make sense under another key.
constexpr std::string_view absurdTexts[] = {
    "",
    ",,,",
    "0",
    "-1",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "1e39",
    "{} %s",
    "../..",
    "\xFF\xC3",
    "1,999,-4,x",
    "a|b|c,|",
    "-9223372036854775808",
    "cup24",
    "cup24999",
    "Daytona",
    "cup24livery8",
    "cup24livery8alt99",
    "Event",
    "Championship",
    "00",
    "99",
    "TheClimb",
    "Rarity",
    "Team",
};

// The value that each key would soundly hold tells its type.
using Keys = Settings::Values;

// Those that the headers spell out whole.
void addSpeltKeys(Keys& keys) {
    for (const auto& header : std::filesystem::directory_iterator(CORVANE_KEYS_FOLDER)) {
        const std::string source = readFile(header.path(), 1 << 20).value();
        for (const std::string_view line : split(source, '\n')) {
            if (!line.starts_with("inline constexpr")) continue;
            const bool isText = line.starts_with("inline constexpr TextKey");
            keys.emplace(split(line, '"').at(1), isText ? Settings::Value("") : Settings::Value(0));
        }
    }
}

template <class... T>
void add(Keys& keys, const ComposedKey<T>&... composed) {
    (keys.emplace(composed.name, T{}), ...);
}

// A few of each family that a short time of play leaves out.
void addFamilies(Keys& all, const CarId& car) {
    using namespace keys;
    add(all, altUnlocked(car, 1), altPaint(car), altDriver(car), customDriver(car), customTeam(car),
        customManufacturer(car), customNumber(car), carStarts(car), carWins(car), carTop5s(car), aiReputation(car),
        raceAltPaint(car.number));
    for (int index = 0; index < 5; ++index) {
        add(all, emailOpened(index), climbResult(index), momentCriteria(index + 1), cautionPosition(index),
            dnfPosition(index), dnfLap(index), customTurnAngle(index + 1), customTurnLength(index + 1),
            customStraightLength(index + 1));
    }
    for (const std::string_view series : {"00", "01"}) {
        add(all, customLaps(series), customDifficulty(series), seasonRound(series), seasonLength(series),
            seasonTracklist(series), seasonCarTexture(series), seasonCarSeries(series), seasonCarChoice(series),
            seasonRaceLength(series), seasonDifficulty(series), seasonPoints(series, car.number));
    }
}

// Mostly of the key's own type, since a value of another only reads as missing.
Settings::Value absurdValue(const Settings::Value& sound, Random& random) {
    switch (random.range(0, 5) == 0 ? random.range(0, 3) : sound.index()) {
        case 0: return random.pick(absurdNumbers);
        case 1: return random.pick(absurdFloats);
        default: return random.range(0, 30) == 0 ? std::string(3000, 'W') : std::string(random.pick(absurdTexts));
    }
}

class AbsurdSaves : public Racing {
protected:
    // The save before and after the first race of a season, with the names of all its keys.
    void playSoundly() {
        const CarId car{"cup26", 8};
        settings().set(keys::level, 50);
        settings().set(keys::wreckFreq, 0);
        settings().set(keys::carUnlocked(car), 1);
        settings().set(keys::carClass(car), 3);
        game->open(scenes::store);
        game->open(scenes::seriesSelect);
        for (const char* target : {"SeriesMenu0", "SeriesChild00", "Car8", "ChampionshipSelector"}) game->tap(target);
        soundSaves.push_back(settings().all());
        game->tap("GoRace");
        soundSaves.push_back(settings().all());
        race().director.raceEnd = 1;
        driveToEnd(playtest::Style::Racer);
        soundSaves.push_back(settings().all());
        runner().showResults();
        game->wait(0.1);
        soundSaves.push_back(settings().all());

        for (const Settings::Values& save : soundSaves) names.insert(save.begin(), save.end());
        addSpeltKeys(names);
        addFamilies(names, car);
    }

    void spoil(Random& random) {
        const Settings::Values& sound = random.pick(soundSaves);
        for (const auto& [name, value] : Settings::Values(settings().all())) settings().eraseNamed(name);
        for (const auto& [name, value] : sound) settings().setNamed(name, value);
        const float share = random.pick(spoiltShares);
        for (const auto& [name, value] : names) {
            if (random.value() <= share) settings().setNamed(name, absurdValue(value, random));
        }
    }

    // Every screen, and the races of a few circuits.
    std::vector<std::string> scenesToOpen(Random& random) const {
        std::vector<std::string> scenes = game->engine().sceneNames();
        random.shuffle(scenes);
        int races = 0;
        std::erase_if(scenes, [&](const std::string& name) { return TrackData::find(name) && ++races > 3; });
        return scenes;
    }

    std::vector<Settings::Values> soundSaves;
    Keys names;
};

// CORVANE_SOAK_SAVES, the number of saves for each scene, makes it long, and CORVANE_SOAK_SEED another.
TEST_F(AbsurdSaves, LeaveEverySceneToBeOpenedDrawnAndTapped) {
    const int rounds = fromEnvironment("CORVANE_SOAK_SAVES", 1);
    Random random(fromEnvironment("CORVANE_SOAK_SEED", 1));
    Monkey monkey(random.next());
    playSoundly();

    for (int round = 1, saves = 0; round <= rounds; ++round) {
        spoil(random);
        restart();
        ASSERT_EQ(game->scene(), scenes::mainMenu);

        // The main menu tidies much away, so each scene meets its own spoilt save directly.
        for (const std::string& scene : scenesToOpen(random)) {
            logLine("Soak: save {} in {}, of {} keys", ++saves, scene, names.size());
            spoil(random);
            ASSERT_TRUE(game->engine().loadScene(scene));
            game->wait(random.range(0.05F, 1.F));
            if (game->inRace()) drive(playtest::Style::Reckless, stepsPerRace);
            for (int tap = 0; tap < tapsPerScene; ++tap) {
                game->engine().draw();
                ASSERT_TRUE(monkey.tapAnything(*game)) << "a dead end in " << game->scene();
            }
        }
    }
}

}  // namespace
}  // namespace corvane::test
