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

inline constexpr IntKey customDraftDistance{"CustomDraftDistance"};
inline constexpr IntKey customDraftStrength{"CustomDraftStrength"};
inline constexpr IntKey customMaxSpeed{"CustomMaxSpeed"};
inline constexpr IntKey customAcceleration{"CustomAcceleration"};

}  // namespace corvane::keys
