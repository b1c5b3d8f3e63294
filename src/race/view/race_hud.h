#pragma once

#include "engine/ui/layout.h"
#include "ui_kit/look.h"

// What lies over the race. Each piece mirrors the race's state every frame, and changes it only through RaceButtons.
namespace corvane {

class RaceButtons;
struct RaceState;

inline constexpr BoxStyle hudPlate{.fill = look::ground.faded(0.86F), .radius = 8};
// What the scoreboard takes of the top of the screen, and the cockpit of the bottom.
inline constexpr float scoreboardHeight = 116;
inline constexpr float cockpitHeight = 136;

// The flag, the lap, the player's row and the running order.
ui::Node<Widget> scoreboard(Engine& engine, const RaceState& race);
// The dashboard's two pages between the steering and the brake.
ui::Node<Widget> cockpit(const RaceState& race, RaceButtons& buttons);
// The pause button, a challenge's goals, and the panel of each standstill.
ui::Node<Widget> racePanels(const RaceState& race, RaceButtons& buttons);

}  // namespace corvane
