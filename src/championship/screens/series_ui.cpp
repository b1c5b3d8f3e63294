/*
 * Runs the choice of a series as two levels of one list: the menus, then the series of the menu
 * that was clicked. Both use the same grid, which beginList empties and sets up anew, and menu_
 * tells which level is showing, so the back button knows whether to go up a level or leave. A
 * click on a series passes its offer to chooseSeries, which names the scene to load.
 */
#include <fmt/core.h>

#include "championship/screens/championship_screens.h"
#include "championship/screens/series_popups.h"
#include "championship/screens/series_tiles.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/entry_popups.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Shows the menus, or the series of one of them.
class SeriesUI : public Component {
public:
    // The level is read once, so the locks and the chip in the header agree for as long as the
    // screen is up.
    explicit SeriesUI(const Services& services)
        : services_(services), settings_(services.settings), level_(settings_.get(keys::level)) {}

    void onStart() override {
        auto top = header("", backButton([this] { dynamicBackButton(); }))
                       .holding(chip(fmt::format("Level {}", level_), look::raised.lighter(0.06F)));
        // Looked up before `top` is moved into the screen. The header is made with an empty title,
        // which beginList fills in.
        title_ = top->find<Label>("ScreenTitle");
        auto noMods = emptyState("folder", "The race series of your mods appear here.")
                          .holding(navButton("Mods", "Mods", scenes::mods, Emphasis::Primary, "folder")
                                       .place(Align::Center, Align::Center));
        // Building the screen also sets tileFrame_, scrollFrame_ and noMods_ through bind.
        alerts_ = &showScreen(scene(), std::move(top),
                              stack(scroll(grid({.gap = look::gap}).bind(tileFrame_)).bind(scrollFrame_),
                                    std::move(noMods).bind(noMods_)));
        // Must come last, as beginList uses the pointers set above.
        loadAllSeries();
    }

private:
    // Each list starts here. Null stands for the list of menus, and gives the grid the smaller
    // cells.
    void beginList(const SeriesMenu* menu) {
        menu_ = menu;
        title_->setText(menu ? menu->name : "Choose A Series");
        tileFrame_->destroyChildren();
        tileFrame_->editArrangement().cell = menu ? seriesTileSize : menuTileSize;
        // Otherwise a new list would open as far down as the last one was scrolled.
        scrollFrame_->scrollTo(0);
        // Only loadAllModSeries shows the notice again.
        noMods_->setActive(false);
    }

    // The name goes on the outer widget of the tile, so a tile can be found by it whether it is
    // locked or not.
    void addTile(Node<Widget> tile, std::string name, int animOffset) {
        tileFrame_->append(std::move(tile).name(std::move(name)).with<UIAnimate>(UIAnimate::entrance(animOffset)));
    }

    void loadAllSeries() {
        beginList(nullptr);
        // The tiles and menu_ keep the address of a menu, so the loop goes by reference: a copy
        // would be gone before the first click.
        for (const SeriesMenu& menu : SeriesData::menus()) {
            addTile(menuTile(menu, level_).onClick([this, &menu] { loadSubSeries(menu); }),
                    fmt::format("SeriesMenu{}", menu.number), menu.number + 1);
        }
    }

    void loadSubSeries(const SeriesMenu& menu) {
        beginList(&menu);
        // The series of this menu come from the installed mods, not from builtInOffers.
        if (menu.number == modsMenu) return loadAllModSeries();
        for (const SeriesOffer& offer : builtInOffers(menu)) {
            addTile(tileOf(offer), "SeriesChild" + offer.index.text(), offer.index.subseries + 1);
        }
    }

    // The tiles are numbered as they are found, from 0, and all enter at once.
    void loadAllModSeries() {
        int count = 0;
        for (const SeriesOffer& offer : modOffers(settings_, services_.mods)) {
            addTile(tileOf(offer), fmt::format("SeriesChild{}{}", modsMenu, count++), 1);
        }
        if (count > 0) return;
        noMods_->setActive(true);
        // The wording depends on whether any mod is listed at all.
        alerts_->showPopup("No Modded Series Found",
                           settings_.get(keys::modsList).empty()
                               ? "Install a mod containing a custom race series to get started!"
                               : "Install mods containing a custom race series to get started!",
                           logoPicture);
    }

    // The offer is copied into the actions, as the caller's loop variable is gone by the time of a
    // click. `series` is null for a mod; the two actions that follow it are reached only through
    // buttons that buttonRow adds for built-in series.
    Node<Widget> tileOf(const SeriesOffer& offer) {
        const SubSeries* series = offer.builtIn;
        return seriesTile(
            services_, offer, level_,
            {.loadEvent = [this, offer] { engine().loadScene(chooseSeries(settings_, offer)); },
             .loadSeriesRequirements =
                 [this, series] { showEntryReqsPopup(scene(), series->picture, getEntryReqs(*series)); },
             .loadEventRewards =
                 [this, series] {
                     showRewardsPopup(scene(), services_.cars, possibleRewards(services_.cars, *series));
                 },
             .loadLapsSlider = [this, offer](Label& caption) { showLapsPopup(scene(), settings_, offer, caption); },
             .loadDifficultySlider =
                 [this, offer](Label& caption) { showDifficultyPopup(scene(), settings_, offer, caption); }});
    }

    // From a list of series this goes back to the menus within the same scene. Only from the menus
    // does it leave, and then activePath is erased first.
    void dynamicBackButton() {
        if (menu_) return loadAllSeries();
        settings_.erase(keys::activePath);
        engine().loadScene(scenes::mainMenu);
    }

    // Members are initialised in the order of declaration: settings_ comes from services_, and
    // level_ from settings_, so these three must keep their order.
    const Services& services_;
    Settings& settings_;
    const int level_;
    const SeriesMenu* menu_ = nullptr;  // whose series are listed

    Label* title_ = nullptr;
    ScrollView* scrollFrame_ = nullptr;
    Widget* tileFrame_ = nullptr;
    Widget* noMods_ = nullptr;
    AlertManager* alerts_ = nullptr;
};

}  // namespace

// The component is made afresh with each scene, so the screen starts at the menus. `services` is
// held by reference and must outlive the registration.
void addSeriesSelectScene(const Services& services) {
    services.engine.addScene(scenes::seriesSelect,
                             [&services](Scene& scene) { scene.create("Main").add<SeriesUI>(services); });
}

}  // namespace corvane
