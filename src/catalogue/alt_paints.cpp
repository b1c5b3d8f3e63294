/*
 * Answers questions about a car's alt paints by narrowing the whole table to that car's run of
 * rows and indexing into it. The single-paint lookups share one bounds check, so an unknown car or
 * paint ends as none or false, and equipping a paint turns the same lookup into saved settings.
 */
#include "catalogue/alt_paints.h"

#include <algorithm>

#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {

std::span<const AltPaint> AltPaints::of(const CarId& car) {
    const auto belongs = [&](const AltPaint& paint) { return paint.car == car.number && paint.carset == car.carset; };
    const auto paints = all();
    const auto first = std::ranges::find_if(paints, belongs);
    // The run ends at the first row of another car, so rows of this car placed further down would
    // be missed. A car without rows gives an empty span.
    return {first, std::find_if_not(first, paints.end(), belongs)};
}

const AltPaint* AltPaints::find(const CarId& car, int alt) {
    const auto paints = of(car);
    // Paint 2 is read from index 1. The row's own alt is not compared, so a gap in the numbering
    // would answer the wrong paint.
    return alt >= 1 && alt <= std::ssize(paints) ? &paints[alt - 1] : nullptr;
}

std::optional<std::string_view> AltPaints::getAltPaintName(const CarId& car, int alt) {
    const AltPaint* paint = find(car, alt);
    return paint ? std::optional(paint->name) : std::nullopt;
}

std::optional<std::string_view> AltPaints::getAltPaintDriver(const CarId& car, int alt) {
    const AltPaint* paint = find(car, alt);
    return paint ? paint->driver : std::nullopt;
}

std::optional<AltTheme> AltPaints::getAltPaintTheme(const CarId& car, int alt) {
    const AltPaint* paint = find(car, alt);
    return paint ? paint->theme : std::nullopt;
}

bool AltPaints::getAltPaintCanBuy(const CarId& car, int alt) {
    const AltPaint* paint = find(car, alt);
    return paint && paint->notSold;
}

bool AltPaints::getAltPaintAISpawning(const CarId& car, int alt) {
    const AltPaint* paint = find(car, alt);
    return paint && paint->notOnAICars;
}

void equipPaint(Settings& settings, const CarId& car, int alt) {
    // Both keys go first, so that a paint without a substitute cannot inherit the driver of the
    // previous one. Stock is saved as the absence of both.
    settings.erase(keys::altPaint(car), keys::altDriver(car));
    if (alt == stockPaint) return;
    settings.set(keys::altPaint(car), alt);
    if (const auto driver = AltPaints::getAltPaintDriver(car, alt)) settings.set(keys::altDriver(car), *driver);
}

}  // namespace corvane
