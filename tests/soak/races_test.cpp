#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "catalogue/carsets.h"
#include "engine/core/files.h"
#include "monkey.h"
#include "playtest/pilot.h"
#include "rules/track_data.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "support/race_rig.h"

// Whole races of every kind, on the race's logic alone. CORVANE_SOAK_RACES says how many, and CORVANE_SOAK_FIRST_RACE
// with which to begin: a race's number decides all of it.
namespace corvane::test {
namespace {

using playtest::Style;

constexpr std::array modifiers = {"", "delicate", "invincible", "bulldozer", "suddenshower", "sparks", "wallride"};
constexpr std::array styles = {Style::Idle, Style::Racer, Style::Reckless};
// A race that needs more than either is taken to be endless.
constexpr int mostStepsToHalt = 200'000;
constexpr int mostRestarts = 200;

template <class... Floats>
bool finite(Floats... values) {
    return (std::isfinite(values) && ...);
}

bool isFinite(const CarState& car) {
    return finite(car.position.x, car.position.y, car.yaw, car.speed, car.wreckDecel, car.wreckDamage);
}

bool isFinite(const RaceState& state) {
    const DirectorState& director = state.director;
    const Dashboard& dashboard = state.player.dashboard;
    for (const CarState& car : state.field) {
        if (!isFinite(car)) return false;
    }
    for (const OrderRow& row : state.order.rows) {
        if (!finite(row.gap)) return false;
    }
    return finite(director.carSpeedOffset, director.lapTime, director.cameraRoll, director.calcLapDelta.value_or(0)) &&
           finite(dashboard.engineRevs, dashboard.enginePitch, dashboard.speedoSpeed, dashboard.engineTemp) &&
           finite(dashboard.revBar, dashboard.draftBar, state.player.wreckDamage, state.player.overspeed);
}

// Mods, whose cars are numbered, rated and driven as their makers please: the example's six, a pack of sixty on
// open-wheel handling, and a list with a number twice, one out of range and entries left half filled.
struct ModCarset {
    std::string key;
    std::string config;
};

std::string packOfSixty() {
    std::string drivers;
    for (int number = 0; number < 60; ++number) {
        drivers += fmt::format(R"({}{{"carNum": {}, "carDriver": "Pack{}", "carRarity": {}}})", number ? "," : "",
                               number * 3 % 100, number, 1 + number % topRarity);
    }
    return R"({"modName": "Pack", "modFolder": "pack", "modPhysics": "Indy", "drivers": [)" + drivers + "]}";
}

std::vector<ModCarset> modCarsets() {
    return {
        {"ridge",
         readFile(canonical(buildFolder() / "content").parent_path() / "examples/ridge/ridge.json", 1 << 16).value()},
        {"pack", packOfSixty()},
        {"odd", R"({"modName": "Odd", "modFolder": "odd", "modPhysics": "v4cup", "drivers": [
            {"carNum": 12, "carDriver": "Ames", "carTeam": "AAA", "carManufacturer": "FRD", "carRarity": 2},
            {"carNum": 7, "carDriver": "Bell", "carRarity": 9}, {"carNum": 12, "carDriver": "Cole"},
            {"carNum": 300, "carDriver": "Dunn"}, {"carNum": -2}, {"carDriver": "Eade", "carRarity": 0}]})"}};
}

std::vector<std::string> allCarsets(const std::vector<ModCarset>& mods) {
    std::vector<std::string> keys;
    for (const Carset& carset : builtInCarsets()) keys.emplace_back(carset.key);
    for (const ModCarset& mod : mods) keys.push_back(mod.key);
    return keys;
}

std::vector<std::string_view> raceableCircuits() {
    std::vector<std::string_view> codes;
    for (const Circuit& circuit : TrackData::circuits()) {
        if (circuit.layout) codes.push_back(circuit.code);
    }
    return codes;
}

// Circuits, carsets and modifiers come in turn, and as their counts share no factor they meet in ever new ways. The
// rest is drawn. Answers what it chose.
std::string chooseRaceOfNumber(RaceRig& rig, int number) {
    const auto inTurn = [number](const auto& choices) { return choices[number % choices.size()]; };
    Random random(number);
    const std::vector<ModCarset> mods = modCarsets();
    for (const ModCarset& mod : mods) rig.modsFolder.write(mod.key + "/" + mod.key + ".json", mod.config);
    rig.mods.invalidate();
    const std::string carset = inTurn(allCarsets(mods));
    const std::vector<CarId> cars = rig.cars.getCars(carset);
    const RaceChoice choice{.circuit = std::string(inTurn(raceableCircuits())),
                            .carset = carset,
                            .car = random.pick(cars).number,
                            .aiLevel = random.range(0, 16),
                            .wreckFreq = random.range(1, 4)};
    rig.choose(choice);
    rig.settings.set(keys::raceModifier, inTurn(modifiers));
    rig.settings.set(keys::raceCautions, random.range(0, 4) == 0 ? 0 : 1);
    rig.settings.set(keys::steeringType, random.range(0, 2));
    rig.settings.set(keys::cameraRotate, random.range(0, 2));
    return fmt::format("race {}: {}, {} #{}, level {}, wrecks {}, modifier '{}'", number, choice.circuit, choice.carset,
                       choice.car, choice.aiLevel, choice.wreckFreq, inTurn(modifiers));
}

void driveToHalt(RaceRig& rig, Style style, std::uint64_t seed) {
    const auto pilot = playtest::makePilot(style, seed);
    DrivingControls controls(*rig.race);
    while (!rig.state.halted()) {
        ASSERT_LT(rig.state.steps, mostStepsToHalt) << "the race does not end";
        if (pilot && rig.state.player.dashboard.shown) pilot->drive(rig.state, controls);
        rig.run();
        ASSERT_TRUE(isFinite(rig.state)) << "in step " << rig.state.steps;
    }
}

void raceToEnd(int number) {
    RaceRig rig;
    SCOPED_TRACE(chooseRaceOfNumber(rig, number));
    const std::uint64_t seed = static_cast<std::uint64_t>(number) * mostRestarts;
    Random random(seed);
    rig.start(seed);
    std::vector<int> starters;
    for (const CarState& car : rig.state.field) starters.push_back(car.carNum);

    // Overtime has no limit, so a driver who wrecks after every restart would never finish: each gets a new one.
    for (int restarts = 1;; ++restarts) {
        const Style style = styles[random.range(0, static_cast<int>(styles.size()))];
        ASSERT_NO_FATAL_FAILURE(driveToHalt(rig, style, seed + restarts));
        if (rig.state.status() != RaceStatus::Caution) break;
        ASSERT_LT(restarts, mostRestarts) << "the cautions do not end";
        rig.start(seed + restarts);
    }
    EXPECT_THAT(rig.state.status(), testing::AnyOf(RaceStatus::Finished, RaceStatus::Retired));
    EXPECT_THAT(storedClassification(rig.settings), testing::UnorderedElementsAreArray(starters));
}

TEST(RaceSoak, EveryRaceEndsWithEachStarterClassifiedOnceAndEveryValueFinite) {
    const int first = fromEnvironment("CORVANE_SOAK_FIRST_RACE", 0);
    const int races = fromEnvironment("CORVANE_SOAK_RACES", static_cast<int>(modifiers.size()));
    for (int done = 1; done <= races; ++done) {
        raceToEnd(first + done - 1);
        if (done % 10 == 0) {
            fmt::print("{} races run\n", done);
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace corvane::test
