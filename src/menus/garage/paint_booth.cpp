/*
 * Lets the player colour the three layers of a car and stores the colours as text. A press on the
 * swatch goes through its callback to paintActiveLayer(), which recolours the active layer; a
 * layer card or Next Layer changes which layer that is. Both paths end in showLayers(), which
 * copies the state in layers_ and layerCounter_ to the widgets. The settings stay untouched until
 * savePaint() runs.
 */
#include <fmt/format.h>

#include <array>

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

constexpr float paletteWidth = 530;

// The name is also the card's text, the end of the picture's path and part of the save key, so
// changing it changes where the colour is stored. The pointers are null until onStart() has laid
// out the screen.
struct Layer {
    std::string_view name;
    Color color;
    Picture* coat = nullptr;  // on the car
    Widget* card = nullptr;
    Widget* sample = nullptr;  // of the colour, on the card
};

// Hues from left to right after one column of greys; light at the top, dark at the foot.
class Swatch : public Button {
public:
    explicit Swatch(std::function<void(Color)> onPick) : onPick_(std::move(onPick)) {}

    void pointerDown(Vec2 point) override {
        // The casts below drop the fraction: with cells of 50 by 40, the point (120, 90) gives 2.4
        // and 2.25, so column 2 and row 2. A point on the far edge would give column 10 or row 9,
        // past the last cell, hence the clamps.
        const Vec2 cell = point / cellSize();
        onPick_(colorAt(std::clamp(static_cast<int>(cell.x), 0, hues),
                        std::clamp(static_cast<int>(cell.y), 0, shades - 1)));
    }

private:
    static constexpr Color pureHues[] = {Color::rgb(0xFF0000), Color::rgb(0xFF7412), Color::rgb(0xFFDD1C),
                                         Color::rgb(0x9BE020), Color::rgb(0x16A345), Color::rgb(0x19C8F0),
                                         Color::rgb(0x1560DC), Color::rgb(0x7A3CE0), Color::rgb(0xE01A8C)};
    static constexpr int hues = std::size(pureHues);
    static constexpr int shades = 9;

    static Color colorAt(int column, int row) {
        const float depth = static_cast<float>(row) / (shades - 1);
        if (column == 0) return colors::white.darker(depth);
        const Color pure = pureHues[column - 1];
        // Depth goes from 0 in the top row to 1 in row 8, so the shift is -0.75 in row 0, 0 in row
        // 4, where the hue itself shows, and 0.75 in row 8.
        const float shift = (depth - 0.5F) * 1.5F;
        return shift < 0 ? pure.lighter(-shift) : pure.darker(shift);
    }

    // Drawing and picking both divide the widget this way, so a press finds the colour that is
    // drawn under it. The extra column is for the greys.
    Vec2 cellSize() const { return rect().size() / Vec2{hues + 1, shades}; }

    void drawContent(Canvas& canvas) override {
        const Vec2 size = cellSize();
        for (int row = 0; row < shades; ++row) {
            for (int column = 0; column <= hues; ++column) {
                const Vec2 corner = size * Vec2{column, row};
                // One unit is left free on each side of the cell; a press in that gap still picks
                // the cell.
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
        auto swatch = make<Swatch>([this](Color color) { paintActiveLayer(color); }).name("Swatch");
        auto save = textButton("Save", Emphasis::Primary, "check").name("savePaint").onClick([this] { savePaint(); });
        alerts_ = &showScreen(scene(), header("Paint Booth", backTo(scenes::mainMenu)),
                              row({.gap = look::gap}, panel(previewCar().grow(), layerCards(), layerChanger()).grow(),
                                  panel(sectionTitle("Colours"), std::move(swatch).grow(), save).width(paletteWidth)));
        // This comes after showScreen() because it writes through the pointers that the helper
        // methods bind while the screen is built.
        showLayers();
    }

private:
    Node<Widget> previewCar() {
        auto car = stack().margin(20);
        // The order of layers_ is the order of the pictures in the stack. The finish follows them
        // unbound, so no layer's colour tints it.
        for (Layer& layer : layers_) car->append(picture(fmt::format("PaintBooth/{}", layer.name)).bind(layer.coat));
        car->append(picture("PaintBooth/Finish"));
        return asphalt().holding(car);
    }

    Node<Widget> layerCards() {
        auto cards = row({.gap = 10}).height(64);
        for (std::size_t index = 0; index < layers_.size(); ++index) {
            Layer& layer = layers_[index];
            auto face = row({.gap = 12, .padding = {14, 0}}, stack().size(34, 34).bind(layer.sample),
                            label(layer.name, look::subheading));
            cards->append(button(face).grow().bind(layer.card).onClick([this, index] { selectLayer(index); }));
        }
        return cards;
    }

    Node<Widget> layerChanger() {
        return row(
            {.gap = 12}, label("Painting", look::heading.colored(look::mutedInk)),
            label("", look::heading).name("LayerName").bind(layerName_).grow(),
            textButton("Next Layer", Emphasis::Plain, "next").name("changeLayer").onClick([this] { changeLayer(); }));
    }

    void showLayers() {
        const Layer& active = layers_[layerCounter_];
        layerName_->setText(active.name);
        for (const Layer& layer : layers_) {
            layer.coat->tint = layer.color;
            layer.sample->background = {.fill = layer.color, .border = look::ink, .borderWidth = 2, .radius = 17};
            layer.card->background = &layer == &active ? look::markedRow : look::well;
        }
    }

    void paintActiveLayer(Color color) {
        layers_[layerCounter_].color = color;
        showLayers();
    }

    // The remainder wraps from the last layer, 2, to 0.
    void changeLayer() { selectLayer((layerCounter_ + 1) % layers_.size()); }

    void selectLayer(std::size_t index) {
        layerCounter_ = index;
        showLayers();
    }

    void savePaint() {
        for (const Layer& layer : layers_) {
            // Channels are stored as fractions of 255 with three decimals: the red of Base is 0x1F
            // at the start, or 31, and 31 / 255 is written as 0.122.
            const Color color = layer.color;
            const std::string text = fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r / 255.0,
                                                 color.g / 255.0, color.b / 255.0, color.a / 255.0);
            settings_.set(keys::paintBooth(layer.name), text);
            logLine("Saved PaintBooth{}: {}", layer.name, text);
        }
        alerts_->showPopup("Paint Saved", "Your colours have been saved.", logoPicture);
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
