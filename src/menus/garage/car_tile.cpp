#include "menus/garage/car_tile.h"

#include <fmt/format.h>

#include "catalogue/alt_paints.h"
#include "catalogue/car_class.h"
#include "catalogue/driver_names.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

struct TileDesign {
    AltTheme theme;
    std::string_view title;
    Color ground;
    Color trim;
};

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
    const std::optional<AltTheme> theme = AltPaints::getAltPaintTheme(look.car, look.alt);
    for (const TileDesign& design : themedDesigns) {
        if (design.theme == theme) return &design;
    }
    return nullptr;
}

BoxStyle boxOf(const TileDesign* design) {
    if (!design) return look::tile;
    return {.fill = design->ground,
            .fadeTo = look::surface,
            .border = design->trim,
            .borderWidth = 2,
            .radius = look::radius};
}

Node<Widget> partsBar(const CarProgress& progress, int rarity) {
    const int needed = progress.partsNeeded(rarity);
    const bool full = progress.isMaxClass();
    const float share = full ? 1 : static_cast<float>(progress.parts) / static_cast<float>(needed);
    return row({.gap = 8}, icon("parts", 18, look::mutedInk), progressBar(share).grow(),
               label(full ? "Max Class" : fmt::format("{}/{}", progress.parts, needed), look::figure.sized(18)))
        .height(22);
}

}  // namespace

Node<Picture> manufacturerBadge(const Services& services, const CarId& car) {
    return picture(manufacturerPicture(services.cars, car, pictureLoader(services.engine))).size(44, 28);
}

Node<Picture> rarityStars(int rarity) {
    return picture(rarityIconName(rarity)).height(24);
}

Node<Button> carTile(const Services& services, const CarId& car, const CarProgress& progress, bool covered) {
    const DriverNames& cars = services.cars;
    const CarLook dress = carLook(cars, car);
    const TileDesign* design = getAltPaintTileDesign(dress);
    const int rarity = cars.getRarity(car);
    const bool builtIn = DriverNames::isOfficialSeries(car.carset);

    auto top = row({.gap = 6});
    if (builtIn) top->append(label(DriverNames::getSeriesNiceName(car.carset), look::caption));
    top->append(spacer());
    top->append(rarityStars(rarity));
    if (builtIn) top->append(chip(classAbbr(progress.carClass), classColours(progress.carClass)));

    auto body = stack(carPicture(cars, dress).alpha(covered ? 0.6F : 1));
    if (design) body->append(chip(design->title, design->trim).height(22).place(Align::End, Align::End));
    if (covered) body->append(icon("lock", 38));

    auto face = column({.gap = 3, .padding = {12, 10}}, std::move(top).height(28), std::move(body).grow(),
                       row({.gap = 6},
                           column(label(dress.driver, look::subheading),
                                  row({.gap = 10}, label(cars.getTeam(car).value_or(""), look::caption),
                                      label(shortenedType(cars.getType(car)), look::caption)))
                               .grow(),
                           manufacturerBadge(services, car)));
    if (builtIn) face->append(partsBar(progress, rarity));

    return button(face).name(fmt::format("Car{}", cars.getRaceNumber(car))).background(boxOf(design)).enabled(!covered);
}

}  // namespace corvane
