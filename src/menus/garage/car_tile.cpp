/*
 * Builds the garage's tile for a car, open or covered. Both kinds share tileFace, which looks up
 * the paint being worn, picks a design by its theme and stacks carset, picture and driver, with
 * the parts bar below for a built-in series. The open tile wraps that face in a button, while the
 * covered one is the darkened face alone. The badge and the stars are shared with the car's popup.
 */
#include "menus/garage/car_tile.h"

#include <fmt/format.h>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "menus/garage/carset_picker.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

constexpr BoxStyle availableBox{.fill = Color::rgb(0x333E53),
                                .fadeTo = look::surface,
                                .border = Color::rgb(0x55637F),
                                .borderWidth = 1,
                                .radius = look::radius};
constexpr BoxStyle coveredBox{
    .fill = Color::rgb(0x181E28), .border = look::raised, .borderWidth = 1, .radius = look::radius};

// How a themed paint changes its tile: `ground` fills the box, and `trim` colours both the border
// and the title's chip.
struct TileDesign {
    AltTheme theme;
    std::string_view title;
    Color ground;
    Color trim;
};

// A theme without a row here falls back to the plain tile.
constexpr TileDesign themedDesigns[] = {
    {AltTheme::Halloween, "Halloween", Color::rgb(0x43205E), Color::rgb(0xFF7A1A)},
    {AltTheme::Year2020, "2020", Color::rgb(0x0F4A52), Color::rgb(0x35E0D0)},
    {AltTheme::Final4, "Final 4", Color::rgb(0x54430E), Color::rgb(0xFFD84D)},
    {AltTheme::Patriot, "Patriot", Color::rgb(0x17337A), Color::rgb(0xE8404A)},
    {AltTheme::Throwback, "Throwback", Color::rgb(0x583A22), Color::rgb(0xEBCB9B)},
    {AltTheme::Anniversary, "Anniversary", Color::rgb(0x4B5361), Color::rgb(0xE3E8F0)},
    {AltTheme::Wrecked, "Wrecked", Color::rgb(0x561A1A), Color::rgb(0xB8B0A8)},
};

// Null for the plain tile.
const TileDesign* getAltPaintTileDesign(const CarLook& look) {
    // Empty when the paint has no theme. An empty optional equals none of the rows, so the loop
    // then ends in null.
    const std::optional<AltTheme> theme = AltPaints::getAltPaintTheme(look.car, look.alt);
    for (const TileDesign& design : themedDesigns) {
        // The table lives as long as the program, so callers may keep this pointer.
        if (design.theme == theme) return &design;
    }
    return nullptr;
}

// A themed car keeps its own colours when covered, only darker. Plain cars switch between two
// fixed boxes.
BoxStyle boxOf(const TileDesign* design, bool covered) {
    if (!design) return covered ? coveredBox : availableBox;
    return {.fill = design->ground.darker(covered ? 0.5F : 0),
            .fadeTo = look::surface,
            .border = design->trim.darker(covered ? 0.6F : 0),
            .borderWidth = 2,
            .radius = look::radius};
}

Node<Widget> partsBar(const CarProgress& progress, int rarity) {
    const int needed = progress.partsNeeded(rarity);
    const bool full = progress.isMaxClass();
    // With 5 parts of 20 needed the bar is a quarter full. At the top class the bar is simply
    // full, and `needed` is not used as a divisor.
    const float share = full ? 1 : static_cast<float>(progress.parts) / static_cast<float>(needed);
    return row({.gap = 8}, icon("parts", 18, look::mutedInk), progressBar(share).grow(),
               label(full ? "Max Class" : fmt::format("{}/{}", progress.parts, needed), look::figure.sized(18)))
        .height(22);
}

Node<Widget> carOnTile(const DriverNames& cars, const CarLook& dress, const TileDesign* design, bool covered) {
    constexpr Color unlit = Color::rgb(0x666C78);
    constexpr float lockSize = 44;
    // The tint darkens only the car's picture. The title chip and the lock are added after it and
    // keep their own colours.
    auto body = stack(carPicture(cars, dress).tint(covered ? unlit : colors::white));
    if (design) body->append(chip(design->title, design->trim).height(22).place(Align::End, Align::End));
    if (covered) {
        body->append(
            stack(icon("lock", 24))
                .size(lockSize, lockSize)
                .place(Align::Start, Align::Center)
                .margin({22, 0, 0, 0})
                .background({.fill = look::ground, .border = look::outline, .borderWidth = 2, .radius = lockSize / 2}));
    }
    return body;
}

Node<Widget> tileFace(const Services& services, const CarId& car, const CarProgress& progress, bool covered) {
    const DriverNames& cars = services.cars;
    const CarLook dress = carLook(cars, car);
    // The design follows the paint that the car wears now, so a new paint can change the whole
    // tile once it is rebuilt.
    const TileDesign* design = getAltPaintTileDesign(dress);
    const int rarity = cars.getRarity(car);
    const bool builtIn = DriverNames::isOfficialSeries(car.carset);
    // This fades only the text rows at the top and bottom. The picture and the box get their
    // covered look from carOnTile and boxOf.
    const float dimming = covered ? 0.55F : 1;

    auto top = row({.gap = 6}, label(carsetTitle(cars, car.carset), look::caption).grow(), rarityStars(rarity));
    // Class and parts are shown for the built-in series only. A mod's car has neither this chip
    // nor the bar below.
    if (builtIn) top->append(chip(classAbbr(progress.carClass), classColours(progress.carClass)));

    auto crew = row({.gap = 6},
                    column(label(dress.driver, look::subheading),
                           row({.gap = 10}, label(cars.getTeam(car).value_or(""), look::caption),
                               label(shortenedType(cars.getType(car)), look::caption)))
                        .grow(),
                    manufacturerBadge(services, car));

    auto face = column({.gap = 3, .padding = {12, 10}}, std::move(top).height(28).alpha(dimming),
                       carOnTile(cars, dress, design, covered).grow(), std::move(crew).alpha(dimming));
    if (builtIn) face->append(partsBar(progress, rarity));
    return std::move(face).background(boxOf(design, covered));
}

// The number comes from getRaceNumber and not from car.number, so code that looks for a tile by
// name has to ask the same way.
std::string tileName(const DriverNames& cars, const CarId& car) {
    return fmt::format("Car{}", cars.getRaceNumber(car));
}

}  // namespace

Node<Picture> manufacturerBadge(const Services& services, const CarId& car) {
    return picture(manufacturerPicture(services.cars, car, pictureLoader(services.engine))).size(44, 28);
}

Node<Picture> rarityStars(int rarity) {
    return picture(rarityIconName(rarity)).height(24);
}

Node<Widget> carTile(const Services& services, const CarId& car, const CarProgress& progress,
                     std::function<void()> carAction) {
    return button(tileFace(services, car, progress, false))
        .name(tileName(services.cars, car))
        .onClick(std::move(carAction));
}

Node<Widget> coveredCarTile(const Services& services, const CarId& car, const CarProgress& progress) {
    // No button is put round the face, and so there is nothing to tap.
    return tileFace(services, car, progress, true).name(tileName(services.cars, car));
}

}  // namespace corvane
