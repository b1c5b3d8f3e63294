#pragma once

#include "rules/circuit_layout.h"

namespace corvane {

// How much speed a corner takes off the field.
int calcCornerSpeed(const TrackSection& corner, TrackType type);

// How much of that the field wins back in a step.
float calcCircuitGearing(const CircuitLayout& layout);

// How the field's speed deficit changes from one step to the next: a corner costs speed up to its middle, and from
// there on and along the straights the field wins it back.
class FieldPace {
public:
    explicit FieldPace(const CircuitLayout& layout) : type_(layout.type), gearing_(calcCircuitGearing(layout)) {}

    // After a step along a straight, which wins nothing back on the pace lap.
    float onStraight(float offset, bool pacing) const { return pacing ? offset : regained(offset); }
    // After the `step`th step of a corner, counted from 1, which costs nothing before the first lap.
    float inCorner(float offset, const TrackSection& corner, int step, int lap) const;

private:
    float regained(float offset) const { return offset > 0 ? offset - gearing_ : 0; }

    TrackType type_;
    float gearing_;
};

}  // namespace corvane
