#include "championship/screens/series_popups.h"

#include "catalogue/driver_names.h"
#include "championship/screens/championship_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "rules/event_data.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float popupWidth = 680;
constexpr float rewardsPopupWidth = 1040;
constexpr int mostLapMultiple = 50;  // the whole distance
constexpr TextStyle valueStyle = look::title.colored(look::accent).centered();
constexpr TextStyle endStyle = look::figure.sized(22).colored(look::mutedInk);
constexpr TextStyle noteStyle = look::caption.centered().wrapped();

void showPopup(Scene& scene, const std::string& name, std::string_view title, float width, Node<Widget> body) {
    Widget& popup = scene.ui().overlay().append(stack().name(name));
    popup.append(dialog(title, width, std::move(body), "close" + name, [&popup] { popup.destroy(); }));
}

Node<Widget> rewardCar(const DriverNames& cars, const CarId& car) {
    return column({.gap = 2, .padding = 10}, picture(liveryName(car)).grow(),
                  label(cars.getName(car).value_or(""), look::strong.sized(16).centered()).height(22),
                  label(DriverNames::getSeriesNiceName(car.carset), look::caption.sized(14).centered()).height(18))
        .background(look::tile);
}

}  // namespace

void showEntryReqsPopup(Scene& scene, const SubSeries& series) {
    showPopup(scene, "EntryReqsPopup", "Entry Requirements", popupWidth,
              row({.gap = 28}, asphalt().holding(picture(series.picture).margin(20)).size(280, 160),
                  label(getEntryReqs(series), look::strong.sized(24)).name("RequirementsList").grow()));
}

void showRewardsPopup(Scene& scene, const DriverNames& cars, const SubSeries& series) {
    const std::vector<CarId> rewards = possibleRewards(cars, series);
    auto rewardsGrid = grid({.gap = 10, .cell = {180, 140}}).name("rewardsGrid");
    for (const CarId& car : rewards) rewardsGrid->append(rewardCar(cars, car));
    showPopup(scene, "RewardsPopup", "Possible Rewards", rewardsPopupWidth,
              column({.gap = 12},
                     label("Finish well to win parts for one of these cars.", look::body.colored(look::mutedInk))
                         .height(28)
                         .active(!rewards.empty()),
                     emptyState("gift", "This series has no cars to win.").active(rewards.empty()),
                     scroll(std::move(rewardsGrid))));
}

void showLapsPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption) {
    const int chosen = chosenLapMultiple(settings, offer);
    auto value = label(lapRangeText(chosen), valueStyle).name("lapsValue");
    auto lapsSlider = slider("lapsSlider", 1, mostLapMultiple).grow();
    lapsSlider->setValue(chosen);
    lapsSlider->onChange = [&settings, &tileCaption, &lapsValue = *value,
                            key = keys::customLaps(offer.index.storageName())](int multiple) {
        settings.set(key, multiple);
        lapsValue.setText(lapRangeText(multiple));
        tileCaption.setText(lapsText(multiple));
    };
    showPopup(scene, "LapsPopup", "Race Length", popupWidth,
              column({.gap = 12}, value,
                     row({.gap = look::gap}, label("Sprint", endStyle), lapsSlider, label("Full", endStyle)),
                     label("The shorter the circuit, the more laps it runs.", noteStyle)));
}

void showDifficultyPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption) {
    const int chosen = chosenAILevel(settings, offer);
    const std::string lowest = difficultyPercent(offer.aiLevel());
    auto value = label(difficultyText(chosen), valueStyle).name("diffValue");
    auto difficultySlider = slider("difficultySlider", offer.aiLevel(), maxAILevel).grow();
    difficultySlider->setValue(chosen);
    difficultySlider->onChange = [&settings, &tileCaption, &diffValue = *value,
                                  key = keys::customDifficulty(offer.index.storageName())](int aiLevel) {
        settings.set(key, aiLevel);
        diffValue.setText(difficultyText(aiLevel));
        tileCaption.setText(difficultyText(aiLevel));
    };
    showPopup(scene, "DifficultyPopup", "Difficulty", popupWidth,
              column({.gap = 12}, value,
                     row({.gap = look::gap}, label(lowest, endStyle).name("minDiffValue"), difficultySlider,
                         label(difficultyPercent(maxAILevel), endStyle)),
                     label("Note: Difficulty cannot be set lower than the default (" + lowest + ")", noteStyle)
                         .name("diffNote")));
}

}  // namespace corvane
