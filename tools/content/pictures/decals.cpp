#include <string>

#include "catalogue/car_names.h"
#include "common/motifs.h"
#include "pictures/pictures.h"
#include "save/car_id.h"

namespace corvane::content {
namespace {

constexpr int decalSide = 128;

// White inside a dark rim inside a white one, so that it reads on any paint.
void draw(Canvas& canvas, int number, const Typefaces& fonts) {
    const Path digits = fonts.dashboard.outline(std::to_string(number)).fitted({10, 24, 108, 80}, 0.65F);
    canvas.stroke(digits, colors::white, 18);
    canvas.stroke(digits, brand::ground, 14);
    canvas.fillOutlined(digits, colors::white, colors::white, 1);
}

}  // namespace

void addDecals(Generator& generator, const Typefaces& fonts) {
    for (int number = 0; number < carNumberCount; ++number) {
        addPicture(generator, numberDecalName(number), decalSide, decalSide,
                   [&fonts, number](Canvas& canvas) { draw(canvas, number, fonts); });
    }
}

}  // namespace corvane::content
