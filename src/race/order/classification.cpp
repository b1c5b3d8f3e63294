/*
 * Stores the running order in the settings, either for a restart after a caution or as the final
 * result. Both paths sort the field first, then walk the rows once per group of cars, so that each
 * group keeps its running order. Places count from 0 and run on from one group to the next. The
 * final result also feeds the player's totals and the judge of the finish criteria.
 */
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "race/order/ticker.h"
#include "race/race.h"
#include "race/score_board.h"
#include "rules/race_hand_over.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/settings.h"

// The running order as it is stored: for a restart, and as the result.
namespace corvane {
namespace {

constexpr float terminalDamage = 50;
constexpr int topFive = 5;

// Such a car is left off the restart grid, and is listed as a retirement instead.
bool isOut(const CarState& car) {
    return car.blownEngine || car.wreckDamage >= terminalDamage;
}

// What becomes of a car at the finish.
enum class Standing { Timed, NotRunning, Retired, Unlisted };

// The order of the tests matters: on the last lap a crashed car is NotRunning even with enough
// damage to be out. `crossedFinish` is a single flag for the whole finish, so on the last lap it
// makes every car Timed.
Standing standingOf(const CarState& car, bool lastLap, bool crossedFinish) {
    if (!car.isDamaged() || (lastLap && crossedFinish)) return Standing::Timed;
    if (lastLap && car.hasCrashed()) return Standing::NotRunning;
    if (isOut(car)) return Standing::Retired;
    return car.isPlayer ? Standing::Unlisted : Standing::NotRunning;
}

}  // namespace

void Ticker::saveCautionPositions() {
    Settings& settings = race_.settings;
    eraseRestart(settings);
    sortField();

    int slot = 0;
    // Undamaged cars go first, then the damaged ones that can continue. If the second of three
    // cars is damaged, the stored order is first, third, second.
    for (const bool damaged : {false, true}) {
        for (const OrderRow& row : order_.rows) {
            const CarState& car = carIn(row);
            if (car.isDamaged() != damaged || isOut(car)) continue;
            if (car.isPlayer) settings.set(keys::playerCautionPosition, slot);
            settings.set(keys::cautionPosition(slot++), car.carNum);
        }
    }
    // Counts only the cars that restart, as SpawnField takes its rows from this number. With 40
    // cars and 3 out it is 37, and the retirements take places 37 to 39.
    settings.set(keys::fieldSize, slot);
    for (const OrderRow& row : order_.rows) {
        if (isOut(carIn(row))) storeRetirement(slot++, carIn(row));
    }
    // Tells aiLook to keep the paints already stored.
    settings.set(keys::raceAltPaintsChosen, 1);
    settings.set(keys::cautionLap, race_.state.director.lap);
    settings.set(keys::spawnFromCaution, 1);
}

void Ticker::checkFinishPositions(bool crossedFinish) {
    // Only the first call classifies; later ones return here, so wins and criteria are not counted
    // twice.
    if (std::exchange(classified_, true)) return;
    Settings& settings = race_.settings;
    const bool lastLap = race_.state.director.lap >= race_.state.director.raceEnd;
    const auto standing = [&](const OrderRow& row) { return standingOf(carIn(row), lastLap, crossedFinish); };
    sortField();

    int place = 0;
    for (const Standing wanted : {Standing::Timed, Standing::NotRunning}) {
        for (const OrderRow& row : order_.rows) {
            if (standing(row) != wanted) continue;
            if (carIn(row).isPlayer) order_.finishPlace = place;
            // Stored in thousandths: a gap of 1.25 becomes 1250. Cars not running get a fixed
            // marker in place of a time.
            const int time = wanted == Standing::Timed ? roundHalfEven(row.gap * 1000) : notRunningTime;
            settings.set(keys::finishPosition(place), carIn(row).carNum);
            settings.set(keys::finishTime(place++), time);
        }
    }
    // Clears what a longer earlier result may have left behind. Retired cars have no finish keys,
    // only the dnf keys written below.
    for (int stale = place; stale < storedPlaces; ++stale) {
        settings.erase(keys::finishPosition(stale), keys::finishTime(stale));
    }
    for (const OrderRow& row : order_.rows) {
        if (standing(row) != Standing::Retired) continue;
        if (carIn(row).isPlayer) order_.finishPlace = place;
        storeRetirement(place++, carIn(row));
    }
    // Where the result does not list the player, as after a challenge won in a wreck, where the car ran.
    settings.set(keys::playerFinishPosition, order_.finishPlace.value_or(order_.position));
    eraseRestart(settings);
    settings.set(keys::expAdded, 0);

    // A blown engine keeps the race out of the player's totals, unless the finish was crossed on
    // the last lap.
    const bool playerRetired = race_.state.playerCar().blownEngine && !(lastLap && crossedFinish);
    if (!playerRetired) countResult();
    reportFinishCriteria();
}

void Ticker::storeRetirement(int place, const CarState& car) {
    race_.settings.set(keys::dnfPosition(place), car.carNum);
    race_.settings.set(keys::dnfLap(place), race_.state.director.lap);
}

void Ticker::countResult() {
    Settings& settings = race_.settings;
    const CarId& car = race_.state.playerCar().look.car;
    // Place 0 is the win, which also counts as a top five below.
    const int place = order_.finishPlace.value_or(order_.position);
    if (place == 0) {
        settings.add(keys::carWins(car), 1);
        race_.scores.sendLeaderboard({.statistic = "AllTimeMostWins", .value = settings.add(keys::totalWins, 1)});
    }
    if (place < topFive) {
        settings.add(keys::totalTop5s, 1);
        settings.add(keys::carTop5s(car), 1);
    }
}

void Ticker::reportFinishCriteria() {
    using enum Criterion;
    // Reads the rows as sorted, so sortField must have run. The criteria add up: the second car
    // reports the winning margin, then top two, top three and top five. A field of fewer than five
    // ends the loop early.
    for (int place = 0; place < std::min<int>(topFive, std::ssize(order_.rows)); ++place) {
        const OrderRow& row = order_.rows[place];
        const auto report = [&](std::initializer_list<Criterion> criteria) {
            for (const Criterion criterion : criteria) {
                race_.judge.checkMomentsCriteria(criterion, {.number = carIn(row).carNum, .amount = row.gap});
            }
        };
        if (place == 0) report({AIMustWin});
        if (place == 1) {
            logLine("Checking The Winning Margin");
            report({WinningMarginMoreThan, WinningMarginLessThan});
        }
        if (place == 2) report({WinToThirdLessThan});
        if (place < 2) report({Top2Finish, Top2FinishAlso});
        if (place < 3) report({Top3Finish, Top3FinishAlso});
        report({Top5Finish, Top5FinishAlso});
    }
}

}  // namespace corvane
