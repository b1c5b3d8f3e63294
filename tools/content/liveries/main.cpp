/*
 * Writes two pictures for each built-in car and each alternative paint, one with its number and
 * one without. main() queues a job per paint, and the generator's result becomes the exit code.
 */
#include "cars/livery.h"
#include "catalogue/alt_paints.h"
#include "common/generator.h"

namespace corvane::content {
namespace {

std::vector<PaintId> allPaints() {
    std::vector<PaintId> paints;
    for (const Carset& carset : builtInCarsets()) {
        for (const BuiltInCar& car : carset.cars) paints.push_back({{std::string(carset.key), car.number}});
    }
    for (const AltPaint& paint : AltPaints::all()) paints.push_back(paint.id());
    return paints;
}

// The blank variant is the same drawing before its number goes on, so one job writes both.
void writeLivery(const PaintId& paint, const Typefaces& fonts, const std::filesystem::path& file) {
    const Livery livery = designLivery(paint);
    Canvas canvas(liveryWidth, liveryHeight);
    // Puts y = 0 on the picture's middle line for both drawing steps, so it has to live until the
    // end of the function.
    const auto carSpace = canvas.transformed(Affine::translation({0, liveryHeight / 2}));
    drawBlankCar(canvas, livery, fonts);
    canvas.save(file.parent_path() / (blankLiveryName(paint.car, paint.alt) + ".png"));
    drawNumber(canvas, livery, fonts);
    canvas.save(file);
}

}  // namespace
}  // namespace corvane::content

int main(int argc, char** argv) {
    using namespace corvane::content;
    Generator generator(argc, argv);
    const Typefaces fonts(generator.fontsFolder());
    for (const corvane::PaintId& paint : allPaints()) {
        // The job holds its own copy of the paint, since the list lasts only as long as the loop.
        // The fonts are shared by reference and must outlive run().
        generator.add(liveryName(paint.car, paint.alt) + ".png",
                      [&fonts, paint](const std::filesystem::path& file) { writeLivery(paint, fonts, file); });
    }
    return generator.run();
}
