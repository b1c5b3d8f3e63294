#pragma once

#include "rules/circuit_layout.h"

namespace corvane {

// How much speed a corner takes off the field.
int calcCornerSpeed(const TrackSection& corner, TrackType type);

// How much of that the field wins back in a step.
float calcCircuitGearing(const CircuitLayout& layout);

}  // namespace corvane
