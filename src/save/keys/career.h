/*
 * Names the career's entries in Settings. Single values have fixed keys, while emails, rounds and
 * cars get a key each, made of a prefix and an id. Settings::erase takes exact names, so clearing
 * a family means naming each of its members.
 */
#pragma once

#include "save/car_id.h"
#include "save/key.h"

// The career.
namespace corvane::keys {

inline constexpr TextKey climbFirstName{"ClimbFirstName"};  // present while a career exists
inline constexpr TextKey climbLastName{"ClimbLastName"};
inline constexpr IntKey climbDifficulty{"ClimbDifficulty"};
inline constexpr IntKey climbReputation{"ClimbReputation"};
inline constexpr IntKey climbReputationGain{"ClimbReputationGain"};
inline constexpr IntKey climbSeason{"ClimbSeason"};
inline constexpr IntKey climbRound{"ClimbRound"};

inline constexpr TextKey contractedSeries{"ContractedSeries"};
inline constexpr TextKey contractedTeam{"ContractedTeam"};
inline constexpr IntKey contractedNumber{"ContractedNumber"};
inline constexpr IntKey contractedTarget{"ContractedTarget"};
inline constexpr IntKey contractedPerformance{"ContractedPerformance"};

inline constexpr IntKey emailIndex{"EmailIndex"};
inline ComposedKey<int> emailOpened(int id) {
    return compose<int>("EmailOpened", id);
}
// The player's place in a round, from 1.
inline ComposedKey<int> climbResult(int round) {
    // Round 3 is "TheClimbResultRound3". A round without a result reads as 0, which is no place.
    return compose<int>("TheClimbResultRound", round);
}
inline ComposedKey<int> aiReputation(const CarId& car) {
    return compose<int>("TheClimbReputation", car.carset, car.number);
}

}  // namespace corvane::keys
