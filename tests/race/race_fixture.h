#pragma once

#include <gmock/gmock.h>

#include "race/track_geometry.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "support/race_rig.h"

namespace corvane::test {

class RaceTest : public testing::Test, public RaceRig {
protected:
    // Starts with the first seed that puts the player in the outer grid lane, at x 0.
    void startOutside() {
        for (std::uint64_t seed = 1; state.field.empty() || !race || playerCar().position.x != 0; ++seed) start(seed);
    }

    std::vector<int> starters() const {
        std::vector<int> numbers;
        for (const CarState& car : state.field) numbers.push_back(car.carNum);
        return numbers;
    }

    DirectorState& director = state.director;
};

}  // namespace corvane::test
