#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "race/director/circuit_gearing.h"

namespace corvane {

struct RaceState;

// How far the ground has slid past the player, and which part of the lap each stretch of it shows. The ground is a
// row of tiles, and at each tile's edge it learns how far round the laps that edge lies while it is still out of
// sight, so that whatever stands beside the track slides in rather than pops up. Between two edges the lap runs on
// evenly, so that a corner or a grandstand begins wherever its own step falls rather than at a tile's edge.
class EnviroMovement {
public:
    static constexpr float tileLength = 8;

    // The state must outlive it.
    explicit EnviroMovement(const RaceState& race);

    void step();

    // At that fraction of the way from the last step but one to the last.
    double distance(float stepFraction) const { return distance_ - speed_ * (1 - stepFraction); }
    // How far round the laps the ground at `ground` lies, in steps from the start of the first section, counting on
    // from lap to lap. It never falls along the ground. Beyond what has been learnt it holds the nearest value.
    double lapAt(double ground) const;
    // The nearest ground at which the laps have come `lap` steps round: minus infinity when that lies behind all that
    // is kept, infinity when it has not been learnt yet.
    double groundAt(double lap) const;
    // The distance at which the nearest start line lies, at that fraction of the way from the last step but one to
    // the last: while it lies ahead, each step sees it anew from the speed of the ground.
    std::optional<double> startLine(float stepFraction) const;

private:
    // The edges learnt reach this far beyond the player: some way past the corner of a wide window.
    static constexpr float reach = 4 * tileLength;
    static constexpr int edgesKept = 20;

    static constexpr int mostStepsAhead = 5'000;

    int lapPosition() const;
    // How many steps round the lap the field will have come by the time the ground has slid that much further.
    double stepsToCover(double ahead) const;
    double edge(std::int64_t number) const { return edges_[number % edgesKept]; }
    std::int64_t oldestEdge() const { return newestEdge_ - edgesKept + 1; }

    const RaceState& race_;
    FieldPace pace_;
    double distance_ = 16 * tileLength;  // so that no edge in sight has a negative number
    float speed_ = 0;                    // a step
    // The edges in sight at the start stand where the cars do; the first one learnt lies beyond them.
    std::int64_t newestEdge_ = static_cast<std::int64_t>((distance_ + reach) / tileLength);
    std::array<double, edgesKept> edges_{};
    double lapsBefore_ = 0;  // in steps, of the laps run since the start
    int lastPosition_ = 0;
    std::optional<double> startLine_;
    std::optional<double> lastStartLine_;
};

}  // namespace corvane
