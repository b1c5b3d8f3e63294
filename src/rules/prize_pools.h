#pragma once

#include <string_view>
#include <vector>

#include "save/car_id.h"

namespace corvane {

class DriverNames;

// The prize category of a chapter whose prize is the alt paint named by its set prize.
inline constexpr std::string_view altPaintPrize = "AltPaint";

// Who asks for a prize pool. Each knows a slightly different set of categories.
enum class PoolUse {
    SeriesPreview,
    EventPreview,
    Payout,  // what the rewards screen draws from; as a rule without the cars already at the top class
};

// The cars of a prize category ("Rarity2", "FRD1", a team code, ...), carset by carset and by rising number, with the
// player's transfers applied. An unknown category means all the cars of the winnable carsets. May be empty.
std::vector<CarId> prizePool(const DriverNames& cars, std::string_view category, PoolUse use);

}  // namespace corvane
