/*
 * Drives the open race by alternating a pilot's decision with the frames that carry it out, and
 * reports on its cars. The RaceRunner found in the scene serves both as the source of the state
 * and as the buttons.
 */
#include "playtest/race_commands.h"

#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "race/race_runner.h"

namespace corvane::playtest {
namespace {

RaceRunner& openRace(const Driver& driver) {
    auto* runner = driver.engine().scene().findComponent<RaceRunner>();
    if (!runner) throw Failure("no race is open");
    return *runner;
}

}  // namespace

DriveResult drive(Driver& driver, Style style, int maxSteps) {
    RaceRunner& runner = openRace(driver);
    const RaceState& race = runner.state();
    const std::int64_t firstStep = race.steps;
    // A seed is drawn whatever the style, so an idle drive moves the later seeds on just as a
    // reckless one does.
    const std::unique_ptr<Pilot> pilot = makePilot(style, driver.pilotRandom().next());

    // A frame is shorter than a step, so it runs one or none.
    while (!race.halted() && race.steps - firstStep < maxSteps) {
        if (pilot) pilot->drive(race, runner);
        // Frames repeat until the step count moves, so the pilot is asked once per physics step
        // and not once per frame.
        for (const std::int64_t step = race.steps; race.steps == step;) driver.runFrame();
    }
    // Otherwise the last press would still be held while the driver settles and afterwards.
    if (pilot) {
        runner.releaseSteering();
        runner.releaseBrake();
    }
    driver.settle();
    return {race.status(), static_cast<int>(race.steps - firstStep), race.director.lap, race.order.position};
}

std::vector<const CarState*> carsInOrder(const Driver& driver) {
    const RaceState& race = openRace(driver).state();
    std::vector<const CarState*> cars;
    for (const OrderRow& row : race.order.rows) cars.push_back(&race.field[row.car]);
    // Cars level in y keep the order of the rows, because the sort is stable.
    std::ranges::stable_sort(cars, std::greater{}, [](const CarState* car) { return car->position.y; });
    return cars;
}

std::string_view statusWord(RaceStatus status) {
    switch (status) {
        case RaceStatus::Running: return "running";
        case RaceStatus::Paused: return "paused";
        case RaceStatus::Caution: return "caution";
        case RaceStatus::Retired: return "retired";
        case RaceStatus::Finished: return "finished";
        case RaceStatus::Won: return "won";
        case RaceStatus::Lost: return "lost";
    }
    return {};
}

}  // namespace corvane::playtest
