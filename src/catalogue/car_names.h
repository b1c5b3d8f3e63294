#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save/car_id.h"

// The texts that name a car, its paints and its pictures. The parsers take any text and answer none for a malformed
// one or a car number outside 0 to 109; they do not ask whether the car or the paint exists.
namespace corvane {

// Alt paints are numbered from 1 to maxAlt.
inline constexpr int stockPaint = 0;
inline constexpr int maxAlt = 9;

// One paint of one car.
struct PaintId {
    CarId car;
    int alt = stockPaint;

    auto operator<=>(const PaintId&) const = default;
};

// "cup2018"
std::string carKey(const CarId& car);
// The carset is the first five characters, as in every built-in key.
std::optional<CarId> parseCarKey(std::string_view key);

// How the name of a built-in or mod car's picture ends: "", "alt1", "blank" or "blankalt1".
std::string paintSuffix(int alt, bool blank);
// "cup20livery48", or "cup20livery48alt1" for an alt paint: the resource form of its id.
std::string liveryName(const CarId& car, int alt = stockPaint);
// The same picture without its number: "cup20livery48blank", "cup20livery48blankalt1".
std::string blankLiveryName(const CarId& car, int alt = stockPaint);
// Reads all four shapes, with a carset key of any length.
std::optional<PaintId> parseLiveryName(std::string_view name);

// "cup2048Alt1"
std::string altUnlockStem(const PaintId& paint);
// Reads the resource form, the unlock stem and the short form "cup2048alt1". Never answers the stock paint.
std::optional<PaintId> parseAltPaintId(std::string_view id);

// The decal that all carsets share, "cup20num7". There is one for each number from 0 to 109.
std::string numberDecalName(int number);
// A carset's own picture of a number, "cup22num7".
std::string carsetNumberName(const CarId& car);
// "Icons/manu-CHV"
std::string manufacturerIconName(std::string_view code);
// "Icons/3-star"
std::string rarityIconName(int rarity);

}  // namespace corvane
