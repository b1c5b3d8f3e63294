/*
 * Draws the classic prize page directly at each GUI pass, placing everything on a grid of blocks.
 * The prize is granted once, in onCreate, and kept in prize_, from which onGui picks the layout
 * for parts, for a paint or for nothing. Pressing Continue calls leave(), which loads the scene
 * that the prize names.
 */
#include "championship/prizes/classic_prizes.h"
#include "championship/prizes/prize_screens.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/common_gui.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

// The page is a paper ticket, printed in black.
constexpr BoxStyle ticket{.fill = Color::rgb(0xFBF5E4),
                          .fadeTo = Color::rgb(0xEADDBB),
                          .border = look::accent,
                          .borderWidth = 4,
                          .radius = 14};
constexpr TextStyle print = look::heading.colored(colors::black).centered();
// Both sizes pass through the grid's fontSize() before use, so they are not the final sizes on the
// screen.
constexpr int largeFont = 64;
constexpr int smallFont = 48;

// Twice as long as wide, whatever the shape of the blocks.
Rect liveryRect(const CommonGUI& grid, float x, float y, float width) {
    // The height goes in as 0 and is then taken from the resulting width: 300 wide becomes 150
    // high.
    Rect rect = grid.blocks(x, y, width, 0);
    rect.height = rect.width / 2;
    return rect;
}

class PrizeCollection : public Component {
public:
    explicit PrizeCollection(const Services& services) : services_(services) {}

    // Granted here and not in onGui, which runs again and again and would grant a new prize each
    // time.
    void onCreate() override { prize_ = grantClassicPrize(services_.cars, engine().random()); }

    void onGui(Gui& gui) override {
        const CommonGUI grid(engine(), gui);
        // The whole skin is replaced first; set later, it would wipe out the box, button and label
        // styles below.
        gui.skin = ui::guiSkin(ui::Emphasis::Primary);
        gui.skin.box = ticket;
        gui.skin.buttonText.size = grid.fontSize(largeFont);
        gui.box(grid.blocks(5, 2, 10, 14));

        gui.skin.label = print.sized(grid.fontSize(largeFont));
        gui.label(grid.blocks(3, 2, 14, 4), prize_.title);
        // The smaller style stays in the skin for the two helpers below, which draw their text
        // with it.
        gui.skin.label = print.sized(grid.fontSize(smallFont));
        // A stock paint stands for a prize of parts. An alt paint, or no paint at all, goes to the
        // other layout.
        if (prize_.paint && prize_.paint->alt == stockPaint) {
            showParts(gui, grid);
        } else {
            showPaintOrNothing(gui, grid);
        }

        if (gui.button(grid.blocks(7, 17, 6, 2), "Continue", KeyCode::Enter)) leave();
    }

private:
    void showParts(Gui& gui, const CommonGUI& grid) const {
        // Changes just the alignment of the style that onGui has set. The car takes columns 6 to 8
        // and the text 9 to 14, both above the garage picture, which spans 6 to 14.
        gui.skin.label = gui.skin.label.right();
        gui.label(grid.blocks(9, 6, 5, 2), prize_.text);
        gui.picture(liveryRect(grid, 6, 6, 2), texture(liveryName(prize_.paint->car)));
        gui.picture(grid.blocks(6, 9, 8, 6), texture("Art/garage"));
    }

    void showPaintOrNothing(Gui& gui, const CommonGUI& grid) const {
        const auto& paint = prize_.paint;
        // Without a paint the prize's own text is passed over for the fixed sentence, and the logo
        // stands in for the livery.
        gui.label(grid.blocks(4, 6, 12, 2), paint ? prize_.text : "There is no prize to collect.");
        gui.picture(liveryRect(grid, 7, 8, 6),
                    paint ? texture(liveryName(paint->car, paint->alt)) : texture(ui::logoPicture));
    }

    TexturePtr texture(std::string_view name) const { return engine().resources().texture(name); }

    void leave() {
        switch (prize_.next) {
            case ClassicPrize::Next::MainMenu: engine().loadScene(scenes::mainMenu); break;
            case ClassicPrize::Next::Store: engine().loadScene(scenes::store); break;
            case ClassicPrize::Next::Garage:
                // Reads the paint without a check: the one prize that leads to the garage, the
                // first car, always has one. The focus is saved before the scene is loaded.
                services_.settings.set(keys::carFocus, prize_.paint->car.number);
                services_.settings.set(keys::seriesFocus, prize_.paint->car.carset);
                engine().loadScene(scenes::garage);
                break;
        }
    }

    const Services& services_;
    ClassicPrize prize_;
};

}  // namespace

void addClassicPrizeScene(const Services& services) {
    services.engine.addScene(scenes::classicPrize, [&services](Scene& scene) {
        // The backdrop is added to the scene before the object that draws the ticket.
        ui::addBackdrop(scene);
        scene.create("Main").add<PrizeCollection>(services);
    });
}

}  // namespace corvane
