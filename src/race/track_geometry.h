#pragma once

#include "engine/core/geometry.h"

// The track is a straight strip; corners exist only as a count of steps. Cars face +z, and x runs across the track from
// the inside ("left") to the wall ("right"). Every Vec2 of the race is (x, z).
namespace corvane {

inline constexpr float laneWidth = 1.2F;
inline constexpr float topLaneX = 1.2F;
// A car whose centre gets this far is in the wall.
inline constexpr float wallX = 1.35F;

// A little longer than the side rays are apart, so that those see a neighbour who is exactly level.
inline constexpr Vec2 carHalfSize{0.49F, 0.995F};

// Within reach of the top lane's side rays, yet out of reach of the probes that would turn a car back before wallX.
inline constexpr float wallFaceX = 1.9F;

// Lanes count from 1 at the wall.
constexpr float laneX(int lane) {
    return topLaneX - laneWidth * static_cast<float>(lane - 1);
}

// A running car whose centre gets this low is sent back up.
constexpr float apronLineX(int circuitLanes) {
    return laneX(circuitLanes) - 0.3F;
}

// The face of the inner wall, which only wrecks reach.
constexpr float trackLimitX(int circuitLanes) {
    return apronLineX(circuitLanes) - 3;
}

// The cars live in a frame that travels at this speed: a faster one moves ahead in z, a slower one falls back.
inline constexpr float controlSpeed = 200;

// How far along z a car of this speed moves in one step.
constexpr float stepDistance(float speed) {
    return (speed - controlSpeed) / 100;
}

// From the world to the screen's axes. Without roll the cars run to the left, with the wall above them.
inline Affine cameraTurn(float roll) {
    return Affine::rotation(roll) * Affine{.xAxis = {0, -1}, .yAxis = {-1, 0}};
}

}  // namespace corvane
