/*
 * Runs the garage scene, which serves two purposes: looking after owned cars, or choosing a car
 * for a race when activePath is set. onStart lays out the screen, asks for the cloud save, takes
 * over an event's carset and then either skips ahead with an automatic choice or fills the tiles.
 * loadAllCars rebuilds those tiles after each change, whether from the picker, the car's popup or
 * the sync button. raceEntry_ decides which cars are available and what a tap on one does.
 */
#include "menus/garage/garage.h"

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menus/garage/car_card.h"
#include "menus/garage/car_tile.h"
#include "menus/garage/carset_picker.h"
#include "menus/garage/garage_rules.h"
#include "menus/garage/transfer_panel.h"
#include "online/play_fab_manager.h"
#include "rules/entry_rules.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Shown first unless exactSeries names another carset.
constexpr std::string_view openingCarset = "cup26";
constexpr float pickerWidth = 1160;

// Cars grow in by their numbers. A mod's come further apart, but a long list must not keep the player waiting.
int animOffsetOf(const CarId& car) {
    constexpr int perModCar = 5;
    // A mod's car number 12 starts at 60, unless carNumberCount is lower and caps it. Built-in
    // cars use their number as it is.
    return DriverNames::isOfficialSeries(car.carset) ? car.number : std::min(car.number * perModCar, carNumberCount);
}

class GarageUI : public Component {
public:
    // raceEntry_ and rules_ are read through settings_, so settings_ has to stay declared before
    // them. Both are fixed for the life of the component.
    explicit GarageUI(const Services& services)
        : services_(services),
          settings_(services.settings),
          raceEntry_(settings_.has(keys::activePath)),
          rules_(EntryRules::read(settings_)) {}

    void onStart() override {
        // This comes first, since the steps below write to the widgets it creates.
        layOut();
        settings_.set(keys::saveLoadOutput, "");
        loadFromCloud();
        // The event's carset has to be in seriesPrefix_ before setSeries shows it. It is used up
        // here even if a car is then chosen automatically.
        takeExactSeries();
        if (autoSelectCar(settings_))
            engine().loadScene(scenes::trackSelect);
        else
            setSeries(seriesPrefix_);
    }

private:
    void layOut() {
        pickerHolder_ = &scene().ui().overlay().append(stack());
        Widget& cardHolder = scene().ui().overlay().append(stack());
        alerts_ = &showScreen(
            scene(), top(),
            stack(scroll(grid({.gap = 12, .cell = carTileSize}).bind(tileFrame_)).name("TileScroll").bind(tileScroll_),
                  emptyState("garage", "This carset has no cars.").bind(noCars_).active(false)));
        // The card comes last because it needs alerts_, which showScreen has just returned. Its
        // callback redraws the tiles whenever a transfer or a paint changes.
        card_.emplace(services_, cardHolder, *alerts_, [this] { loadAllCars(); });
    }

    Node<Widget> top() {
        // Both notes are created in either mode and one is left inactive, so loadAllCars can set
        // the token text without asking which mode it is in.
        constexpr TextStyle note = look::strong.sized(18).right();
        auto seriesSelect = textButton("Carsets", Emphasis::Primary, "down").name("SeriesSelect").bind(seriesSelect_);
        return header(raceEntry_ ? "Choose Your Car" : "Garage", backTo(wayBack()))
            .holding(label("", note.colored(look::accent))
                         .name("SeriesRestriction")
                         .bind(restrictionLabel_)
                         .active(raceEntry_),
                     label("", note.colored(look::mutedInk)).bind(transferTokensLabel_).active(!raceEntry_),
                     box({.fill = look::outline}).size(2, 36),
                     label("", look::heading).name("CurrentSeries").bind(currentSeries_),  // names a widget, not a key
                     std::move(seriesSelect).onClick([this] { toggleDropdown(); }),
                     iconButton("cloud").name("syncWithCloud").onClick([this] { syncWithCloud(); }));
    }

    std::string_view wayBack() const {
        if (!raceEntry_) return scenes::mainMenu;
        return settings_.get(keys::activePath) == "EventRace" ? scenes::events : scenes::seriesSelect;
    }

    // The picker is built as it opens, since it counts the cars that are available.
    void toggleDropdown() {
        // The same call opens and closes the picker: if the holder has anything in it, this
        // empties it and stops. The dialog's own close action relies on that.
        if (!pickerHolder_->widgets().empty()) return pickerHolder_->destroyChildren();
        const CarsetTally tally{[this](const CarId& car) { return isAvailable(car); },
                                raceEntry_ ? "eligible" : "owned"};
        auto carsets = carsetPicker(services_.cars, seriesPrefix_, tally,
                                    [this](const std::string& carset) { setSeries(carset); });
        pickerHolder_->append(dialog("Choose A Carset", pickerWidth, std::move(carsets), "toggleDropdown", [this] {
                                  toggleDropdown();
                              }).name("Dropdown"));
    }

    // An event's carset holds for one visit.
    void takeExactSeries() {
        const std::string exact = settings_.get(keys::exactSeries);
        if (exact.empty()) return;
        seriesPrefix_ = exact;
        // Without this button the player cannot leave the event's carset.
        seriesSelect_->setActive(false);
        settings_.erase(keys::exactSeries);
    }

    void setSeries(const std::string& carset) {
        // `carset` may refer to the string held by the tapped tile's handler. It is copied before
        // the picker, and that tile with it, is destroyed, so read seriesPrefix_ from there on.
        seriesPrefix_ = carset;
        pickerHolder_->destroyChildren();
        loadAllCars();
        scrollToFirstAvailable();
    }

    void loadAllCars() {
        const DriverNames& cars = services_.cars;
        currentSeries_->setText(carsetTitle(cars, seriesPrefix_));
        transferTokensLabel_->setText(usedTransfersText(settings_));
        tileFrame_->destroyChildren();
        // The old pointer led to one of the tiles just destroyed. It stays null if no car in the
        // carset is available.
        firstAvailable_ = nullptr;

        for (const CarId& car : cars.getCars(seriesPrefix_)) {
            const CarProgress progress = serviceCar(cars, car);
            const bool available = isAvailable(car);
            auto tile = available ? carTile(services_, car, progress, [this, car] { carAction(car); })
                                  : coveredCarTile(services_, car, progress);
            // The address is taken while `tile` still holds the widget, as the next line moves it
            // into the frame.
            if (available && !firstAvailable_) firstAvailable_ = &*tile;
            tileFrame_->append(std::move(tile).with<UIAnimate>(UIAnimate::entrance(animOffsetOf(car))));
        }
        // The notice is about a carset without any cars. One whose cars are all covered still
        // shows its tiles.
        noCars_->setActive(tileFrame_->widgets().empty());
        if (raceEntry_) showEntryRules();
    }

    bool isAvailable(const CarId& car) const {
        // The tiles and the picker's counts both ask here, so they agree on what is available.
        return raceEntry_ ? mayRace(services_.cars, rules_, car) : isOwned(services_.cars, car);
    }

    // A new player's few cars may all lie below a screenful of locked ones.
    void scrollToFirstAvailable() {
        tileScroll_->scrollTo(0);
        if (!firstAvailable_) return;
        // The tiles were only just added and need positions before one of them can be scrolled
        // into view.
        scene().ui().layOut();
        tileScroll_->scrollIntoView(*firstAvailable_);
    }

    void showEntryRules() {
        const std::string text = rules_.showRestrictions();
        restrictionLabel_->setText(text);
        // The popup may still be up from a carset without an eligible car, so finding one here has
        // to hide it.
        if (firstAvailable_) return alerts_->hidePopup();
        alerts_->showPopup("No Eligible Car", "No Car In This Set Meets The Entry Requirements. \n\n" + text,
                           logoPicture);
    }

    void carAction(const CarId& car) {
        if (!raceEntry_) return card_->showGaragePopup(car);
        // The choice is made before the scene changes to the track selection.
        selectCar(services_.cars, car);
        engine().loadScene(scenes::trackSelect);
    }

    void loadFromCloud() {
        if (!settings_.has(keys::playerUsername)) return logLine("Not Logged In");
        // Any answer but NotSignedIn ends the matter here. Otherwise a new login is started, but
        // the progress is not asked for again in this call.
        if (services_.online.GetSavedPlayerProgress() != Sending::NotSignedIn) return;
        logLine("Failed to autoload from Playfab. Retrying login..");
        services_.online.LoginFromPrefs();
    }

    // The load ends later, so the popup tells how the one before it went.
    void syncWithCloud() {
        // Redraws the tiles from what is stored now, before the new request goes out.
        loadAllCars();
        if (services_.online.GetSavedPlayerProgress() != Sending::NotSignedIn) {
            return alerts_->showPopup("Cloud Sync", settings_.get(keys::loadOutput), logoPicture);
        }
        logLine("Cannot reach PlayFab");
        alerts_->showPopup(
            "Cannot Reach Cloud",
            "Sorry, we can't currently retrieve and sync your save data. Do you have an internet connection?",
            logoPicture);
        services_.online.LoginFromPrefs();
    }

    const Services& services_;
    Settings& settings_;
    // True when the garage was opened on the way to a race. It switches the title, the way back,
    // the available cars and the action of a tap.
    const bool raceEntry_;
    const EntryRules rules_;
    std::string seriesPrefix_{openingCarset};

    // Empty until layOut, because a CarCard needs references to widgets that do not exist before
    // then.
    std::optional<CarCard> card_;
    AlertManager* alerts_ = nullptr;
    Label* currentSeries_ = nullptr;
    Label* restrictionLabel_ = nullptr;
    Label* transferTokensLabel_ = nullptr;
    Widget* seriesSelect_ = nullptr;
    Widget* pickerHolder_ = nullptr;
    Widget* tileFrame_ = nullptr;
    // Valid only until the tiles are next rebuilt, so loadAllCars sets it afresh each time.
    Widget* firstAvailable_ = nullptr;  // among its tiles
    Widget* noCars_ = nullptr;
    ScrollView* tileScroll_ = nullptr;
};

}  // namespace

void addGarageScene(const Services& services) {
    services.engine.addScene(scenes::garage,
                             [&services](Scene& scene) { scene.create("Main").add<GarageUI>(services); });
}

}  // namespace corvane
