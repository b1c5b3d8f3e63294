#pragma once

#include <optional>
#include <string>
#include <vector>

#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Random;

struct Email {
    int id = 0;
    std::string subject;
    std::string content;
    std::optional<CarId> offer;  // the car, when the message is a contract offer
    int round = 0;               // from 1; 0 in the pre-season
};

// The messages that fit the state of the career. None is stored: each call writes them anew, under new ids.
std::vector<Email> writeInbox(const DriverNames& cars, Random& random);

}  // namespace corvane
