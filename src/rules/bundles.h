#pragma once

#include <optional>

// What the store's bundles cost and give. The prize screens need the prices too, for their refunds.
namespace corvane {

class Settings;

namespace bundles {

// In Gears.
inline constexpr int mysteryGaragePrice = 25;
inline constexpr int guaranteedAltPrice = 100;
inline constexpr int sponsorshipPrice = 75;
inline constexpr int fullTankPrice = 5;
// In vouchers.
inline constexpr int guaranteedAltVoucherPrice = 1;
// In money.
inline constexpr int cash4GearsPrice = 25'000;

inline constexpr int cash4GearsGears = 5;
inline constexpr int sponsorshipMoney = 250'000;

static_assert(sponsorshipMoney * cash4GearsGears <= sponsorshipPrice * cash4GearsPrice,
              "Changing Gears into money and back must not turn a profit");

}  // namespace bundles

// What a prize screen is to hand out when it opens.
enum class PrizeType {
    FreeDaily,
    MysteryGarage,
    GuaranteedAlt,
    GuaranteedAltVoucher,
    // Only earlier releases stored these.
    EventGarage,
    EventAlt,
    ThreeRareGarage,
    Dailies,
};

// None when nothing is stored, or an unknown text.
std::optional<PrizeType> storedPrizeType(const Settings& settings);
void storePrizeType(Settings& settings, PrizeType type);

}  // namespace corvane
