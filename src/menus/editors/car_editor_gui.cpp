/*
 * Shows one car from each listed carset on a turning turntable, with arrows to step through them.
 * The same slot number indexes the carset names and the loaded liveries, and the current slot
 * lives outside the scene, so the choice is still there on the next visit. Steps turn the table,
 * the drawing callback paints it, and the GUI pass draws the panel and handles the arrows.
 */
#include <fmt/core.h>

#include "catalogue/car_names.h"
#include "catalogue/carsets.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menus/editors/editors.h"
#include "menus/editors/stepping.h"
#include "menus/editors/tool_page.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

// One car of each, which covers every body.
constexpr std::array<std::string_view, 10> shownCarsets{"cup26", "cup25", "cts25", "irl24", "cup79",
                                                        "xfi25", "cup01", "arc25", "cup20", "irc00"};

constexpr int titleFont = 144;
constexpr int arrowFont = 128;
constexpr int fullTurn = 360;

// The result is dereferenced unchecked, so each name in shownCarsets must be one that findCarset
// knows, and the slot must lie in the array.
const Carset& carsetIn(int slot) {
    return *findCarset(shownCarsets[slot]);
}

// Picks the car with the highest rarity, the first of them on a tie. The carset must have at least
// one car, or this would dereference the end iterator.
const BuiltInCar& carIn(int slot) {
    return *std::ranges::max_element(carsetIn(slot).cars, {}, &BuiltInCar::rarity);
}

// `livery` may be null.
void paintTurntable(Canvas& canvas, const Rect& area, const Texture* livery, float degrees) {
    constexpr int rimMarks = 36;
    const float radius = std::min(area.width, area.height) / 2;
    const Vec2 centre = area.centre();
    canvas.circle(centre, radius, look::outline);
    canvas.circle(centre, radius * 0.99F, look::sunken);
    canvas.circle(centre, radius * 0.9F, look::raised);
    for (int mark = 0; mark < rimMarks; ++mark) {
        // The marks are 10 degrees apart: mark 9 sits at 9 * 360 / 36 = 90 degrees, plus the
        // table's own turn, so the rim moves with the car.
        const Vec2 spoke = Affine::rotation(degrees + static_cast<float>(mark * fullTurn) / rimMarks) * Vec2{radius, 0};
        // Each third mark is accented, which gives 12 of them, 30 degrees apart.
        canvas.line(centre + spoke * 0.925F, centre + spoke * 0.965F, 3, mark % 3 == 0 ? look::accent : look::outline);
    }
    // Without a livery the table is still drawn, only empty.
    if (!livery) return;

    const auto paintCar = [&](Vec2 at, Color tint) {
        // Restores the canvas when the call ends; otherwise the car would be drawn on top of the
        // shadow's translation and rotation.
        const Canvas::Saved saved(canvas);
        canvas.animate(Affine::translation(at) * Affine::rotation(degrees));
        // The corners lie sqrt(0.8² + 0.4²), about 0.89, of the radius from the centre, so the car
        // stays just inside the raised disc of 0.9 at any angle.
        canvas.image(*livery, Rect::around({0, 0}, Vec2{1.6F, 0.8F} * radius), {.tint = tint});
    };
    // The shadow is the same picture tinted black and moved a little. It has to be painted first
    // to lie under the car.
    paintCar(centre + Vec2{0.02F, 0.05F} * radius, colors::black.faded(0.45F));
    paintCar(centre, colors::white);
}

class CarEditorGUI : public Component {
public:
    explicit CarEditorGUI(int& currentCar) : currentCar_(currentCar) {}

    void onCreate() override {
        for (int slot = 0; slot < std::ssize(cars_); ++slot) {
            cars_[slot] =
                engine().resources().texture(liveryName({std::string(shownCarsets[slot]), carIn(slot).number}));
        }
        // The callback reads the slot and the angle whenever it draws, so the arrows only have to
        // change currentCar_.
        scene().ui().screen().append(ui::drawing([this](Canvas& canvas, const Rect& screen) {
            const Rect stage{screen.width * 0.32F, screen.height * 0.19F, screen.width * 0.64F, screen.height * 0.76F};
            paintTurntable(canvas, stage, cars_[currentCar_].get(),
                           static_cast<float>(degrees_) + scene().stepFraction());
        }));
    }

    // Wraps from 359 to 0. The drawing adds the fraction of a step to this, so the turn looks
    // smooth between whole degrees.
    void onStep() override { degrees_ = (degrees_ + 1) % fullTurn; }

    void onGui(Gui& gui) override {
        ToolPage page(engine(), gui);
        page.label({0, 0.5F, 20, 3}, "Car Editor", look::title.centered(), titleFont);
        page.backButton();

        page.box({0.5F, 4.2F, 5, 14.3F}, look::panel);
        // Set after the back button, which keeps the page's usual font.
        page.buttonFont = arrowFont;
        if (page.button({1, 5, 2, 2}, "<", "PreviousCar")) currentCar_ = nextFilledSlot(cars_, currentCar_, -1);
        if (page.button({3, 5, 2, 2}, ">", "NextCar")) currentCar_ = nextFilledSlot(cars_, currentCar_, 1);
        describeCar(page);
    }

private:
    void describeCar(ToolPage& page) const {
        const BuiltInCar& car = carIn(currentCar_);
        page.label({1, 7.3F, 4, 1}, fmt::format("{} / {}", currentCar_ + 1, cars_.size()), look::caption.centered(),
                   ToolPage::hintFont);
        page.label({1, 9, 4, 3}, fmt::format("#{}", car.number), look::figure.centered().colored(look::accent),
                   titleFont);
        page.label({1, 12, 4, 1.5F}, car.driver, look::heading.centered(), ToolPage::labelFont);
        page.label({1, 13.5F, 4, 1}, carsetIn(currentCar_).displayName, look::caption.centered(), ToolPage::hintFont);
        page.picture({2, 15.2F, 2, 2.4F}, manufacturerIconName(car.manufacturer));
    }

    std::array<TexturePtr, shownCarsets.size()> cars_;
    // Indexes cars_ and shownCarsets without a check, so its owner must keep it from 0 to 9.
    int& currentCar_;
    int degrees_ = 0;
};

}  // namespace

void addCarEditorScene(const Services& services, int& currentCar) {
    services.engine.addScene(scenes::carEditor, [&currentCar](Scene& scene) {
        ui::addBackdrop(scene);
        scene.create("Main").add<CarEditorGUI>(currentCar);
    });
}

}  // namespace corvane
