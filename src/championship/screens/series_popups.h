#pragma once

#include "championship/series_choice.h"

// The popups of a series' tile. Each takes itself out of the scene when it is closed.
namespace corvane {

class Label;
class Scene;

// These two store each move of their slider, and keep the tile's caption in step.
void showLapsPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption);
void showDifficultyPopup(Scene& scene, Settings& settings, const SeriesOffer& offer, Label& tileCaption);

}  // namespace corvane
