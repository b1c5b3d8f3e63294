#pragma once

#include <optional>
#include <span>

#include "cars/livery.h"
#include "catalogue/alt_paints.h"

namespace corvane::content {

// The scheme families that teams choose from, and the plainer ones of earlier days.
std::span<const Scheme> teamSchemes();
std::span<const Scheme> vintageSchemes();

// Those that special paints borrow.
void twinStripes(Canvas& canvas, const Palette& palette, Random& random);
void spearhead(Canvas& canvas, const Palette& palette, Random& random);
void chequeredTail(Canvas& canvas, const Palette& palette, Random& random);
void lightning(Canvas& canvas, const Palette& palette, Random& random);
void sunburst(Canvas& canvas, const Palette& palette, Random& random);
void waves(Canvas& canvas, const Palette& palette, Random& random);
void flanks(Canvas& canvas, const Palette& palette, Random& random);

// Turns a livery into what the alt's name or theme calls for. Answers false when they call for nothing in particular.
bool applySpecialPaint(Livery& livery, const AltPaint& paint);

}  // namespace corvane::content
