#pragma once

#include "common/canvas.h"
#include "common/typeface.h"

// Colours and shapes that recur across the game's pictures.
namespace corvane::content {

namespace brand {
inline constexpr Color ground = Color::rgb(0x0D1016);
inline constexpr Color panel = Color::rgb(0x1A202B);
inline constexpr Color amber = Color::rgb(0xFFB400);
}  // namespace brand

// The dark squares of a chequered flag.
Path chequers(Rect area, int columns, int rows);

Path cogwheel(Vec2 centre, float radius, int teeth);

// From lighter at the top of `area` to darker at its bottom.
Paint sheen(Rect area, Color color);

// How bright a colour looks, from 0 to 1.
float brightness(Color color);

}  // namespace corvane::content
