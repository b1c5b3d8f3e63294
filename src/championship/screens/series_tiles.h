#pragma once

#include <functional>

#include "championship/series_choice.h"
#include "ui_kit/kit.h"

namespace corvane {

struct Services;

inline constexpr Vec2 menuTileSize{280, 256};
inline constexpr Vec2 seriesTileSize{380, 292};

// What the buttons of a series' tile do. The two settings are given the caption that shows their value.
struct SeriesTileActions {
    std::function<void()> loadEvent;
    std::function<void()> loadSeriesRequirements;
    std::function<void()> loadEventRewards;
    std::function<void(Label&)> loadLapsSlider;
    std::function<void(Label&)> loadDifficultySlider;
};

namespace ui {

// A menu above the player's level shows a lock, but still opens.
Node<Button> menuTile(const SeriesMenu& menu, int level);
// A series above the player's level cannot be chosen, but its popups still open.
Node<Widget> seriesTile(const Services& services, const SeriesOffer& offer, int level,
                        const SeriesTileActions& actions);

}  // namespace ui
}  // namespace corvane
