#pragma once

#include "engine/gfx/style.h"

// The game's look: bold and clean on a dark ground, with amber as the one accent. Sizes are in layout units.
namespace corvane::look {

inline constexpr Color ground = Color::rgb(0x0D1016);
inline constexpr Color sunken = Color::rgb(0x11151D);
inline constexpr Color surface = Color::rgb(0x1A202B);
inline constexpr Color raised = Color::rgb(0x283142);
inline constexpr Color outline = Color::rgb(0x364157);
inline constexpr Color accent = Color::rgb(0xFFB400);

inline constexpr Color ink = Color::rgb(0xF4F6FA);
inline constexpr Color mutedInk = Color::rgb(0x9AA5B8);
inline constexpr Color inkOnAccent = Color::rgb(0x15110A);

// For states only, never for decoration.
inline constexpr Color good = Color::rgb(0x3DD68C);
inline constexpr Color bad = Color::rgb(0xFF5A5F);

inline constexpr float screenMargin = 28;
inline constexpr float gap = 16;
inline constexpr float radius = 10;
inline constexpr float slant = 12;
inline constexpr float touchSize = 56;  // the usual height of a control; none is below 48

inline constexpr TextStyle title{.font = Font::Heading, .size = 52, .color = ink};
inline constexpr TextStyle heading{.font = Font::Heading, .size = 34, .color = ink};
inline constexpr TextStyle subheading{.font = Font::Heading, .size = 26, .color = ink};
inline constexpr TextStyle body{.font = Font::Text, .size = 20, .color = ink};
inline constexpr TextStyle strong{.font = Font::Bold, .size = 20, .color = ink};
inline constexpr TextStyle caption{.font = Font::Text, .size = 16, .color = mutedInk};
inline constexpr TextStyle figure{.font = Font::Dashboard, .size = 26, .color = ink};  // places, prices, times

inline constexpr BoxStyle panel{
    .fill = surface, .border = colors::white.faded(0.05F), .borderWidth = 1, .radius = radius};
inline constexpr BoxStyle well{.fill = sunken, .radius = 8};  // set into a panel
inline constexpr BoxStyle tile{.fill = Color::rgb(0x242C3B),
                               .fadeTo = surface,
                               .border = colors::white.faded(0.07F),
                               .borderWidth = 1,
                               .radius = radius};
inline constexpr BoxStyle listRow{.fill = Color::rgb(0x212937), .radius = 6};
// The player's own row, or the one that is chosen.
inline constexpr BoxStyle markedRow{
    .fill = surface.mixed(accent, 0.2F), .border = accent, .borderWidth = 2, .radius = 6};
// Over a picture, so that a caption can stand at its foot.
inline constexpr BoxStyle captionShade{.fill = ground.faded(0), .fadeTo = ground.faded(0.92F), .radius = radius};
inline constexpr BoxStyle scrim{.fill = Color::rgb(0x05070A).faded(0.8F)};

inline constexpr BoxStyle primaryButton{
    .fill = Color::rgb(0xFFC433), .fadeTo = Color::rgb(0xF5A300), .radius = 6, .slant = slant};
inline constexpr BoxStyle plainButton{.fill = Color::rgb(0x333E53), .fadeTo = raised, .radius = 6, .slant = slant};
// For a button inside a tile or a card, where a slant would not line up.
inline constexpr BoxStyle squareButton{.fill = Color::rgb(0x333E53), .fadeTo = raised, .radius = 6};
inline constexpr BoxStyle dangerButton{
    .fill = Color::rgb(0xD93A42), .fadeTo = Color::rgb(0xB3262E), .radius = 6, .slant = slant};

}  // namespace corvane::look
