#pragma once

#include "race/state/car_state.h"
#include "race/state/running_order.h"

namespace corvane {

class Race;

// Keeps the running order, and stores it when the race stops.
class Ticker {
public:
    explicit Ticker(Race& race);

    // Once the field stands on the grid.
    void populateTickerData();
    void updateTicker();
    const CarState& getRaceLeader() const { return carIn(order_.rows.front()); }

    // Stores the order of the restart, and who is out of the race.
    void saveCautionPositions();
    // Stores the result and counts the player's win. Only the first call of a race does anything.
    void checkFinishPositions(bool crossedFinish);

private:
    // ticker.cpp
    void sortField();
    void reportFirstLead();
    const CarState& carIn(const OrderRow& row) const;

    // classification.cpp
    void reportFinishCriteria();
    void storeRetirement(int place, const CarState& car);
    void countResult();

    Race& race_;
    RunningOrder& order_;
    bool hasLed_ = false;
    bool classified_ = false;
};

}  // namespace corvane
