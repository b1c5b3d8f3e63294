#include "championship/screens/championship_kit.h"

#include "catalogue/driver_names.h"
#include "engine/gfx/canvas.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/ui_animate.h"

namespace corvane::ui {
namespace {

// Liveries go soft when they are shown any larger.
constexpr float widestCar = 420;

void paintAsphalt(Canvas& canvas, const Rect& area) {
    canvas.box(area, {.fill = Color::rgb(0x3A4354), .fadeTo = Color::rgb(0x232A37), .radius = 8});

    constexpr float dashPitch = 56;
    constexpr float edge = 9;
    const int dashes = std::max(static_cast<int>(area.width / dashPitch), 1);
    const float pitch = (area.width - 2 * edge) / static_cast<float>(dashes);
    for (int dash = 0; dash < dashes; ++dash) {
        const float x = area.x + edge + pitch * (static_cast<float>(dash) + 0.22F);
        canvas.box({x, area.y + edge, pitch * 0.56F, 3}, {.fill = colors::white.faded(0.2F)});
    }
    canvas.box({area.x + edge, area.bottom() - edge - 3, area.width - 2 * edge, 3}, {.fill = look::accent.faded(0.6F)});
}

}  // namespace

Node<Widget> asphalt() {
    return stack(drawing(paintAsphalt));
}

Node<Widget> chosenCarOnTrack(const DriverNames& cars, std::string name) {
    const Settings& settings = cars.settings();
    const auto car = cars.fromRaceNumber(settings.get(keys::carSeries), settings.get(keys::carChoice));
    if (!car) return asphalt();
    return asphalt().holding(
        carPicture(cars, carLook(cars, *car)).name(std::move(name)).margin(18).maxWidth(widestCar));
}

Node<Widget> withTitleNamed(std::string name, Node<Widget> header) {
    header->find("ScreenTitle")->name = std::move(name);
    return header;
}

Node<Widget> prizeCard(const DriverNames& cars, const PaintId& paint, std::string_view text, int animOffset) {
    const auto entrance = UIAnimate::entrance(animOffset);
    auto car = carPicture(cars, carLook(cars, paint.car, paint.alt)).name("PartsCar").margin(24).maxWidth(widestCar);
    return column(
        {.gap = look::gap}, asphalt().holding(std::move(car).with<UIAnimate>(entrance)).grow(),
        label(text, look::heading.sized(40).centered().wrapped()).name("PartsTitle").with<UIAnimate>(entrance));
}

}  // namespace corvane::ui
