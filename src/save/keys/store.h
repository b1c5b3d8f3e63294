#pragma once

#include "save/key.h"

// The store, the mods list and the tuning that the tool screens keep.
namespace corvane::keys {

inline constexpr IntKey dailyGarage{"DailyGarage"};
inline constexpr TextKey dailyRandoms{"DailyRandoms"};
inline constexpr IntKey dailySelects{"DailySelects"};
inline constexpr IntKey dailyRandomsPicked{"DailyRandomsPicked"};
inline constexpr TextKey prizeType{"PrizeType"};

// Left by earlier releases, for the classic prize page
inline constexpr TextKey eventPrizeset{"EventPrizeset"};
inline constexpr TextKey eventRewards{"EventRewards"};
// The first car that the classic prize page has given
inline constexpr IntKey carFocus{"CarFocus"};
inline constexpr TextKey seriesFocus{"SeriesFocus"};

inline constexpr TextKey modsList{"ModsList"};

inline constexpr TextKey customCircuitName{"CustomCircuitName"};
inline constexpr TextKey customCircuitGround{"CustomCircuitGround"};
inline constexpr IntKey customCircuitLanes{"CustomCircuitLanes"};
inline constexpr IntKey customCircuitLaps{"CustomCircuitLaps"};
inline constexpr IntKey customCircuitTurns{"CustomCircuitTurns"};

// Turns count from 1.
inline ComposedKey<int> customTurnAngle(int turn) {
    return compose<int>("CustomTurnAngle", turn);
}
inline ComposedKey<int> customTurnLength(int turn) {
    return compose<int>("CustomTurnLength", turn);
}
inline ComposedKey<int> customStraightLength(int turn) {
    return compose<int>("CustomStraightLength", turn);
}

inline constexpr IntKey customDraftDistance{"CustomDraftDistance"};
inline constexpr IntKey customDraftStrength{"CustomDraftStrength"};
inline constexpr IntKey customMaxSpeed{"CustomMaxSpeed"};
inline constexpr IntKey customAcceleration{"CustomAcceleration"};

}  // namespace corvane::keys
