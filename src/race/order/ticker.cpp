/*
 * Ranks the cars by how far down the track they are, and turns distance into seconds behind the
 * leader. The order lives in the shared race state, and its rows hold indices into the field
 * rather than copies of cars, so positions are read fresh at each sort. The rows are filled once,
 * after the field is placed; from then on updateTicker() re-sorts them and looks for the player's
 * first time in front.
 */
#include "race/order/ticker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "race/field/field_looks.h"
#include "race/race.h"
#include "rules/race_hand_over.h"
#include "save/keys/race.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr float zPerSecond = 25;

}  // namespace

Ticker::Ticker(Race& race) : race_(race), order_(race.state.order) {
    logLine("Series Pref: {}", race.setup.seriesPrefix);
}

// Appends without clearing, so it relies on both lists being empty, as a renewed state leaves
// them. A second call would list the cars twice.
void Ticker::populateTickerData() {
    for (int car = 0; car < std::ssize(race_.state.field); ++car) order_.rows.push_back({.car = car});

    const Settings& settings = race_.settings;
    for (int place = 0; place < storedPlaces; ++place) {
        // Places without a stored retirement are skipped, so an entry's index in the list can
        // differ from its place.
        if (!settings.has(keys::dnfPosition(place))) continue;
        const int carNum = settings.get(keys::dnfPosition(place));
        const CarState& player = race_.state.playerCar();
        order_.retired.push_back(
            {.place = place,
             .look = carNum == player.carNum ? player.look : boardLook(race_.cars, race_.state.fieldCarset, carNum),
             .lap = settings.get(keys::dnfLap(place))});
    }
    updateTicker();
}

void Ticker::updateTicker() {
    sortField();
    // Places count from 0. The sort has just overwritten the position carried over from the
    // previous race, so that old value can't pass for a lead.
    if (order_.position == 0 && !hasLed_) reportFirstLead();
}

void Ticker::sortField() {
    // Of two that are level, as on the grid, the player counts as the one behind.
    const auto rank = [this](const OrderRow& row) { return std::tuple(-carIn(row).position.y, row.car == 0, row.car); };
    // Keys sort upwards, hence the negated position: a car at 10 gives -10 and comes before one at
    // 5. The car index comes last so that no two keys are equal; the sort isn't stable and could
    // otherwise swap level cars from one call to the next.
    std::ranges::sort(order_.rows, {}, rank);

    // Valid only after the sort, as the leader is simply the first row. There has to be at least
    // one row.
    const float leaderZ = getRaceLeader().position.y;
    for (int place = 0; place < std::ssize(order_.rows); ++place) {
        OrderRow& row = order_.rows[place];
        // With the leader at 100, a car at 50 is (100 - 50) / 25 = 2 seconds behind. The leader's
        // own gap is 0.
        row.gap = (leaderZ - carIn(row).position.y) / zPerSecond;
        if (carIn(row).isPlayer) order_.position = place;
    }
    ++order_.revision;
}

void Ticker::reportFirstLead() {
    const DirectorState& director = race_.state.director;
    hasLed_ = true;
    race_.state.phrases.commentate(Phrase::NewLeader);
    race_.judge.checkMomentsCriteria(Criterion::PlayerLeads);
    race_.judge.checkMomentsCriteria(Criterion::TimeToLead);
    race_.judge.checkMomentsCriteria(Criterion::PassForLeadInTurn,
                                     CriterionReport::section(director.turn, director.onTurn));
}

const CarState& Ticker::carIn(const OrderRow& row) const {
    return race_.state.field[row.car];
}

}  // namespace corvane
