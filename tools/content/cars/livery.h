#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/car_names.h"
#include "catalogue/livery_layout.h"
#include "common/canvas.h"
#include "common/typeface.h"
#include "engine/core/random.h"

// Cars are drawn in car space: x runs from 0 at the nose to 256 at the tail, y from -64 to 64 across.
namespace corvane::content {

enum class Shape { Classic, Millennium, Coupe, Modern, Truck, OpenWheeler };

struct Palette {
    Color base;    // most of the car
    Color second;  // the scheme's big shapes
    Color trim;    // its pinstripes
};

// Paints graphics over the base colour; the body clips them.
using Pattern = void (*)(Canvas& canvas, const Palette& palette, Random& random);

struct Scheme {
    Pattern pattern = nullptr;
    // Too busy to read anything on: the roof is left in the base colour, and sponsors get plates.
    bool busy = false;
};

enum class Damage { None, Dirty, Taped, Stripped };

// All that decides how one paint of one car looks.
struct Livery {
    Shape shape = Shape::Modern;
    DecalSpot numberSpot;
    int number = 0;
    Palette palette;
    Scheme scheme;
    std::string_view sponsor;  // a closed car may go without
    // Drawn on the hood in place of the sponsor, around the origin and within 20 of it.
    Pattern hoodArt = nullptr;
    Damage damage = Damage::None;
    std::uint64_t seed = 0;        // for the pattern's proportions and the lettering
    std::uint64_t numberSeed = 0;  // for the number's style, which a team shares
};

// The same number for the same text on every platform.
std::uint64_t seedOf(std::string_view text);

// Throws unless the car is built in. An alt that the catalogue does not list gets a design too.
Livery designLivery(const PaintId& paint);

// The car without its number, and then the number.
void drawBlankCar(Canvas& canvas, const Livery& livery, const Typefaces& fonts);
void drawNumber(Canvas& canvas, const Livery& livery, const Typefaces& fonts);

}  // namespace corvane::content
