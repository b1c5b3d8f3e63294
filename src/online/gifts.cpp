#include "online/gifts.h"

#include <fmt/format.h>

#include <algorithm>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "engine/core/text.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

struct AmountGift {
    std::string_view key;
    IntKey balance;
    std::string_view one;
    std::string_view several;
    std::optional<IntKey> alsoLeft = std::nullopt;  // what of the balance is still to be spent
};

// Transfer tokens given are transfers to be made, as those of a level are.
constexpr AmountGift amountGifts[] = {
    {.key = gearsGiftKey, .balance = keys::gears, .one = "Gears", .several = "Gears"},
    {.key = tokensGiftKey,
     .balance = keys::transferTokens,
     .one = "Transfer Tokens",
     .several = "Transfer Tokens",
     .alsoLeft = keys::transfersLeft},
    {.key = vouchersGiftKey,
     .balance = keys::altPaintVouchers,
     .one = "Alt Paint Voucher",
     .several = "Alt Paint Vouchers"},
};

// The operator may also take away, but never more than the player has.
void addNoLowerThanNothing(Settings& settings, IntKey key, int amount) {
    if (settings.add(key, amount) < 0) settings.set(key, 0);
}

int giftedAmount(std::string_view value) {
    return parseInt(value).value_or(0);
}

std::optional<CarId> giftedCar(std::string_view value) {
    std::optional<CarId> car = parseCarKey(value);
    return car && findBuiltInCar(*car) ? car : std::nullopt;
}

const AltPaint* giftedPaint(std::string_view value) {
    const std::optional<PaintId> paint = parseAltPaintId(value);
    return paint ? AltPaints::find(paint->car, paint->alt) : nullptr;
}

std::string describe(const DriverNames& cars, const CarId& car) {
    return fmt::format("{} {}", DriverNames::getSeriesNiceName(car.carset), cars.getName(car).value_or(""));
}

// A new car starts in the class of its rarity, and one the player has moves up a class.
void grantCar(Settings& settings, const DriverNames& cars, const CarId& car) {
    settings.set(keys::carUnlocked(car), 1);
    const int carClass = settings.get(keys::carClass(car));
    if (carClass < topClass) settings.set(keys::carClass(car), carClass > 0 ? carClass + 1 : cars.getRarity(car));
}

}  // namespace

std::optional<std::string> giftFault(std::string_view key, std::string_view value) {
    const auto takes = [&](std::string_view what) { return fmt::format("{} takes {}, not \"{}\"", key, what, value); };
    if (key == carGiftKey) {
        return giftedCar(value) ? std::nullopt : std::optional(takes("the key of a car of the game, such as cup2018"));
    }
    if (key == altGiftKey) {
        return giftedPaint(value) ? std::nullopt
                                  : std::optional(takes("an alt paint of the game, such as cup20livery18alt1"));
    }
    if (std::ranges::count(amountGifts, key, &AmountGift::key) == 0)
        return fmt::format("The game reads no gift {}", key);
    return giftedAmount(value) != 0 ? std::nullopt
                                    : std::optional(takes("a whole number other than 0, such as 25 or -5"));
}

std::optional<GrantedGifts> applyGifts(Settings& settings, const DriverNames& cars, const DataTable& data) {
    GrantedGifts granted = {.notice = {.title = "Rewards", .text = "You've received..\n"}};
    const auto offered = [&](std::string_view key) { return valueIn(data, key).value_or(""); };
    const auto announce = [&](std::string_view key, const std::string& what) {
        granted.keys.push_back(key);
        granted.notice.text += what + "!\n";
    };

    for (const AmountGift& gift : amountGifts) {
        const int amount = giftedAmount(offered(gift.key));
        if (amount == 0) continue;
        addNoLowerThanNothing(settings, gift.balance, amount);
        if (gift.alsoLeft) addNoLowerThanNothing(settings, *gift.alsoLeft, amount);
        announce(gift.key, fmt::format("{} {}", amount, amount > 1 ? gift.several : gift.one));
    }
    if (const std::optional<CarId> car = giftedCar(offered(carGiftKey))) {
        grantCar(settings, cars, *car);
        announce(carGiftKey, describe(cars, *car) + " Car");
        granted.notice.picture = liveryName(*car);
    }
    if (const AltPaint* paint = giftedPaint(offered(altGiftKey))) {
        const CarId car = paint->id().car;
        settings.set(keys::altUnlocked(car, paint->alt), 1);
        announce(altGiftKey, fmt::format("{} {} Paint", describe(cars, car), paint->name));
        granted.notice.picture = liveryName(car, paint->alt);
    }
    return granted.keys.empty() ? std::nullopt : std::optional(std::move(granted));
}

std::optional<Notice> applyCarGift(Settings& settings, const DriverNames& cars, std::string_view carKey) {
    const std::optional<CarId> car = giftedCar(carKey);
    if (!car) return std::nullopt;
    grantCar(settings, cars, *car);
    return Notice{.title = "Thanks For Playing",
                  .text = fmt::format("You've been gifted a new {} car!\n", describe(cars, *car)),
                  .picture = liveryName(*car)};
}

}  // namespace corvane
