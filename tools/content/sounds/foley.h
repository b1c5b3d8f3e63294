#pragma once

#include "dsp.h"

// The race's one-shot effects. Each call gives another take.
namespace corvane::content {

Signal skid(Random& random);
Signal scrape(Random& random);
Signal impact(Random& random);
Signal gearShift(Random& random);
Signal grass(Random& random);

}  // namespace corvane::content
