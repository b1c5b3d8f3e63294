/*
 * Lets the player set the race length and the difficulty of one series, each with a slider in a
 * popup. There is no button to confirm: a move is written to the settings at once, under the
 * storage name of the series, and the large value in the popup and the caption on the tile behind
 * it are rewritten in the same call.
 */
#include "championship/screens/series_popups.h"

#include "championship/screens/championship_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "rules/event_data.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

using namespace ui;

// Both popups share this width and the text styles below.
constexpr float popupWidth = 680;
constexpr int mostLapMultiple = 50;  // the whole distance
constexpr TextStyle valueStyle = look::title.colored(look::accent).centered();
constexpr TextStyle endStyle = look::figure.sized(22).colored(look::mutedInk);
constexpr TextStyle noteStyle = look::caption.centered().wrapped();

}  // namespace

void showLapsPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption) {
    // The slider and the large value both start from this number, so they agree when the popup
    // opens.
    const int chosen = chosenLapMultiple(settings, offer);
    auto value = label(lapRangeText(chosen), valueStyle).name("lapsValue");
    auto lapsSlider = slider("lapsSlider", 1, mostLapMultiple).grow();
    // Set before onChange is assigned, so opening the popup does not store a choice that the
    // player never made.
    lapsSlider->setValue(chosen);
    // The key is built now, so `offer` is not needed once this function returns. The settings and
    // both labels are held by reference and must last as long as the slider can move.
    lapsSlider->onChange = [&settings, &tileCaption, &lapsValue = *value,
                            key = keys::customLaps(offer.index.storageName())](int multiple) {
        settings.set(key, multiple);
        lapsValue.setText(lapRangeText(multiple));
        // The tile takes lapsText, the wording that it was built with, while the popup shows
        // lapRangeText.
        tileCaption.setText(lapsText(multiple));
    };
    showPopup(scene, "LapsPopup", "Race Length", popupWidth,
              column({.gap = 12}, value,
                     row({.gap = look::gap}, label("Sprint", endStyle), lapsSlider, label("Full", endStyle)),
                     label("The shorter the circuit, the more laps it runs.", noteStyle)));
}

void showDifficultyPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption) {
    const int chosen = chosenAILevel(settings, offer);
    // The series' own level is the lower end of the slider, its end label and the figure in the
    // note; the three must change together.
    const std::string lowest = difficultyPercent(offer.aiLevel());
    auto value = label(difficultyText(chosen), valueStyle).name("diffValue");
    auto difficultySlider = slider("difficultySlider", offer.aiLevel(), maxAILevel).grow();
    // As with the laps, the value goes in before the handler is there to store it.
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
