#pragma once

#include "cars/livery.h"

// What drawBlankCar is made of.
namespace corvane::content {

void drawClosedCar(Canvas& canvas, const Livery& livery, const Typefaces& fonts);
void drawOpenWheeler(Canvas& canvas, const Livery& livery, const Typefaces& fonts);

// Covers the clip with the base colour and the scheme.
void paintScheme(Canvas& canvas, const Livery& livery);
// Darkens a panel towards its edge, so that it looks rounded. The clip must be the panel.
void roundOff(Canvas& canvas, const Path& panel, float depth);
void drawTyre(Canvas& canvas, Rect tread);
void drawDamage(Canvas& canvas, const Livery& livery);

}  // namespace corvane::content
