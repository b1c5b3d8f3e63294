#pragma once

#include <optional>
#include <string>
#include <vector>

#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Random;

// Who a message is from and what it is about, which its row's icon tells at a glance.
enum class EmailKind {
    Offer,       // a team offers a drive
    Welcome,     // the career's own welcome
    TeamLetter,  // the team welcomes the driver, or thanks them at the end of the contract
    CrewChief,   // the crew chief's word before a race
    Recap,       // how the race went
    Review,      // the monthly look at the contract's performance
};

struct Email {
    int id = 0;
    EmailKind kind = EmailKind::TeamLetter;
    std::string subject;
    std::string content;
    std::optional<CarId> offer;  // the car, when the message is a contract offer
    int round = 0;               // from 1; 0 in the pre-season
};

// The messages that fit the state of the career. None is stored: each call writes them anew, under new ids.
std::vector<Email> writeInbox(const DriverNames& cars, Random& random);

}  // namespace corvane
