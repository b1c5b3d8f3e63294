/*
 * Builds the starting grid around the player, whose slot is put in first at z 0. A restart takes
 * the order stored at the caution; otherwise the cars come from a prescribed order or are drawn
 * from pools. All three ways end in place, which drops a car that canPlace refuses. The player's
 * slot must be there before any other, as the lane beside the player and the check for duplicates
 * both read it.
 */
#include "race/field/spawn_field.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "race/cars/handling.h"
#include "rules/grid_order.h"
#include "rules/race_hand_over.h"
#include "rules/series_index.h"
#include "save/car_id.h"
#include "save/keys/online.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int gridLanes = 2;
constexpr int mostRows = 22;
constexpr float paceDistance = 2.5F;
constexpr float openWheelPaceDistance = 4;
constexpr int playerRowSpread = 5;

// Rounds up, so 43 cars need 22 rows. The clamp gives at least one row even for an empty field.
int rowsFor(int fieldSize) {
    return (std::clamp(fieldSize, 1, mostRows * gridLanes) + 1) / gridLanes;
}

}  // namespace

SpawnField::SpawnField(Settings& settings, const DriverNames& cars, const RaceSetup& setup, Random& random)
    : settings_(settings), cars_(cars), setup_(setup), random_(random) {}

Grid SpawnField::build() {
    logLine("seriesPrefix on spawn is: {}", setup_.fieldCarset);
    // The upper bound is exclusive, so the player's lane is 1 or 2.
    grid_.slots = {{.carNum = setup_.playerCarNum, .gridLane = random_.range(1, gridLanes + 1)}};
    if (setup_.restart) {
        gridAfterCaution();
        return grid_;
    }

    FieldPools pools = choosePools();
    const int fieldSize = pools.seatPlayer(setup_.playerCarNum);
    settings_.set(keys::fieldSize, fieldSize);
    settings_.set(keys::raceEntries, fieldSize);
    const int playerRow = drawPlayerRow(rowsFor(fieldSize));
    if (const std::optional<std::string> order = prescribedOrder()) {
        gridInOrder(*order, playerRow);
    } else {
        fillRows(rowsFor(fieldSize), playerRow, [&] { return pools.draw(random_); });
    }
    return grid_;
}

// A custom field goes before everything else; the season's pools are used only in a championship
// with a current series, and the whole carset otherwise.
FieldPools SpawnField::choosePools() const {
    if (settings_.has(keys::customField)) return FieldPools::spawnCustomField(settings_.get(keys::customField));
    const std::optional<SeriesIndex> series = SeriesIndex::current(settings_);
    if (setup_.championship && series) {
        return FieldPools::spawnSeason(settings_, cars_, *series, setup_.fieldCarset,
                                       settings_.get(keys::seasonRound(series->storageName())));
    }
    return FieldPools::spawnCars(cars_, setup_.fieldCarset);
}

// A live moment's own order goes before the general one. Without either, build draws from the
// pools.
std::optional<std::string> SpawnField::prescribedOrder() const {
    if (SeriesIndex::current(settings_) == SeriesIndex::liveMoment() && settings_.has(keys::liveMomentCustomField)) {
        return settings_.get(keys::liveMomentCustomField);
    }
    if (settings_.has(keys::customFieldOrder)) return settings_.get(keys::customFieldOrder);
    return std::nullopt;
}

// The better the opposition, the further back the player starts.
int SpawnField::drawPlayerRow(int gridRows) {
    // The level is the first row that can be drawn. With 22 rows and level 10 the row is from 10
    // to 14; a level of 22 or more gives the last row. Level 0 could draw row 0, which is raised
    // to 1.
    const int level = setup_.gridAILevel;
    if (level >= gridRows) return gridRows;
    if (level + playerRowSpread >= gridRows) return std::max(random_.range(level, gridRows), 1);
    const int row = std::max(random_.range(level, level + playerRowSpread), 1);
    logLine("Full row selection. Row:{}, AILevel: {}", row, level);
    return row;
}

void SpawnField::gridAfterCaution() {
    const int gridRows = rowsFor(settings_.get(keys::fieldSize));
    // The stored position counts from 0, so position 5 is in row 5 / 2 + 1 = 3.
    const int playerRow = std::clamp(settings_.get(keys::playerCautionPosition) / gridLanes + 1, 1, gridRows);
    int stored = 0;
    fillRows(gridRows, playerRow, [&]() -> std::optional<int> {
        // Skips refused numbers here, so that the next stored car moves up and no slot is left
        // empty. The stored order includes the player, whom canPlace refuses as already on the
        // grid.
        while (stored < storedPlaces && settings_.has(keys::cautionPosition(stored))) {
            const int carNum = settings_.get(keys::cautionPosition(stored++));
            if (canPlace(carNum)) return carNum;
        }
        return std::nullopt;
    });
    settings_.erase(keys::spawnFromCaution);
}

void SpawnField::gridInOrder(std::string_view order, int drawnRow) {
    const std::vector<GridOrderEntry> entries = parseGridOrder(order);
    // Without an entry marked as the player's, the drawn row decides: row 3 gives entry 4, and a
    // car listed there is left out. If several are marked, the last one counts.
    int playerEntry = (drawnRow - 1) * gridLanes;
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        if (entries[entry].player) playerEntry = entry;
    }
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        if (entry == playerEntry) continue;
        // With the player at entry 5, entry 1 is 2 - 0 = 2 rows ahead. The car in the player's own
        // row takes whichever lane is free, because the player's lane was drawn and does not
        // follow from the list.
        const int rowsAhead = playerEntry / gridLanes - entry / gridLanes;
        place(entries[entry].carNum, rowsAhead, rowsAhead == 0 ? laneBesidePlayer() : entry % gridLanes + 1);
    }
    // Replaces the size that build stored with the number of cars actually placed, the player
    // included.
    settings_.set(keys::fieldSize, static_cast<int>(grid_.slots.size()));
}

void SpawnField::fillRows(int gridRows, int playerRow, const std::function<std::optional<int>()>& next) {
    for (int row = 1; row <= gridRows; ++row) {
        for (int gridLane = 1; gridLane <= gridLanes; ++gridLane) {
            // Asks `next` once for each slot except the player's. A number refused by place is
            // used up all the same.
            if (row != playerRow || gridLane == laneBesidePlayer()) place(next(), playerRow - row, gridLane);
        }
    }
}

bool SpawnField::canPlace(int carNum) const {
    return carNum >= 0 && carNum < carNumberCount && std::ssize(grid_.slots) < mostRows * gridLanes &&
           std::ranges::find(grid_.slots, carNum, &GridSlot::carNum) == grid_.slots.end();
}

void SpawnField::place(std::optional<int> carNum, int rowsAhead, int gridLane) {
    if (!carNum || !canPlace(*carNum)) return;
    const float rowDistance = isOpenWheelCarset(setup_.fieldCarset) ? openWheelPaceDistance : paceDistance;
    // Rows behind the player get a negative z. Two rows ahead is z 5, or 8 for open-wheel cars.
    grid_.slots.push_back({.carNum = *carNum, .gridLane = gridLane, .z = rowDistance * static_cast<float>(rowsAhead)});
}

}  // namespace corvane
