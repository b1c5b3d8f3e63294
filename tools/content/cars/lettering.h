#pragma once

#include "cars/livery.h"

// The words and stickers on a car, in car space.
namespace corvane::content {

// The sponsor's logo, read from in front of the car: `room` is the part of the bodywork it may cover.
void drawSponsorLogo(Canvas& canvas, const Livery& livery, const Typefaces& fonts, Rect room);

// The sponsor's name alone, in `room` turned clockwise by `degrees` about its centre.
void drawSponsorName(Canvas& canvas, const Livery& livery, const Typefaces& fonts, Rect room, float degrees);

// The little stickers of the series' suppliers, from `corner` towards the tail on both sides.
void drawStickers(Canvas& canvas, Vec2 corner, Random& random);

}  // namespace corvane::content
