/*
 * Builds the store screen when its scene starts, fills three frames with pick tiles and turns
 * button presses into purchases. The layout has to come first, because it sets the widget pointers
 * that the filling and the popups go through. A press on a tile runs the purchase, shows its
 * receipt if there is one, and fills the frames again once the pick is owned. The weekly picks sit
 * in a vector the caller owns, so they outlast the component.
 */
#include "menus/store/store_ui.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "menus/store/store_tiles.h"
#include "online/play_fab_manager.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/counters.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

Node<Widget> listTitle(std::string_view title, std::string_view note) {
    return row({.gap = 14}, sectionTitle(title), label(note, look::caption)).margin({0, 8, 0, 0});
}

// The frame starts without tiles. Binding it to the caller's pointer lets fill() add them later.
Node<Widget> tileFrame(std::string name, Widget*& frame) {
    return grid({.gap = 12, .cell = pickTileSize}).name(std::move(name)).bind(frame);
}

// Only a logged-in player receives the week's picks, so only a logged-out one is told to log in.
Node<Widget> noWeeklyPicks(bool loggedIn) {
    return row({.gap = 14, .padding = {18, 0}}, icon("cloud", 28, look::mutedInk),
               label(loggedIn ? "No weekly picks this week. Check back after the next update."
                              : "No weekly picks right now. They appear here while you are logged in.",
                     look::body.sized(18).colored(look::mutedInk)))
        .name("WeeklyPicksMsg")
        .height(52)
        .background(look::panel);
}

class StoreUI : public Component {
public:
    StoreUI(const Services& services, std::vector<StorePick>& weeklyPicks)
        : services_(services), weeklyPicks_(weeklyPicks) {}

    void onStart() override {
        layOut();
        reloadStore();
    }

private:
    void layOut() {
        auto counters = row({.gap = 8}, moneyCounter(services_), gearsCounter(services_), vouchersCounter(services_),
                            fuelCounter(services_));
        // The login state is read once, here, and settles the wording of the message.
        // reloadStore() only shows or hides it.
        auto shelves =
            column({.gap = 10, .padding = {0, 0, 12, 0}},
                   bundleCards(services_.settings, [this](Bundle bundle) { buy(bundle); }),
                   listTitle("Weekly Picks", "Chosen for this week"),
                   noWeeklyPicks(services_.online.isLoggedIn()).bind(weeklyPicksMessage_),
                   tileFrame("WeeklyPicks", weeklyTileFrame_), listTitle("Daily Picks", "New offers every day"),
                   tileFrame("DailyPicks", dailyTileFrame_), listTitle("Starter Picks", "Always in stock"),
                   tileFrame("StarterPicks", starterTileFrame_));
        alerts_ = &showScreen(scene(), header("Store", backTo(scenes::mainMenu)).holding(counters),
                              scroll(std::move(shelves)));
    }

    void reloadStore() {
        auto published = loadWeeklyPicks(services_.settings);
        // This test must come before the move below takes the list. Null leaves the picks kept
        // from earlier on display, while an empty list replaces them; the message shows in both
        // cases.
        weeklyPicksMessage_->setActive(!published || published->empty());
        if (published) weeklyPicks_ = std::move(*published);
        fill(*weeklyTileFrame_, weeklyPicks_);
        fill(*dailyTileFrame_, loadDailyPicks(services_.cars, engine().random()));
        fill(*starterTileFrame_, loadStarterPicks());
    }

    void fill(Widget& frame, const std::vector<StorePick>& picks) {
        // A reload fills the same frames again, so the old tiles have to go first.
        frame.destroyChildren();
        for (int position = 0; const StorePick& pick : picks) {
            // The callback holds a copy of the pick, because the list passed in may be a temporary
            // that is gone when the button is pressed. The counter is raised before use, so the
            // first tile gets entrance(1).
            frame.append(pickTile(services_.cars, pick, [this, pick] {
                             buy(pick);
                         }).with<UIAnimate>(UIAnimate::entrance(++position)));
        }
    }

    void buy(const StorePick& pick) {
        if (const auto receipt = makePurchase(services_.cars, pick)) show(*receipt);
        // Ownership is checked with or without a receipt. The reload stays last: it destroys the
        // tiles, and `pick` may refer to the copy inside one tile's callback.
        if (isOwned(services_.settings, pick)) reloadStore();
    }

    void buy(Bundle bundle) {
        // Without a receipt there is nothing to show here, and the player is taken to the prize
        // collection instead.
        if (const auto receipt = makeBundlePurchase(services_.settings, services_.gameData, bundle)) {
            show(*receipt);
        } else {
            engine().loadScene(scenes::prizeCollection);
        }
    }

    void show(const Receipt& receipt) {
        // A receipt without a bar still has to pass parts and a target, so a default Bar fills in
        // and the flag tells the popup that there is none.
        const Receipt::Bar bar = receipt.bar.value_or(Receipt::Bar{});
        alerts_->showPopup(receipt.title, receipt.text, receipt.picture, receipt.bar.has_value(), bar.parts,
                           bar.target);
    }

    const Services& services_;
    std::vector<StorePick>& weeklyPicks_;
    AlertManager* alerts_ = nullptr;
    Widget* weeklyPicksMessage_ = nullptr;
    Widget* weeklyTileFrame_ = nullptr;
    Widget* dailyTileFrame_ = nullptr;
    Widget* starterTileFrame_ = nullptr;
};

}  // namespace

void addStoreScene(const Services& services, std::vector<StorePick>& weeklyPicks) {
    // The lambda keeps both references until the scene is built, so `services` has to outlive the
    // scenes as well.
    services.engine.addScene(scenes::store, [&services, &weeklyPicks](Scene& scene) {
        scene.create("Main").add<StoreUI>(services, weeklyPicks);
    });
}

}  // namespace corvane
