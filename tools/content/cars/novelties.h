/*
 * Declares painters that share one signature, Pattern, in two groups. Those above the blank line
 * paint a whole car in car space and suit Scheme::pattern; those below it paint a picture round
 * the origin and suit Livery::hoodArt. The compiler cannot tell the groups apart, so a mix-up
 * still compiles.
 */
#pragma once

#include "cars/livery.h"

// The patterns and hood pictures of themed paints. Each is a Pattern.
namespace corvane::content::novelty {

void starsAndStripes(Canvas& canvas, const Palette& palette, Random& random);
void cobwebs(Canvas& canvas, const Palette& palette, Random& random);
void blotches(Canvas& canvas, const Palette& palette, Random& random);
void rainbow(Canvas& canvas, const Palette& palette, Random& random);
void snowfall(Canvas& canvas, const Palette& palette, Random& random);
void melon(Canvas& canvas, const Palette& palette, Random& random);
void pizza(Canvas& canvas, const Palette& palette, Random& random);
void bubbles(Canvas& canvas, const Palette& palette, Random& random);
void confetti(Canvas& canvas, const Palette& palette, Random& random);
void sharkMouth(Canvas& canvas, const Palette& palette, Random& random);
void pixels(Canvas& canvas, const Palette& palette, Random& random);
void sunset(Canvas& canvas, const Palette& palette, Random& random);
void flowers(Canvas& canvas, const Palette& palette, Random& random);
void hazardTape(Canvas& canvas, const Palette& palette, Random& random);
void banknotes(Canvas& canvas, const Palette& palette, Random& random);
void pawPrints(Canvas& canvas, const Palette& palette, Random& random);
void portholes(Canvas& canvas, const Palette& palette, Random& random);

// Used as a scheme, one of these would land on the middle of the nose, where car space has its
// origin; a hood picture needs the canvas moved to the hood first.
void pumpkin(Canvas& canvas, const Palette& palette, Random& random);
void laurels(Canvas& canvas, const Palette& palette, Random& random);
void roundel(Canvas& canvas, const Palette& palette, Random& random);
void snowflake(Canvas& canvas, const Palette& palette, Random& random);

}  // namespace corvane::content::novelty
