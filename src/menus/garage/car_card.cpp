/*
 * Builds the popup about one car and swaps it, inside holder_, for the transfer panel or the paint
 * panel. showGaragePopup has to come first, since it sets the car_ that the other methods read.
 * Each view replaces the one before, and closing a panel builds the popup again. After a paint or
 * a transfer, resetUI tells the owner through onChange_ and then rebuilds the popup; resetting all
 * transfers leaves it closed instead.
 */
#include "menus/garage/car_card.h"

#include <fmt/format.h>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "menus/garage/car_tile.h"
#include "menus/garage/transfer_panel.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

// The popup and its panels share this width, so the dialog keeps its size as one replaces the
// other.
constexpr float cardWidth = 1100;

// `performance` is the percentage that facts() works out. Dominator and Blocker share a sentence,
// and a car with no type, or one not listed here, gets an empty text.
std::string carTypeDesc(std::optional<DriverType> type, int performance) {
    using enum DriverType;
    if (type == Intimidator) return fmt::format("Can knock other cars out of line {}% easier", performance);
    if (type == Strategist) return fmt::format("Can change lanes {}% faster", performance);
    if (type == Closer) return fmt::format("Can draft from {}% further away", performance);
    if (type == Legend) return fmt::format("Gets a {}% boost to all other types", performance);
    if (type == Rookie) return fmt::format("Get blocked {}% less often", performance);
    if (type == Dominator || type == Blocker)
        return fmt::format("Slows down {}% slower when not drafting", performance);
    return {};
}

Node<Widget> fact(std::string_view iconName, const std::string& text) {
    return row({.gap = 14, .padding = {14, 0}}, icon(iconName, 26, look::accent), label(text, look::body).grow())
        .height(48)
        .background(look::well);
}

}  // namespace

void CarCard::showGaragePopup(const CarId& car) {
    // resetUI and the panels' close action pass car_ itself, so this may assign it to itself.
    car_ = car;
    const CarLook dress = carLook(services_.cars, car_);
    // The holder shows one dialog at a time: whatever was there, popup or panel, goes before the
    // new one is added.
    holder_.destroyChildren();
    holder_.append(dialog(fmt::format("#{} {}", dress.number, dress.driver), cardWidth,
                          column({.gap = look::gap},
                                 row({.gap = 24}, portrait().name("GaragePopupTile").width(400),
                                     facts().name("GaragePopupFrame").grow()),
                                 divider(), actions()),
                          "hideGaragePopup", [this] { holder_.destroyChildren(); })
                       .name("GaragePopup"));
}

Node<Widget> CarCard::portrait() const {
    const DriverNames& cars = services_.cars;
    const int carClass = CarProgress::read(services_.settings, car_).carClass;
    const CarLook dress = carLook(cars, car_);
    return column({.gap = 8, .padding = 14},
                  row(rarityStars(cars.getRarity(car_)), spacer(),
                      chip(fmt::format("Class {}", classAbbr(carClass)), classColours(carClass))),
                  asphalt().holding(carPicture(cars, dress).margin(18)).grow(),
                  row({.gap = 14}, label(dress.driver, look::subheading).grow(),
                      label(cars.getTeam(car_).value_or(""), look::caption),
                      label(shortenedType(cars.getType(car_)), look::caption), manufacturerBadge(services_, car_)))
        .background(look::tile);
}

Node<Widget> CarCard::facts() const {
    const DriverNames& cars = services_.cars;
    const std::string team = cars.getTeam(car_).value_or("");
    const int rarity = cars.getRarity(car_);
    const int carClass = CarProgress::read(services_.settings, car_).carClass;
    const int fromRarity = 10 * rarity;
    const int fromClass = 2 * carClass;
    // A car of rarity 3 in class 4 gets 25 + 30 + 8 = 63. The two parts are kept apart because the
    // first fact below spells out the sum.
    const int performance = 25 + fromRarity + fromClass;

    auto teamList = row({.gap = 10}).name("TeamList");
    for (const CarId& other : cars.getCars(car_.carset)) {
        // Teammates come from the car's own carset. An other car without a team is skipped even
        // when this one has none either, since an empty optional does not equal the empty string
        // in `team`.
        if (other == car_ || cars.getTeam(other) != team) continue;
        // Teammates are drawn in their stock paint, whatever they wear in the garage.
        teamList->append(carPicture(cars, carLook(cars, other, stockPaint)).size(112, 56));
    }
    if (teamList->widgets().empty()) teamList->append(label("A one-car team", look::caption));

    return column(
        {.gap = 8},
        fact("gauge", fmt::format("{}% - Base (25%) + {}* Rarity (+{}%) + Class {} (+{}%)", performance, rarity,
                                  fromRarity, classAbbr(carClass), fromClass)),
        fact("helmet", cars.getTypeName(car_).value_or("") + " - " + carTypeDesc(cars.getType(car_), performance)),
        fact("wrench", cars.getManufacturer(car_).value_or("") + " cars will push you for longer"),
        fact("flag", team + " teammates will block you less often"), sectionTitle("Teammates"),
        scrollSideways(std::move(teamList)).height(60));
}

Node<Button> CarCard::transferButton(TransferKind kind) {
    // The same word captions the button and goes into its name, so a change to transferWord also
    // renames the control.
    const std::string_view word = transferWord(kind);
    return button(row({.gap = 12, .padding = {16, 0}},
                      column({.justify = Align::Center}, label(word, look::caption).height(20),
                             currentOptionLabel(services_.cars, car_, kind).height(34))
                          .grow(),
                      icon("transfer", 28)))
        .name(fmt::format("showGarageTransfer{}Panel", word))
        .height(72)
        .grow()
        .background(look::squareButton)
        .onClick([this, kind] { showTransferPanel(kind); });
}

Node<Widget> CarCard::actions() {
    using enum TransferKind;
    auto reset = textButton("Reset All Transfers", Emphasis::Danger, "restart").name("resetAllTransfers");
    auto paint = textButton("Paint", Emphasis::Primary, "paint").name("showGarageChangePaintPanel");
    return column({.gap = look::gap},
                  row({.gap = 10}, transferButton(Driver), transferButton(Manufacturer), transferButton(Team),
                      transferButton(Number)),
                  row({.gap = look::gap}, std::move(reset).onClick([this] { resetAllTransfers(); }),
                      label(usedTransfersText(services_.settings), look::strong).grow(),
                      std::move(paint).onClick([this] { showPaintPanel(); })));
}

// Closing a panel does not uncover the popup, which was destroyed to make room. It is built again
// from car_.
void CarCard::showPanel(std::string_view title, Node<Widget> body) {
    holder_.destroyChildren();
    holder_.append(
        dialog(title, cardWidth, std::move(body), "hideGarageTransferPanels", [this] { showGaragePopup(car_); }));
}

void CarCard::showTransferPanel(TransferKind kind) {
    // The panel calls resetUI through the callback it is given, which leads back to the popup with
    // fresh data.
    showPanel(fmt::format("Transfer: {}", transferWord(kind)),
              transferPanel(services_.cars, car_, kind, alerts_, [this] { resetUI(); }));
}

void CarCard::showPaintPanel() {
    auto paints = grid({.gap = 12, .cell = {300, 290}}, paintTile(stockPaint));
    for (const int alt : altPaintsOf(services_.cars, car_)) paints->append(paintTile(alt));
    // The stock tile is in the grid from the start, so a count of 1 means that no alternative
    // paint was added.
    if (paints->widgets().size() == 1) paints->append(emptyState("paint", "This car has no other paints."));
    showPanel("Paint Schemes", scroll(std::move(paints)));
}

Node<Widget> CarCard::paintTile(int alt) {
    const DriverNames& cars = services_.cars;
    const bool builtIn = DriverNames::isOfficialSeries(car_.carset);
    // Locks apply to the built-in series alone. Stock paint is free there too, and an alternative
    // is open only when its setting is exactly 1. A mod's paints are all open.
    const bool locked = builtIn && alt != stockPaint && services_.settings.get(keys::altUnlocked(car_, alt)) != 1;
    const bool worn = carLook(cars, car_).alt == alt;

    std::string name = "Stock";
    if (alt != stockPaint) {
        // Built-in paints have names in the catalogue, and one that is missing there leaves the
        // title blank. Mod paints are called by their number, such as "Alt Paint 2".
        name = builtIn ? std::string(AltPaints::getAltPaintName(car_, alt).value_or(""))
                       : fmt::format("Alt Paint {}", alt);
    }

    auto foot = stack().height(look::touchSize);
    // A locked paint and the one being worn get a chip in place of the button, so neither can be
    // chosen. If both hold, "Locked" is shown.
    if (locked || worn) {
        foot->append(chip(locked ? "Locked" : "Active", locked ? look::outline : look::good)
                         .place(Align::Center, Align::Center));
    } else {
        foot->append(textButton("Choose").name("setAltPaint").onClick([this, alt] {
            // The choice is stored first, because resetUI redraws the garage and the popup from
            // what is stored. `alt` is captured by value, as the handler runs long after paintTile
            // has returned.
            equipPaint(services_.settings, car_, alt);
            resetUI();
        }));
    }
    return column(
               {.gap = 10, .padding = 14}, label(name, look::subheading.centered()),
               asphalt().holding(carPicture(cars, carLook(cars, car_, alt)).margin(18)).alpha(locked ? 0.4F : 1).grow(),
               foot)
        .name(fmt::format("Paint{}", alt))
        .background(worn ? look::markedRow : look::tile);
}

void CarCard::resetAllTransfers() {
    services_.cars.resetAllTransfers();
    // The transfers left go back to the full number of tokens, now that none is in use.
    services_.settings.set(keys::transfersLeft, services_.settings.get(keys::transferTokens));
    // The popup is closed here and not rebuilt, unlike in resetUI.
    holder_.destroyChildren();
    onChange_();
}

void CarCard::resetUI() {
    // The owner refreshes its own view first, then the popup is built again. After a new paint
    // this takes the player from the paint panel back to the car.
    onChange_();
    showGaragePopup(car_);
}

}  // namespace corvane
