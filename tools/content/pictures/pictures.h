#pragma once

#include "common/canvas.h"
#include "common/generator.h"
#include "common/typeface.h"

// Each adds the jobs for one family of pictures. The typefaces must outlive the generator's run.
namespace corvane::content {

void addGlyphs(Generator& generator);
void addTokens(Generator& generator, const Typefaces& fonts);
void addBadges(Generator& generator, const Typefaces& fonts);
void addLogos(Generator& generator, const Typefaces& fonts);
void addDecals(Generator& generator, const Typefaces& fonts);
void addPaintBoothCar(Generator& generator, const Typefaces& fonts);
void addCircuitMaps(Generator& generator);
void addBackdrops(Generator& generator, const Typefaces& fonts);

// The two currencies, on a grid of 100 by 100.
void drawMoney(Canvas& canvas, const Typefaces& fonts);
void drawGear(Canvas& canvas, const Typefaces& fonts);

}  // namespace corvane::content
