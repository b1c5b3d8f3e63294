#pragma once

#include <optional>
#include <vector>

#include "catalogue/car_look.h"

namespace corvane {

struct OrderRow {
    int car = 0;    // index into RaceState::field
    float gap = 0;  // seconds behind the leader
};

// A car that an earlier caution took out of the race.
struct RetiredRow {
    int place = 0;
    CarLook look;
    int lap = 0;
};

// The running order as of its last refresh, which comes a few times a second. Ticker keeps it. Places count from 0.
struct RunningOrder {
    std::vector<OrderRow> rows;  // leader first
    std::vector<RetiredRow> retired;
    // The player's place. It is still here when the results screen opens.
    int position = 0;
    // The player's place in the stored result, once the race has one and the player is in it. A car that stopped
    // is listed behind those still running, so this can lie well behind `position`.
    std::optional<int> finishPlace;
    // Rises with every refresh, so that a board need redraw only then.
    int revision = 0;
};

}  // namespace corvane
