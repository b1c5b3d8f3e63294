#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace corvane {

struct RaceState;

// What stands beside one tile of the track.
struct Stretch {
    bool corner = false;
    bool front = false;  // the grandstands and pit road
    float pitGap = 0;    // how far a tri-oval's pit road has bent away from the track
};

// How far the ground has slid past the player, and what stands beside it. The ground is a row of tiles. A tile learns
// its stretch of the lap while it is still out of sight, so that stands and kerbs slide in rather than pop up.
class EnviroMovement {
public:
    static constexpr float tileLength = 8;

    // The state must outlive it.
    explicit EnviroMovement(const RaceState& race);

    void step();

    // At that fraction of the way from the last step but one to the last.
    double distance(float stepFraction) const { return distance_ - speed_ * (1 - stepFraction); }
    Stretch stretchOf(std::int64_t tile) const;
    // The distance at which the nearest start line lies, at that fraction of the way from the last step but one to
    // the last: while it lies ahead, each step sees it anew from the speed of the ground.
    std::optional<double> startLine(float stepFraction) const;

private:
    static constexpr int tilesAhead = 3;
    static constexpr int tilesKept = 16;

    int lapPosition() const;
    Stretch stretchAt(int lapPosition) const;

    const RaceState& race_;
    double distance_ = tilesKept * tileLength;  // so that no tile in sight has a negative number
    float speed_ = 0;                           // a step
    // The tiles in sight at the start stand where the cars do; the first one learnt lies beyond them.
    std::int64_t newestTile_ = tilesKept + tilesAhead;
    std::array<Stretch, tilesKept> stretches_{};
    std::optional<double> startLine_;
    std::optional<double> lastStartLine_;
};

}  // namespace corvane
