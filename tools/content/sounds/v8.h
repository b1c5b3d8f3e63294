#pragma once

#include "dsp.h"

namespace corvane::content {

enum class Throttle { On, Off };

// A stock car's V8 through open pipes, held at one speed. It loops.
Signal engineLoop(float rpm, Throttle throttle, Random& random);
// The starter turns it over, it catches, and the driver blips it.
Signal engineStart(Random& random);
// The bark from the pipes as the driver lifts for a shift.
Signal engineShift(Random& random);

}  // namespace corvane::content
