#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "catalogue/car_names.h"

namespace corvane {

class Settings;

enum class AltTheme {
    // These have a garage tile of their own.
    Halloween,
    Year2020,
    Final4,
    Patriot,
    Throwback,
    Anniversary,
    Wrecked,
    // These show the plain tile.
    Final4Of2023,
    Community,
    Parttimer,
    AOAE,
    Winners,
    Voskell,
    Pardine,
};

struct AltPaint {
    std::string_view carset;
    int car = 0;
    int alt = 0;
    std::string_view name;
    std::optional<AltTheme> theme = {};
    // Who drives the car while it wears this paint, when that is not its own driver.
    std::optional<std::string_view> driver = {};
    // Never a random store pick or a random prize.
    bool notSold = false;
    bool notOnAICars = false;

    PaintId id() const { return {{std::string(carset), car}, alt}; }
};

// The alt paints of the built-in cars. A mod's alt paints are only pictures (see ModData), so a mod car, like any
// unknown car or paint, answers none or false here.
class AltPaints {
public:
    // The alts of one car lie together, numbered from 1 without gaps.
    static std::span<const AltPaint> all();
    static std::span<const AltPaint> of(const CarId& car);
    static const AltPaint* find(const CarId& car, int alt);

    static std::optional<std::string_view> getAltPaintName(const CarId& car, int alt);
    static std::optional<std::string_view> getAltPaintDriver(const CarId& car, int alt);
    static std::optional<AltTheme> getAltPaintTheme(const CarId& car, int alt);
    // Mind the sense of these two: true keeps the paint OUT of the random picks, and OFF the computer's cars.
    static bool getAltPaintCanBuy(const CarId& car, int alt);
    static bool getAltPaintAISpawning(const CarId& car, int alt);
};

// Puts a paint, or stockPaint, on a built-in or mod car, and sets or clears its substitute driver to match.
void equipPaint(Settings& settings, const CarId& car, int alt);

}  // namespace corvane
