#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "menus/garage/garage.h"
#include "save/keys/car.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

struct Layer {
    std::string_view name;
    Color color;
};

// Hues from left to right after one column of greys; light at the top, dark at the foot.
class Swatch : public Button {
public:
    explicit Swatch(std::function<void(Color)> onPick) : onPick_(std::move(onPick)) {}

    void pointerDown(Vec2 point) override {
        const Vec2 cell = point / cellSize();
        onPick_(colorAt(std::clamp(static_cast<int>(cell.x), 0, hues),
                        std::clamp(static_cast<int>(cell.y), 0, shades - 1)));
    }

private:
    static constexpr int hues = 12;
    static constexpr int shades = 9;

    static Color colorAt(int column, int row) {
        const float depth = static_cast<float>(row) / (shades - 1);
        if (column == 0) return colors::white.darker(depth);
        const float sixths = static_cast<float>(column - 1) * 6 / hues;
        const Color pure = Color::unit(std::abs(sixths - 3) - 1, 2 - std::abs(sixths - 2), 2 - std::abs(sixths - 4));
        const float shift = (depth - 0.5F) * 1.5F;
        return shift < 0 ? pure.lighter(-shift) : pure.darker(shift);
    }

    Vec2 cellSize() const { return rect().size() / Vec2{hues + 1, shades}; }

    void drawContent(Canvas& canvas) override {
        const Vec2 size = cellSize();
        for (int row = 0; row < shades; ++row) {
            for (int column = 0; column <= hues; ++column) {
                const Vec2 corner = size * Vec2{column, row};
                canvas.fill({corner.x + 1, corner.y + 1, size.x - 2, size.y - 2}, colorAt(column, row), 4);
            }
        }
    }

    std::function<void(Color)> onPick_;
};

class ColorPicker : public Component {
public:
    explicit ColorPicker(Settings& settings) : settings_(settings) {}

    void onStart() override {
        auto preview = panel(drawing([this](Canvas& canvas, const Rect& room) { drawCar(canvas, room); }).grow(),
                             row({.gap = look::gap}, label("Layer", look::caption),
                                 label(layers_[0].name, look::heading).name("LayerName").bind(layerName_).grow(),
                                 textButton("Next Layer", Emphasis::Plain, "next").name("changeLayer").onClick([this] {
                                     changeLayer();
                                 })));
        auto palette =
            panel(sectionTitle("Colours"),
                  make<Swatch>([this](Color color) { layers_[layerCounter_].color = color; }).name("Swatch").grow(),
                  textButton("Save", Emphasis::Primary, "check").name("savePaint").onClick([this] { savePaint(); }));
        alerts_ = &showScreen(scene(), header("Paint Booth", backTo(scenes::garage)),
                              row({.gap = look::gap}, std::move(preview).grow(), std::move(palette).width(670)));
    }

private:
    void changeLayer() {
        layerCounter_ = (layerCounter_ + 1) % layers_.size();
        layerName_->setText(layers_[layerCounter_].name);
    }

    void savePaint() {
        for (const auto& [name, color] : layers_) {
            const std::string text = fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r / 255.0,
                                                 color.g / 255.0, color.b / 255.0, color.a / 255.0);
            settings_.set(keys::paintBooth(name), text);
            logLine("Saved PaintBooth{}: {}", name, text);
        }
        alerts_->showPopup("Paint Saved", "Your colours have been saved.", logoPicture);
    }

    // From above, nose to the left, in hundredths of the car's length.
    void drawCar(Canvas& canvas, const Rect& room) const {
        const float unit = std::min(room.width, 2 * room.height) / 100;
        const Vec2 centre = room.centre();
        const auto part = [&](Vec2 offset, Vec2 size, Color color, float radius) {
            canvas.fill(Rect::around(centre + offset * unit, size * unit), color, radius * unit);
        };
        const auto& [base, stripes, roof] = layers_;
        for (const float axle : {-29.0F, 28.0F}) part({axle, 0}, {16, 47}, colors::black, 2);
        part({0, 0}, {98, 44}, base.color, 11);
        for (const float side : {-5.0F, 5.0F}) part({0, side}, {98, 6}, stripes.color, 0);
        part({6, 0}, {50, 33}, Color::rgb(0x16202E), 9);
        part({7, 0}, {25, 28}, roof.color, 4);
        part({47, 0}, {4, 42}, look::ground, 1);
    }

    Settings& settings_;
    std::array<Layer, 3> layers_{{{"Base", Color::rgb(0x1F5FD6)}, {"Stripes", colors::white}, {"Roof", look::accent}}};
    std::size_t layerCounter_ = 0;
    Label* layerName_ = nullptr;
    AlertManager* alerts_ = nullptr;
};

}  // namespace

void addPaintBoothScene(const Services& services) {
    services.engine.addScene(scenes::paintBooth,
                             [&services](Scene& scene) { scene.create("Main").add<ColorPicker>(services.settings); });
}

}  // namespace corvane
