#pragma once

#include "common/generator.h"
#include "common/typeface.h"

// Each adds the jobs for one family of pictures. The typefaces must outlive the generator's run.
namespace corvane::content {

void addGlyphs(Generator& generator);
void addTokens(Generator& generator, const Typefaces& fonts);
void addBadges(Generator& generator, const Typefaces& fonts);
void addLogos(Generator& generator, const Typefaces& fonts);
void addDecals(Generator& generator, const Typefaces& fonts);
void addCircuitMaps(Generator& generator);

}  // namespace corvane::content
