/*
 * Builds the store's tiles: one for a car or paint on offer, and a row of cards for the bundles. A
 * click only runs the caller's callback, while prices and ownership come from the functions that
 * the purchase itself uses, so what is shown matches what is charged. Ownership and the daily flag
 * are read while the tiles are built, so a later change shows only once they are built again.
 */
#include "menus/store/store_tiles.h"

#include <fmt/core.h>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "menus/garage/car_tile.h"
#include "rules/bundles.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

// Shared by the buttons and the owned mark, so a tile keeps its layout when its paint is bought.
constexpr float buttonHeight = 48;
// Marks paints in two places: the buy button of a paint and the glow of the Guaranteed Alt card.
constexpr Color paintColor = Color::rgb(0x8A5CF0);
constexpr BoxStyle buyBox{.fill = Color::rgb(0x3B475F), .fadeTo = Color::rgb(0x2E384B), .radius = 6};
constexpr BoxStyle buyPaintBox{.fill = paintColor, .fadeTo = paintColor.darker(0.25F), .radius = 6};
constexpr BoxStyle freeBox{.fill = look::primaryButton.fill, .fadeTo = look::primaryButton.fadeTo, .radius = 6};

// Gears take the final return, as in balanceKey.
std::string_view iconOf(Currency currency) {
    switch (currency) {
        case Currency::Money: return "Icons/money";
        case Currency::Vouchers: return "Icons/voucher";
        case Currency::Gears: break;
    }
    return "Icons/gear";
}

// Sets the plain buy background, which callers replace for paints and for the free bundle. The ink
// can be changed along with it to stay readable on a brighter fill.
Node<Button> buyButton(std::string name, std::string_view caption, Color ink = look::ink) {
    return make<Button>(Flow::Row, Arrangement{.gap = 6, .padding = {4, 0}, .justify = Align::Center})
        .holding(label(caption, look::figure.sized(22).colored(ink)))
        .name(std::move(name))
        .height(buttonHeight)
        .background(buyBox);
}

// The currency icon is added after the label, so it stands behind the number.
Node<Button> priceButton(std::string name, int amount, std::string_view currencyIcon) {
    return buyButton(std::move(name), std::to_string(amount)).holding(picture(currencyIcon).size(26, 26));
}

Node<Widget> ownedMark() {
    return row({.gap = 8, .justify = Align::Center}, icon("tick", 24),
               label("Owned", look::subheading.colored(look::good)))
        .height(buttonHeight);
}

struct BundleLook {
    std::string_view title;
    std::string_view icon;
    // Mixed into the card's fill to tell the bundles apart.
    Color glow;
};

// Takes one or more buttons and lets each grow, so that two share the row evenly. They are moved
// into the card, so pass nodes that are not needed afterwards. The text has a fixed height, which
// keeps the buttons of neighbouring cards level whether it wraps or not.
Node<Widget> bundleCard(const BundleLook& bundle, std::string_view text, AnyNode auto&&... buttons) {
    // A copy, so that only this card's fill is tinted and the rest of the tile style is kept.
    BoxStyle card = look::tile;
    card.fill = look::surface.mixed(bundle.glow, 0.42F);
    return column({.gap = 4, .padding = 12}, icon(bundle.icon, 68).margin({0, 4}),
                  label(bundle.title, look::subheading.centered()),
                  label(text, look::caption.sized(15).colored(look::ink.faded(0.8F)).centered().top().wrapped())
                      .height(42),
                  row({.gap = 6}, std::move(buttons).grow()...))
        .background(card)
        .grow();
}

}  // namespace

Node<Widget> pickTile(const DriverNames& cars, const StorePick& pick, std::function<void()> onBuy) {
    // These names refer into the pick, so nothing that outlives this call may hold on to them.
    const auto& [car, alt] = pick.paint;
    const int rarity = cars.getRarity(car);
    // A pick that this game doesn't have still gets its tile, but with inactive stars and a
    // disabled button.
    const bool known = exists(cars, pick);
    const std::string name =
        pick.isAlt() ? std::string(AltPaints::getAltPaintName(car, alt).value_or("")) : cars.getName(car).value_or("");
    const std::string kind = pick.isAlt() ? "Paint Scheme" : fmt::format("+{} Parts", partsPerPurchase);

    auto tile = column({.gap = 2, .padding = 12},
                       row(label(DriverNames::getSeriesNiceName(car.carset), look::caption).grow(),
                           rarityStars(rarity).size(76, 19).active(known)),
                       picture(liveryName(car, alt)).grow(), label(name, look::subheading.centered()),
                       label(kind, look::caption.centered()).margin({0, 0, 0, 4}))
                    .background(look::tile);
    // An owned paint gets the mark in place of the button, and its callback is dropped. A car's
    // parts never take this path.
    if (isOwned(cars.settings(), pick)) return std::move(tile).holding(ownedMark());
    // The button is named after the entry, so "cup2640" gives "Buycup2640". Its icon is chosen by
    // rarity, as the currency in priceOf is, and the two have to agree.
    return std::move(tile).holding(
        priceButton("Buy" + pick.entry, priceOf(cars, pick).amount, DriverNames::getStoreBtnIcon(rarity))
            .background(pick.isAlt() ? buyPaintBox : buyBox)
            .enabled(known)
            .onClick(std::move(onBuy)));
}

Node<Widget> bundleCards(const Settings& settings, const std::function<void(Bundle)>& onBuy) {
    // Each handler takes its own copy of onBuy, because the buttons outlive this call and the
    // reference passed to it.
    const auto buying = [&](Bundle bundle) { return [onBuy, bundle] { onBuy(bundle); }; };
    // Asks priceOf for the amount and currency, so a changed bundle price reaches the button
    // without an edit here.
    const auto sell = [&](std::string name, Bundle bundle) {
        const Price price = priceOf(bundle);
        return priceButton(std::move(name), price.amount, iconOf(price.currency)).onClick(buying(bundle));
    };
    // Changes the text and colours of the daily card only. Its button can still be pressed, and
    // the purchase then answers that the spares are collected.
    const bool collected = isDailyCollected(settings);

    // Guaranteed Alt is the one card with two buttons, as it can be paid for in Gears or in
    // Vouchers, and each is a bundle of its own.
    return row({.gap = 12},
               bundleCard({"Daily Junk Spares", "gift", look::accent},
                          collected ? "Collected. More arrive tomorrow" : "3 to 12 parts for a random car, once a day",
                          buyButton("DailyJunkSpares", "Free", collected ? look::ink : look::inkOnAccent)
                              .background(collected ? buyBox : freeBox)
                              .onClick(buying(Bundle::DailyJunkSpares))),
               bundleCard({"Mystery Garage", "parts", Color::rgb(0x2F7BE0)}, "10 to 25 parts for a random car",
                          sell("MysteryGarage", Bundle::MysteryGarage)),
               bundleCard({"Guaranteed Alt", "paint", paintColor}, "A paint scheme that you don't own yet",
                          sell("GuaranteedAlt", Bundle::GuaranteedAlt),
                          sell("GuaranteedAltVoucher", Bundle::GuaranteedAltVoucher)),
               bundleCard({"Cash 4 Gears", "gear", Color::rgb(0xD9772B)},
                          fmt::format("{} Gears from the broker", bundles::cash4GearsGears),
                          sell("Cash4Gears", Bundle::Cash4Gears)),
               bundleCard({"Sponsorship Deal", "money", Color::rgb(0x22A568)},
                          fmt::format("{} coins from a wealthy sponsor", bundles::sponsorshipMoney),
                          sell("SponsorshipDeal", Bundle::SponsorshipDeal)),
               bundleCard({"Full Tank", "gascan", Color::rgb(0xC93A42)}, "Fill up without the wait",
                          sell("FullTank", Bundle::FullTank)));
}

}  // namespace corvane
