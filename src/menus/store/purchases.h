#pragma once

#include <optional>
#include <string>

#include "menus/store/store_picks.h"

// Buying. Each purchase is complete when its function returns, and one that cannot be paid for changes nothing.
namespace corvane {

class GameData;

inline constexpr int partsPerPurchase = 3;

enum class Currency { Money, Gears, Vouchers };

struct Price {
    Currency currency = Currency::Gears;
    int amount = 0;
};

// What the popup says of a purchase or a refusal.
struct Receipt {
    struct Bar {
        int parts = 0;
        int target = 0;
    };

    std::string title;
    std::string text;
    std::string picture;
    std::optional<Bar> bar = {};
};

Price priceOf(const DriverNames& cars, const StorePick& pick);
// False for a car or paint that this release does not have.
bool exists(const DriverNames& cars, const StorePick& pick);
// Only a paint can be: a car's parts are always on sale.
bool isOwned(const Settings& settings, const StorePick& pick);

// None when the paint is already owned.
std::optional<Receipt> makePurchase(const DriverNames& cars, const StorePick& pick);

enum class Bundle {
    DailyJunkSpares,
    MysteryGarage,
    GuaranteedAlt,
    GuaranteedAltVoucher,
    Cash4Gears,
    SponsorshipDeal,
    FullTank,
};

Price priceOf(Bundle bundle);
bool isDailyCollected(const Settings& settings);

// None when a prize has been paid for. A prize screen must then open in the same frame, so that both are saved
// together.
std::optional<Receipt> makeBundlePurchase(Settings& settings, GameData& gameData, Bundle bundle);

}  // namespace corvane
