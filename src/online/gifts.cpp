#include "online/gifts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

int nothing(const Settings& /*settings*/) {
    return 0;
}

// A cloud load gives the player at least the tokens of their level, so a gift that took them below would not hold.
int tokensOfLevel(const Settings& settings) {
    return GameData::minTransferTokensFromLevel(settings.get(keys::level));
}

struct AmountGift {
    std::string_view key;
    IntKey balance;
    std::string_view one;
    std::string_view several;
    std::optional<IntKey> alsoLeft = std::nullopt;  // what of the balance is still to be spent
    int (*least)(const Settings&) = nothing;        // below which a gift takes nothing away
};

// Transfer tokens given are transfers to be made, as those of a level are.
constexpr AmountGift amountGifts[] = {
    {.key = gearsGiftKey, .balance = keys::gears, .one = "Gears", .several = "Gears"},
    {.key = tokensGiftKey,
     .balance = keys::transferTokens,
     .one = "Transfer Tokens",
     .several = "Transfer Tokens",
     .alsoLeft = keys::transfersLeft,
     .least = tokensOfLevel},
    {.key = vouchersGiftKey,
     .balance = keys::altPaintVouchers,
     .one = "Alt Paint Voucher",
     .several = "Alt Paint Vouchers"},
};

constexpr std::string_view giftKeys[] = {gearsGiftKey, tokensGiftKey, vouchersGiftKey, carGiftKey, altGiftKey};

// The operator may also take away, but never more than the player has, and never raises a balance that is already
// lower. Transfers already made stand, so what is left to be spent goes down with the tokens, below 0 if need be, and
// no later grant of tokens gives a transfer back. Answers what the balance changed by.
int grantAmount(Settings& settings, const AmountGift& gift, int amount) {
    const int before = settings.get(gift.balance);
    const int floor = std::min(before, gift.least(settings));
    if (settings.add(gift.balance, amount) < floor) settings.set(gift.balance, floor);
    const int change = saturate(std::int64_t{settings.get(gift.balance)} - before);
    if (gift.alsoLeft) settings.add(*gift.alsoLeft, change);
    return change;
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

bool offersGifts(const DataTable& data) {
    return std::ranges::any_of(giftKeys, [&](std::string_view key) {
        const std::optional<std::string> value = valueIn(data, key);
        return value && !giftFault(key, *value);
    });
}

std::optional<GrantedGifts> applyGifts(Settings& settings, const DriverNames& cars, const DataTable& data) {
    constexpr std::string_view received = "You've received..\n";
    GrantedGifts granted;
    Notice notice = {.title = "Rewards", .text = std::string(received)};
    const auto offered = [&](std::string_view key) { return valueIn(data, key).value_or(""); };
    const auto announce = [&](const std::string& what) { notice.text += what + "!\n"; };

    for (const AmountGift& gift : amountGifts) {
        const int amount = giftedAmount(offered(gift.key));
        if (amount == 0) continue;
        granted.keys.push_back(gift.key);
        const int change = grantAmount(settings, gift, amount);
        if (change != 0) announce(fmt::format("{} {}", change, change > 1 ? gift.several : gift.one));
    }
    if (const std::optional<CarId> car = giftedCar(offered(carGiftKey))) {
        grantCar(settings, cars, *car);
        granted.keys.push_back(carGiftKey);
        notice.picture = liveryName(*car);
        announce(describe(cars, *car) + " Car");
    }
    if (const AltPaint* paint = giftedPaint(offered(altGiftKey))) {
        const CarId car = paint->id().car;
        settings.set(keys::altUnlocked(car, paint->alt), 1);
        granted.keys.push_back(altGiftKey);
        notice.picture = liveryName(car, paint->alt);
        announce(fmt::format("{} {} Paint", describe(cars, car), paint->name));
    }
    if (notice.text != received) granted.notice = std::move(notice);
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
