/*
 * Grants the stored bundle prize when its scene is created, then shows the car before slowly
 * turning rays, with the prize's message and a button to the store. The last prize is kept outside
 * the scene and held here by reference. A visit that grants nothing therefore shows the previous
 * prize again, and the empty state appears when there is none.
 */
#include <cmath>
#include <numbers>

#include "championship/prizes/bundle_prizes.h"
#include "championship/prizes/prize_screens.h"
#include "championship/screens/championship_kit.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/counters.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Rays of light that turn slowly about the middle of the area.
void paintRays(Canvas& canvas, const Rect& area, double seconds) {
    // Sixteen rays stand 22.5 degrees apart. At 0.12 radians per second a full turn takes about 52
    // seconds.
    constexpr int rays = 16;
    constexpr float radiansPerSecond = 0.12F;
    constexpr float pitch = 2 * std::numbers::pi_v<float> / rays;
    constexpr Color glow = look::accent.faded(0.42F);
    constexpr int triangle[] = {0, 1, 2};

    const Vec2 centre = area.position() + area.size() / 2.0F;
    // Tips lie half the area's width from the centre, so in a wide, low area they reach past its
    // top and bottom. The stage in showcase() is clipped for that reason.
    const auto tip = [&](float angle) {
        return Vertex{centre + Vec2{std::cos(angle), std::sin(angle)} * area.width * 0.5F, glow.faded(0)};
    };
    for (int ray = 0; ray < rays; ++ray) {
        // The angle comes from the time alone, so no state is kept between frames.
        const float angle = static_cast<float>(seconds) * radiansPerSecond + static_cast<float>(ray) * pitch;
        // A ray fills half its pitch, 11.25 degrees, and leaves an equal gap before the next. The
        // colour fades from the centre to the two tips.
        const Vertex corners[] = {{centre, glow}, tip(angle), tip(angle + pitch / 2)};
        canvas.mesh(nullptr, corners, triangle);
    }
}

Node<Widget> showcase(Scene& scene, const DriverNames& cars, const CarPrize& prize) {
    const auto entrance = UIAnimate::entrance(0);
    // The rays come first in the stack and so lie behind the car. The drawing keeps a reference to
    // the scene and reads its time at each paint.
    auto stage = stack(drawing([&scene](Canvas& canvas, const Rect& area) { paintRays(canvas, area, scene.time()); }),
                       carPicture(cars, carLook(cars, prize.paint.car, prize.paint.alt))
                           .name("PartsCar")
                           .size(460, 230)
                           .with<UIAnimate>(entrance))
                     .background(look::well)
                     .clipped();
    return column({.gap = look::gap}, std::move(stage).grow(),
                  label(prize.message(), look::heading.sized(38).centered().wrapped())
                      .name("PartsTitle")
                      .with<UIAnimate>(entrance));
}

class CollectRewardsUI : public Component {
public:
    CollectRewardsUI(const Services& services, std::optional<CarPrize>& lastPrize)
        : services_(services), lastPrize_(lastPrize) {}

    void onCreate() override {
        // Replaces the last prize only if one was granted. This comes before layOut(), so that the
        // counters and the showcase are built from the new state.
        if (auto prize = grantBundlePrize(services_.cars, engine().random())) lastPrize_ = std::move(prize);
        // Cleared on every visit, whether or not a prize was granted.
        services_.settings.erase(keys::seriesPrize, keys::raceType, keys::momentComplete);
        layOut();
    }

private:
    void layOut() {
        auto counters = row({.gap = 8}, moneyCounter(services_), gearsCounter(services_), vouchersCounter(services_));
        auto prize = lastPrize_ ? showcase(scene(), services_.cars, *lastPrize_)
                                : emptyState("gift", "There is no prize to collect.");
        showScreen(scene(), withTitleNamed("Title", header("Your Prize")).holding(counters),
                   panel(std::move(prize).grow(), navButton("NextButton", "Continue", scenes::store, Emphasis::Primary)
                                                      .width(320)
                                                      .hotkey(KeyCode::Enter)
                                                      .hotkey(KeyCode::Escape)));
    }

    const Services& services_;
    std::optional<CarPrize>& lastPrize_;
};

}  // namespace

// Both references are captured by the scene's builder, so the services and the prize must outlive
// the registration.
void addPrizeCollectionScene(const Services& services, std::optional<CarPrize>& lastPrize) {
    services.engine.addScene(scenes::prizeCollection, [&services, &lastPrize](Scene& scene) {
        scene.create("Main").add<CollectRewardsUI>(services, lastPrize);
    });
}

}  // namespace corvane
