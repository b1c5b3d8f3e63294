#pragma once

#include <array>
#include <span>

#include "rules/circuit_layout.h"

namespace corvane {

class EnviroMovement;

// A stretch of the ground, from one distance to a farther one. Either end may lie out of reach, at infinity.
struct Run {
    double from = 0;
    double to = 0;
};

// Stretches in order along the ground, apart from each other. There is room for all that a window shows.
class Runs {
public:
    // It must not begin before the last one does. One that comes within `join` of the last one joins it.
    void add(Run run, double join = 0);
    std::span<const Run> all() const { return {runs_.data(), static_cast<std::size_t>(count_)}; }

private:
    static constexpr int capacity = 16;

    std::array<Run, capacity> runs_{};
    int count_ = 0;
};

// What is built beside the track along the ground in sight. Each thing begins and ends where its own shape does: the
// kerb along its corner, a grandstand a little way into the straight and on past its end with a wall at each end,
// and the pit road, which leaves the track, runs past the paddock and rejoins the track later on.
struct Trackside {
    Runs kerbs;
    Runs stands;    // from the outer face of one end wall to the other's
    Runs lots;      // the stands with the walks beyond their ends, up to the fences of the land
    Runs pitRoad;   // from where its lane leaves the track to where it rejoins it
    Runs paddocks;  // within the pit road, where the lane has its full width and the stalls and the haulers stand
};

// Where the parts of a circuit's lap lie, and from that where the built things stand on the ground.
class TracksidePlan {
public:
    // The end walls of a grandstand, and the paved walk between each end and the fence of the land beyond.
    static constexpr float standEnd = 0.9F;
    static constexpr float walkway = 1.2F;
    // The pit road's lane narrows to nothing over this length at either end.
    static constexpr float pitTaper = 3;

    explicit TracksidePlan(const CircuitLayout& layout);

    // All that stands between those two distances of the ground, and a little beyond.
    Trackside between(const EnviroMovement& ground, double from, double to) const;
    // How far a tri-oval's pit road has bent away from the track there: it runs straight on where the track bulges
    // out towards the line, and comes away from the track and back to it evenly, however long each kink is.
    float pitGapAt(const EnviroMovement& ground, double at) const;

private:
    // A straight or a corner of the lap, in steps from the lap's start.
    struct Part {
        int from = 0;
        int to = 0;
        bool corner = false;
        bool front = false;  // along the grandstands and the pit road
    };

    // The runs of the parts that belong, each with those that follow within `join` of it.
    template <class Belongs>
    Runs runsOf(const EnviroMovement& ground, double from, double to, double join, Belongs belongs) const;

    CircuitLayout layout_;
    bool triOval_;
    std::array<Part, 2 * CircuitLayout::sectionSlots> parts_{};
    int partCount_ = 0;
};

}  // namespace corvane
