/*
 * Builds the small pieces that several race screens share: the chosen car on its ground, a renamed
 * header title and a prize on show. The car pictures are held to one greatest width.
 */
#include "championship/screens/championship_kit.h"

#include "catalogue/driver_names.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/ui_animate.h"

namespace corvane::ui {
namespace {

// Liveries go soft when they are shown any larger.
constexpr float widestCar = 420;

}  // namespace

Node<Widget> chosenCarOnTrack(const DriverNames& cars, std::string name) {
    const Settings& settings = cars.settings();
    const auto car = cars.fromRaceNumber(settings.get(keys::carSeries), settings.get(keys::carChoice));
    // A chosen number that matches no car leaves the ground bare.
    if (!car) return asphalt();
    return asphalt().holding(
        carPicture(cars, carLook(cars, *car)).name(std::move(name)).margin(18).maxWidth(widestCar));
}

Node<Widget> withTitleNamed(std::string name, Node<Widget> header) {
    // The header must still hold a "ScreenTitle", as the result of find is used unchecked; a
    // second renaming would not find it.
    header->find("ScreenTitle")->name = std::move(name);
    return header;
}

Node<Widget> prizeCard(const DriverNames& cars, const PaintId& paint, std::string_view text, int animOffset) {
    // Car and text share one entrance, so they grow in together.
    const auto entrance = UIAnimate::entrance(animOffset);
    auto car = carPicture(cars, carLook(cars, paint.car, paint.alt)).name("PartsCar").margin(24).maxWidth(widestCar);
    return column(
        {.gap = look::gap}, asphalt().holding(std::move(car).with<UIAnimate>(entrance)).grow(),
        label(text, look::heading.sized(40).centered().wrapped()).name("PartsTitle").with<UIAnimate>(entrance));
}

}  // namespace corvane::ui
