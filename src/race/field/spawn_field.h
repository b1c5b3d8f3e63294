#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "race/race_setup.h"
#include "race/track_geometry.h"
#include "rules/field_pools.h"

namespace corvane {

struct GridSlot {
    int carNum = 0;
    int gridLane = 1;  // 1 outside, 2 inside
    float z = 0;

    int lane() const { return gridLane + 1; }
    Vec2 position() const { return {laneX(lane()), z}; }
};

// The player's slot, at z 0, then the others from the front. At most 44 cars, each with its own number from 0 to 109.
struct Grid {
    std::vector<GridSlot> slots;
};

// Decides who races and where they start, and stores the size of the field.
class SpawnField {
public:
    SpawnField(Settings& settings, const DriverNames& cars, const RaceSetup& setup, Random& random);

    Grid build();

private:
    FieldPools choosePools() const;
    std::optional<std::string> prescribedOrder() const;
    int drawPlayerRow(int gridRows);
    void gridAfterCaution();
    void gridInOrder(std::string_view order, int drawnRow);
    // Fills the rows from the front with the cars that `next` answers, leaving the player's slot out.
    void fillRows(int gridRows, int playerRow, const std::function<std::optional<int>()>& next);
    bool canPlace(int carNum) const;
    // A car that cannot be placed leaves the slot empty.
    void place(std::optional<int> carNum, int rowsAhead, int gridLane);
    int laneBesidePlayer() const { return 3 - grid_.slots.front().gridLane; }

    Settings& settings_;
    const DriverNames& cars_;
    const RaceSetup& setup_;
    Random& random_;
    Grid grid_;
};

}  // namespace corvane
