/*
 * Gives the car painting code one set of named, fixed colours. They are compile-time constants, so
 * other constants and tables can be built from them, and tints are derived where they are used, by
 * fading, darkening or lightening. Being inline, they can be included in many sources without
 * clashing.
 */
#pragma once

#include "engine/core/color.h"

// The paint shop's colours.
namespace corvane::content::ink {

// Slightly grey, so the highlights drawn in colors::white can still stand out on it.
inline constexpr Color white = Color::rgb(0xF6F7F9);
inline constexpr Color cream = Color::rgb(0xF5E9C8);
inline constexpr Color silver = Color::rgb(0xB8C0CA);
inline constexpr Color slate = Color::rgb(0x5C6673);
inline constexpr Color black = Color::rgb(0x1E2026);
inline constexpr Color red = Color::rgb(0xE01E26);
inline constexpr Color maroon = Color::rgb(0x8A1228);
inline constexpr Color coral = Color::rgb(0xFF6652);
inline constexpr Color orange = Color::rgb(0xFF7412);
inline constexpr Color amber = Color::rgb(0xFFB400);
inline constexpr Color yellow = Color::rgb(0xFFDD1C);
inline constexpr Color gold = Color::rgb(0xD9AE48);
inline constexpr Color lime = Color::rgb(0x9BE020);
inline constexpr Color green = Color::rgb(0x16A345);
inline constexpr Color forest = Color::rgb(0x0E5A36);
inline constexpr Color olive = Color::rgb(0x66703C);
inline constexpr Color mint = Color::rgb(0x7BE6C0);
inline constexpr Color teal = Color::rgb(0x00A5A8);
inline constexpr Color cyan = Color::rgb(0x19C8F0);
inline constexpr Color sky = Color::rgb(0x7CC0F2);
inline constexpr Color blue = Color::rgb(0x1560DC);
inline constexpr Color navy = Color::rgb(0x152A6B);
inline constexpr Color purple = Color::rgb(0x5E2AB0);
inline constexpr Color lilac = Color::rgb(0xB590F0);
inline constexpr Color magenta = Color::rgb(0xE01A8C);
inline constexpr Color pink = Color::rgb(0xFF8FBF);
inline constexpr Color brown = Color::rgb(0x5E3620);
inline constexpr Color sand = Color::rgb(0xD9AD72);

// Darker than `black`, so an outline in it still differs a little from black paint.
inline constexpr Color carbon = Color::rgb(0x14161A);

}  // namespace corvane::content::ink
