/*
 * Turns the shape of a circuit into the speed its corners cost and a single rate, set by the
 * costliest corner and the longest straight, at which the field wins speed back.
 */
#include "race/director/circuit_gearing.h"

#include <algorithm>

namespace corvane {

int calcCornerSpeed(const TrackSection& corner, TrackType type) {
    if (type == TrackType::Plate && corner.stepsPerDegree > 3) return 0;
    const bool kink = corner.degrees < 46;
    switch (corner.stepsPerDegree) {
        case 4: return corner.degrees <= 90 ? 0 : 10;
        case 2: return kink ? 0 : 20;
        // At 1 step a degree, 170 degrees cost 60, 90 cost 30 and 45 cost 15.
        case 1: return corner.degrees > 160 ? 60 : kink ? 15 : 30;
        default: return 0;
    }
}

float calcCircuitGearing(const CircuitLayout& layout) {
    int loss = 0;
    int stepsFromApex = 100;  // on a circuit without a slow corner
    int longestStraight = 1;
    for (const TrackSection& section : layout.sections) {
        longestStraight = std::max(longestStraight, section.straight);
        // Of equally slow corners the first one counts.
        if (const int cornerSpeed = calcCornerSpeed(section, layout.type); cornerSpeed > loss) {
            loss = cornerSpeed;
            stepsFromApex = section.cornerSteps() / 2;
        }
    }
    constexpr int flatOutLoss = 20;
    constexpr float shortestGearing = 0.25F;
    const float toWinBack = static_cast<float>(loss > 0 ? loss : flatOutLoss) * 1.5F;
    // A loss of 20 with 50 steps from the apex and a straight of 250 gives 30 / 300 = 0.1 a step.
    return std::min(toWinBack / static_cast<float>(stepsFromApex + longestStraight), shortestGearing);
}

float FieldPace::inCorner(float offset, const TrackSection& corner, int step, int lap) const {
    constexpr float cornerBraking = 0.01F;  // of the corner's loss, a step
    if (lap < 1) return offset;
    const auto loss = static_cast<float>(calcCornerSpeed(corner, type_));
    if (step >= corner.cornerSteps() / 2) {
        offset = regained(offset);
    } else if (offset < loss) {
        offset += loss * cornerBraking;
    }
    // A deficit brought in from a slower corner shrinks here even before the apex.
    return offset > loss ? offset - gearing_ : offset;
}

}  // namespace corvane
