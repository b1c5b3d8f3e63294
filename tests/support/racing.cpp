/*
 * Plays races in the real game on behalf of tests. A choice is first written into the settings,
 * the scene is then opened from those settings, and the race is driven through playtest in steps.
 * The helpers find the open race through runner(), so a race must have been opened before they are
 * called.
 */
#include "support/racing.h"

#include "catalogue/car_names.h"
#include "championship/race_start.h"
#include "engine/scene/scene.h"
#include "rules/race_hand_over.h"
#include "rules/series_index.h"
#include "rules/track_data.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "ui_kit/services.h"

namespace corvane::test {

using playtest::Style;

// The series is made current first, and the difficulty is stored under that series' own name. Laps
// are written after prepareRace(), so a positive count has the last word, while 0 leaves what is
// stored.
void chooseRace(Settings& settings, const DriverNames& cars, const RaceChoice& choice) {
    const SeriesIndex series = SeriesIndex::builtIn(0, 0);
    series.makeCurrent(settings);
    settings.set(keys::customDifficulty(series.storageName()), choice.aiLevel);
    settings.set(keys::wreckFreq, choice.wreckFreq);
    settings.set(keys::carSeries, choice.carset);
    settings.set(keys::carChoice, choice.car);
    settings.set(keys::carTexture, liveryName({choice.carset, choice.car}));
    prepareRace(settings, cars, TrackData::find(choice.circuit)->id, 0);
    if (choice.laps > 0) settings.set(keys::raceLaps, choice.laps);
}

// Places without a stored car are skipped, so an index in the answer is not a place. With car 8
// finishing at place 0, and 24 finishing and 5 retired at place 1, it gives 8, 24, 5.
std::vector<int> storedClassification(const Settings& settings) {
    std::vector<int> cars;
    for (int place = 0; place < storedPlaces; ++place) {
        for (const auto& key : {keys::finishPosition(place), keys::dnfPosition(place)}) {
            if (settings.has(key)) cars.push_back(settings.get(key));
        }
    }
    return cars;
}

void Racing::chooseRace(const RaceChoice& choice) {
    // Qualified because the member of the same name hides the free function here.
    test::chooseRace(settings(), game->game().services().cars, choice);
}

void Racing::openRace() {
    game->open(settings().get(keys::currentCircuit));
}

void Racing::startRace(const RaceChoice& choice) {
    chooseRace(choice);
    openRace();
}

// Looked up afresh on each call, and throws when there is none, so a test that forgot openRace()
// ends with a message instead of a null pointer.
RaceRunner& Racing::runner() const {
    auto* runner = game->engine().scene().findComponent<RaceRunner>();
    if (!runner) throw playtest::Failure("no race is open");
    return *runner;
}

playtest::DriveResult Racing::drive(Style style, int maxSteps) const {
    return playtest::drive(*game, style, maxSteps);
}

// Goes one step at a time to stop on the first step after pacing; a halted race ends the loop too.
void Racing::runToGreenFlag() const {
    while (race().director.pacing && !race().halted()) drive(Style::Idle, 1);
}

// A caution is the one status that goes round again. Any other, including that of a drive that ran
// out of steps, is handed back.
playtest::DriveResult Racing::driveToEnd(Style style) const {
    for (;;) {
        const playtest::DriveResult result = drive(style);
        if (result.status != RaceStatus::Caution) return result;
        runner().restartRace();
        game->settle();
    }
}

void Racing::wreckPlayer() const {
    runToGreenFlag();
    // The race may halt before a wreck comes, so the loop ends on either.
    while (!race().playerCar().isWrecking && !race().halted()) {
        if (race().director.onTurn) runner().turnRight();
        drive(Style::Idle, 1);
    }
}

}  // namespace corvane::test
