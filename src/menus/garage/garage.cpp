#include "menus/garage/garage.h"

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "catalogue/mods_list.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menus/garage/car_card.h"
#include "menus/garage/car_tile.h"
#include "menus/garage/garage_rules.h"
#include "online/play_fab_manager.h"
#include "rules/entry_rules.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

constexpr std::string_view openingCarset = "cup26";

class GarageUI : public Component {
public:
    explicit GarageUI(const Services& services)
        : services_(services), settings_(services.settings), raceEntry_(settings_.has(keys::activePath)) {}

    void onStart() override {
        layOut();
        loadFromCloud();
        takeExactSeries();
        if (autoSelectCar(settings_))
            engine().loadScene(scenes::trackSelect);
        else
            setSeries(seriesPrefix_);
    }

private:
    void layOut() {
        auto top = header(raceEntry_ ? "Choose Your Car" : "Garage", backTo(wayBack()))
                       .holding(label("", look::strong.sized(18).colored(look::accent).right())
                                    .name("SeriesRestriction")
                                    .bind(restrictionLabel_),
                                navButton("PaintBooth", "Paint Booth", scenes::paintBooth, Emphasis::Plain, "paint")
                                    .active(!raceEntry_),
                                iconButton("cloud").name("syncWithCloud").onClick([this] { syncWithCloud(); }),
                                label("", look::heading).name("CurrentSeries").bind(currentSeries_),
                                textButton("Carsets", Emphasis::Primary, "down")
                                    .name("SeriesSelect")
                                    .bind(seriesSelect_)
                                    .onClick([this] { seriesDropdown_->setActive(true); }));
        seriesDropdown_ = &scene().ui().overlay().append(carsetPicker());
        Widget& cardHolder = scene().ui().overlay().append(stack());
        alerts_ = &showScreen(scene(), std::move(top),
                              stack(scroll(grid({.gap = 12, .cell = carTileSize}).bind(tileFrame_)).bind(tileScroll_),
                                    emptyState("garage", "This carset has no cars.").bind(noCars_).active(false)));
        card_.emplace(services_, cardHolder, *alerts_, [this] { loadAllCars(); });
    }

    std::string_view wayBack() const {
        if (!raceEntry_) return scenes::mainMenu;
        return settings_.get(keys::activePath) == "EventRace" ? scenes::events : scenes::seriesSelect;
    }

    Node<Widget> carsetPicker() {
        auto rows = grid({.gap = 10, .cell = {180, look::touchSize}});
        const auto addRow = [&](std::string_view key, std::string_view name, std::string_view iconName) {
            rows->append(textButton(name, Emphasis::Plain, iconName)
                             .name(std::string(key))
                             .onClick([this, carset = std::string(key)] { setSeries(carset); }));
        };
        for (const Carset& carset : builtInCarsets()) addRow(carset.key, carset.displayName, {});
        for (const ModCarset& mod : parseModCarsets(settings_.get(keys::modsList))) {
            addRow(mod.key, mod.displayName, "folder");
        }
        return dialog("Choose A Carset", 920, scroll(std::move(rows)), "toggleDropdown",
                      [this] { seriesDropdown_->setActive(false); })
            .name("Dropdown")
            .active(false);
    }

    // An event's carset holds for one visit.
    void takeExactSeries() {
        const std::string exact = settings_.get(keys::exactSeries);
        if (exact.empty()) return;
        seriesPrefix_ = exact;
        seriesSelect_->setActive(false);
        settings_.erase(keys::exactSeries);
    }

    void setSeries(const std::string& carset) {
        seriesPrefix_ = carset;
        seriesDropdown_->setActive(false);
        tileScroll_->scrollTo(0);
        loadAllCars();
    }

    void loadAllCars() {
        const DriverNames& cars = services_.cars;
        const bool builtIn = DriverNames::isOfficialSeries(seriesPrefix_);
        currentSeries_->setText(builtIn ? DriverNames::getSeriesNiceName(seriesPrefix_)
                                        : services_.mods.getSeriesNiceName(seriesPrefix_).value_or(seriesPrefix_));
        tileFrame_->destroyChildren();

        const EntryRules rules = EntryRules::read(settings_);
        bool anyAvailable = false;
        int position = 0;
        for (const CarId& car : cars.getCars(seriesPrefix_)) {
            const CarProgress progress = serviceCar(cars, car);
            const bool owned = !builtIn || (progress.unlocked && progress.carClass >= cars.getRarity(car));
            const bool available = owned && (!raceEntry_ || mayRace(rules, car));
            anyAvailable = anyAvailable || available;
            tileFrame_->append(carTile(services_, car, progress, !available)
                                   .onClick([this, car] { carAction(car); })
                                   .with<UIAnimate>(UIAnimate::entrance(++position)));
        }
        noCars_->setActive(position == 0);
        if (raceEntry_) showEntryRules(rules, anyAvailable);
    }

    bool mayRace(const EntryRules& rules, const CarId& car) const {
        // A mod may paint a number on a car that the race's tables have no place for.
        const int number = services_.cars.getRaceNumber(car);
        return number >= 0 && number < carNumberCount && rules.mayEnter(services_.cars, car);
    }

    void showEntryRules(const EntryRules& rules, bool anyAvailable) {
        const std::string text = rules.showRestrictions();
        restrictionLabel_->setText(text);
        if (anyAvailable) return alerts_->hidePopup();
        alerts_->showPopup("No Eligible Car", "No Car In This Set Meets The Entry Requirements. \n\n" + text,
                           logoPicture);
    }

    void carAction(const CarId& car) {
        if (!raceEntry_) return card_->showGaragePopup(car);
        selectCar(services_.cars, car);
        engine().loadScene(scenes::trackSelect);
    }

    void loadFromCloud() {
        if (!settings_.has(keys::playerUsername)) return logLine("Not Logged In");
        if (services_.online.GetSavedPlayerProgress() != Sending::NotSignedIn) return;
        logLine("Failed to autoload from Playfab. Retrying login..");
        services_.online.LoginFromPrefs();
    }

    // The load ends later, so the popup tells how the one before it went.
    void syncWithCloud() {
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
    const bool raceEntry_;
    std::string seriesPrefix_{openingCarset};

    std::optional<CarCard> card_;
    AlertManager* alerts_ = nullptr;
    Label* currentSeries_ = nullptr;
    Label* restrictionLabel_ = nullptr;
    Widget* seriesSelect_ = nullptr;
    Widget* seriesDropdown_ = nullptr;
    Widget* tileFrame_ = nullptr;
    Widget* noCars_ = nullptr;
    ScrollView* tileScroll_ = nullptr;
};

}  // namespace

void addGarageScene(const Services& services) {
    services.engine.addScene(scenes::garage,
                             [&services](Scene& scene) { scene.create("Main").add<GarageUI>(services); });
}

}  // namespace corvane
