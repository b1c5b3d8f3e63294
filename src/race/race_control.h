#pragma once

#include <array>

#include "save/car_id.h"

namespace corvane {

// What cars tell each other of their speed, by car number. A push takes three steps and no call between the cars: the
// pusher offers its speed, the pushed car takes some of it and hands its own back, and the pusher locks on to that.
class RaceControl {
public:
    struct Entry {
        float carSpeed = 0;
        int carTandemNum = 0;     // the car pushing this one
        int tandemPosition = 1;   // in a push line, from 1 at its front
        float receivedSpeed = 0;  // from its pusher; 0 for none
        float givenSpeed = 0;     // back from the car it pushed; 0 for none
    };

    Entry& operator[](int carNum) { return entries_[carNum]; }
    const Entry& operator[](int carNum) const { return entries_[carNum]; }

private:
    std::array<Entry, carNumberCount> entries_{};
};

}  // namespace corvane
