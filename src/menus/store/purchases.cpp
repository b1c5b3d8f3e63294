/*
 * Carries out the store's purchases: it works out the price, takes it from the matching balance,
 * delivers the goods through the settings and returns a receipt to show. makePurchase sells one
 * car's parts or one paint, and makeBundlePurchase sells the bundles. Both take payment through
 * pay before anything is delivered, except for the daily bundle, which is limited by a flag
 * instead. Four bundles only store a prize type and give no receipt.
 */
#include "menus/store/purchases.h"

#include <fmt/core.h>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "rules/bundles.h"
#include "rules/car_prize.h"
#include "rules/car_progress.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

// Gears leave the switch and share the final return, which also gives the function a value on
// every path.
IntKey balanceKey(Currency currency) {
    switch (currency) {
        case Currency::Money: return keys::prizeMoney;
        case Currency::Vouchers: return keys::altPaintVouchers;
        case Currency::Gears: break;
    }
    return keys::gears;
}

// False, and nothing is taken, when the balance is too low.
bool pay(Settings& settings, Price price) {
    const IntKey balance = balanceKey(price.currency);
    // A balance equal to the price is enough: 50 against a price of 50 leaves 0.
    if (settings.get(balance) < price.amount) return false;
    settings.add(balance, -price.amount);
    return true;
}

// Sets no bar, since a refusal changes no parts.
Receipt refusal(std::string text) {
    return {"Oh no..", std::move(text), std::string(ui::logoPicture)};
}

// A car without a name gives the series name followed by a space.
std::string fullName(const DriverNames& cars, const CarId& car) {
    return fmt::format("{} {}", DriverNames::getSeriesNiceName(car.carset), cars.getName(car).value_or(""));
}

Receipt deliverParts(const DriverNames& cars, const CarId& car) {
    Settings& settings = cars.settings();
    const int rarity = cars.getRarity(car);
    // The parts go in before classUp is called, as it is given only the settings to work from.
    settings.add(keys::carGears(car), partsPerPurchase);
    const ClassUp step = classUp(settings, car, rarity);

    // Read after classUp, so that the class, the parts and the target in the receipt describe the
    // car as it now stands.
    const CarProgress progress = CarProgress::read(settings, car);
    const int target = progress.partsNeeded(rarity);
    // The news may be a view of a temporary string, which is fine because it is formatted into the
    // receipt before the call returns.
    const auto receipt = [&](std::string title, std::string_view news) {
        return Receipt{std::move(title), fmt::format("{}\n{}", fullName(cars, car), news), liveryName(car),
                       Receipt::Bar{progress.parts, target}};
    };
    if (step == ClassUp::Unlocked) return receipt("Car Unlocked!", "Car Unlocked!");
    if (step == ClassUp::Raised) {
        return receipt("Car Leveled Up!", fmt::format("Class Upgrade! -> Class {}", classAbbr(progress.carClass)));
    }
    const std::string parts = fmt::format("+{} Car Parts", partsPerPurchase);
    // A locked car is told its target too. If that were 10, the text would read "+3 Car Parts.
    // Unlocks at 10".
    return receipt("Shop Purchase", progress.unlocked ? parts : fmt::format("{}. Unlocks at {}", parts, target));
}

// The currency affects only the log line, as the price has already been paid. A paint without a
// name leaves its place in the text empty.
Receipt deliverPaint(const DriverNames& cars, const PaintId& paint, Currency paidIn) {
    awardAltPaint(cars, paint);
    const auto driver = AltPaints::getAltPaintDriver(paint.car, paint.alt);
    if (driver && paidIn == Currency::Gears) logLine("Driver Name set: {}", *driver);
    return {"Shop Purchase",
            fmt::format("{}\n{} Alt Paint Unlocked!", fullName(cars, paint.car),
                        AltPaints::getAltPaintName(paint.car, paint.alt).value_or("")),
            liveryName(paint.car, paint.alt)};
}

// Has to match the currencies in priceOf. The default covers the bundles sold for Gears that need
// no advice of their own.
std::string shortfallText(Bundle bundle) {
    switch (bundle) {
        case Bundle::GuaranteedAltVoucher: return "You need an Alt Paint Voucher to redeem this bundle.";
        case Bundle::Cash4Gears: return "You need more Money to purchase this bundle.";
        case Bundle::FullTank: return "You need more Gears to purchase fuel. Fuel will slowly refill every 5 minutes.";
        default: return "You need more Gears to purchase this bundle.";
    }
}

// Reports the voucher balance as it is at the call, so it has to run before the payment to show
// what the player had.
void logPaintBundle(const Settings& settings, Bundle bundle) {
    if (bundle != Bundle::GuaranteedAlt && bundle != Bundle::GuaranteedAltVoucher) return;
    logLine("Guaranteed Alt Bundle");
    if (bundle == Bundle::GuaranteedAltVoucher) {
        logLine("{}, needs {}", settings.get(keys::altPaintVouchers), priceOf(bundle).amount);
    }
}

// Expects the payment, or the daily flag, to be settled already. The cases that break store a
// prize and end in the empty result, while the others change a balance or the fuel and return
// their receipt directly.
std::optional<Receipt> deliverBundle(Settings& settings, GameData& gameData, Bundle bundle) {
    switch (bundle) {
        case Bundle::DailyJunkSpares: storePrizeType(settings, PrizeType::FreeDaily); break;
        case Bundle::MysteryGarage: storePrizeType(settings, PrizeType::MysteryGarage); break;
        case Bundle::GuaranteedAlt: storePrizeType(settings, PrizeType::GuaranteedAlt); break;
        case Bundle::GuaranteedAltVoucher: storePrizeType(settings, PrizeType::GuaranteedAltVoucher); break;
        case Bundle::Cash4Gears:
            settings.add(keys::gears, bundles::cash4GearsGears);
            return Receipt{
                "Cash 4 Gears",
                fmt::format("You agree a deal to purchase {} Gears from the broker.", bundles::cash4GearsGears),
                "Icons/gear"};
        case Bundle::SponsorshipDeal:
            settings.add(keys::prizeMoney, bundles::sponsorshipMoney);
            return Receipt{"Sponsorship Deal",
                           fmt::format("You strike a deal with a wealthy sponsor, who agrees to give you {} coins in "
                                       "exchange for Gears.",
                                       bundles::sponsorshipMoney),
                           "Icons/money"};
        case Bundle::FullTank:
            // The fuel is kept in the running game data and in the settings, and both are set so
            // that they agree.
            gameData.gameFuel = gameData.maxFuel;
            settings.set(keys::gameFuel, gameData.gameFuel);
            return Receipt{"Full Tank", "You fill the fuel tank and head back to the track!", "Icons/gascan"};
    }
    return std::nullopt;
}

}  // namespace

Price priceOf(const DriverNames& cars, const StorePick& pick) {
    // The rarity decides the currency and also enters into the amount, together with the series
    // and whether the pick is a paint.
    const int rarity = cars.getRarity(pick.paint.car);
    return {DriverNames::isSoldForMoney(rarity) ? Currency::Money : Currency::Gears,
            cars.getStorePrice(pick.paint.car.carset, pick.isAlt(), rarity)};
}

bool exists(const DriverNames& cars, const StorePick& pick) {
    if (pick.isAlt()) return AltPaints::find(pick.paint.car, pick.paint.alt) != nullptr;
    return cars.getName(pick.paint.car).has_value();
}

bool isOwned(const Settings& settings, const StorePick& pick) {
    // The key is read only for a paint, because a plain car has no alt to look up.
    return pick.isAlt() && settings.get(keys::altUnlocked(pick.paint.car, pick.paint.alt)) == 1;
}

std::optional<Receipt> makePurchase(const DriverNames& cars, const StorePick& pick) {
    // Checked before the payment, so a paint already owned costs nothing.
    if (isOwned(cars.settings(), pick)) return std::nullopt;
    const Price price = priceOf(cars, pick);
    // The price of a pick is in Money or Gears, never in Vouchers, so the refusal needs just two
    // words for it.
    if (!pay(cars.settings(), price)) {
        return refusal(fmt::format("You do not have enough {} to purchase this.",
                                   price.currency == Currency::Money ? "money" : "Gears"));
    }
    return pick.isAlt() ? deliverPaint(cars, pick.paint, price.currency) : deliverParts(cars, pick.paint.car);
}

// The daily bundle falls through to the default price of 0 Gears.
Price priceOf(Bundle bundle) {
    switch (bundle) {
        case Bundle::MysteryGarage: return {Currency::Gears, bundles::mysteryGaragePrice};
        case Bundle::GuaranteedAlt: return {Currency::Gears, bundles::guaranteedAltPrice};
        case Bundle::GuaranteedAltVoucher: return {Currency::Vouchers, bundles::guaranteedAltVoucherPrice};
        case Bundle::Cash4Gears: return {Currency::Money, bundles::cash4GearsPrice};
        case Bundle::SponsorshipDeal: return {Currency::Gears, bundles::sponsorshipPrice};
        case Bundle::FullTank: return {Currency::Gears, bundles::fullTankPrice};
        case Bundle::DailyJunkSpares: break;
    }
    return {};
}

bool isDailyCollected(const Settings& settings) {
    return settings.get(keys::dailyGarage) != 0;
}

std::optional<Receipt> makeBundlePurchase(Settings& settings, GameData& gameData, Bundle bundle) {
    // Comes before the payment so that the log shows the balance that the purchase was tried with.
    logPaintBundle(settings, bundle);
    // The daily bundle skips pay. Its flag is set before the prize is stored, and a second try
    // then gets the "Collected" receipt and no prize.
    if (bundle == Bundle::DailyJunkSpares) {
        if (isDailyCollected(settings)) {
            return Receipt{"Collected", "Check back tomorrow for more spares!", std::string(ui::logoPicture)};
        }
        settings.set(keys::dailyGarage, 1);
    } else if (!pay(settings, priceOf(bundle))) {
        return refusal(shortfallText(bundle));
    }
    return deliverBundle(settings, gameData, bundle);
}

}  // namespace corvane
