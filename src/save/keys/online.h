#pragma once

#include "save/key.h"

// The account, and the live values that the backend publishes.
namespace corvane::keys {

inline constexpr TextKey playerUsername{"PlayerUsername"};  // present while logged in
inline constexpr TextKey playerEmail{"PlayerEmail"};
inline constexpr TextKey playerPlayFabId{"PlayerPlayFabId"};
inline constexpr TextKey contactEmailSet{"ContactEmailSet"};

// The cloud save
inline constexpr IntKey garageValue{"GarageValue"};
inline constexpr TextKey saveLoadOutput{"SaveLoadOutput"};  // emptied by the garage, and never read
inline constexpr TextKey loadOutput{"LoadOutput"};          // how the last cloud load went, in words

// The challenge whose board is to be shown
inline constexpr TextKey eventLeaderboardName{"EventLeaderboardName"};
inline constexpr TextKey eventLeaderboardCode{"EventLeaderboardCode"};

inline constexpr TextKey latestVersion{"LatestVersion"};
inline constexpr TextKey liveTimeTrial{"LiveTimeTrial"};
inline constexpr IntKey liveTimeTrialActive{"LiveTimeTrialActive"};
inline constexpr TextKey eventTournament{"EventTournament"};
inline constexpr TextKey specialEvent{"SpecialEvent"};
inline constexpr TextKey storeDailySelects{"StoreDailySelects"};
inline constexpr IntKey shopDiscount{"ShopDiscount"};
inline constexpr TextKey messageAlert{"MessageAlert"};
inline constexpr IntKey messageAlertId{"MessageAlertId"};

// The live challenge moment
inline constexpr TextKey momentName{"MomentName"};
inline constexpr TextKey momentDescription{"MomentDescription"};
inline constexpr TextKey momentImage{"MomentImage"};
inline constexpr TextKey momentAILevel{"MomentAILevel"};
inline constexpr TextKey momentSeries{"MomentSeries"};
inline constexpr TextKey momentCar{"MomentCar"};
inline constexpr TextKey momentTrack{"MomentTrack"};
inline constexpr TextKey momentLap{"MomentLap"};
inline constexpr TextKey liveMomentCustomField{"LiveMomentCustomField"};
inline constexpr TextKey liveMomentMods{"LiveMomentMods"};
// Numbered from 1 to 5.
inline ComposedKey<std::string> momentCriteria(int number) {
    return compose<std::string>("MomentCriteria", number);
}

}  // namespace corvane::keys
