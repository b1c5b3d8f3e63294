/*
 * Queues every family of pictures on one generator, then runs them all; the typefaces live in
 * `main` because the queued jobs still use them.
 */
#include "pictures/pictures.h"

int main(int argc, char** argv) {
    using namespace corvane::content;
    Generator generator(argc, argv);
    const Typefaces fonts(generator.fontsFolder());
    addBackdrops(generator, fonts);
    addPaintBoothCar(generator, fonts);
    addCircuitMaps(generator);
    addLogos(generator, fonts);
    addTokens(generator, fonts);
    addBadges(generator, fonts);
    addDecals(generator, fonts);
    addGlyphs(generator);
    return generator.run();
}
