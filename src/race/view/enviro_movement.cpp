#include "race/view/enviro_movement.h"

#include <cmath>

#include "race/state/race_state.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

constexpr float maxScrollSpeed = 0.15F;  // in tiles, before hackScaler
constexpr float hackScaler = 0.5F;
constexpr float minPacingSpeed = 0.01F;
constexpr float triOvalBend = 0.03F;  // a step
constexpr float widestPitGap = 1.5F;

// Its front straight lies between two kinks.
bool isTriOval(const CircuitLayout& layout) {
    constexpr int sharpestKink = 45;
    return layout.turns == 4 && std::max(layout.sections[0].degrees, layout.sections[3].degrees) <= sharpestKink;
}

float groundSpeed(const RaceState& race) {
    if (race.playerCar().wreckOver) return 0;
    const auto trackSpeedOffset = static_cast<float>(race.layout.speedOffset);
    const float wreckOffsetMulti = (controlSpeed - trackSpeedOffset + race.playerCar().wreckDecel) / controlSpeed;
    const float scrollCalc = race.director.carSpeedOffset / 750 + trackSpeedOffset / 3500;
    const float tiles = (maxScrollSpeed - scrollCalc) * wreckOffsetMulti * hackScaler + minPacingSpeed;
    return std::clamp(tiles, 0.0F, 1.0F) * EnviroMovement::tileLength;
}

}  // namespace

EnviroMovement::EnviroMovement(const RaceState& race) : race_(race) {
    stretches_.fill(stretchAt(lapPosition()));
}

void EnviroMovement::step() {
    lastStartLine_ = startLine_;
    speed_ = groundSpeed(race_);
    distance_ += speed_;
    if (speed_ == 0) return;

    // A wreck covers too little ground to say where the lap will take it.
    const bool crashed = race_.playerCar().hasCrashed();
    const int position = lapPosition();
    while (static_cast<double>(newestTile_) < distance_ / tileLength + tilesAhead) {
        const float stepsAway = crashed ? 0 : tileLength * (tilesAhead + 1) / std::max(speed_, minPacingSpeed);
        stretches_[++newestTile_ % tilesKept] = stretchAt(position + static_cast<int>(stepsAway));
    }

    const int lapSteps = std::max(race_.layout.lapSteps(), 1);
    const int stepsToLine = (race_.layout.startLine - position + lapSteps) % lapSteps;
    if (crashed || stepsToLine >= lapSteps / 2) return;
    const double line = distance_ + static_cast<float>(stepsToLine) * speed_ + carHalfSize.y;
    // The next lap's line appears far ahead, rather than sweeping there across the screen.
    if (!startLine_ || std::abs(line - *startLine_) > tileLength) lastStartLine_ = line;
    startLine_ = line;
}

std::optional<double> EnviroMovement::startLine(float stepFraction) const {
    if (!startLine_ || !lastStartLine_) return startLine_;
    return std::lerp(*lastStartLine_, *startLine_, static_cast<double>(stepFraction));
}

Stretch EnviroMovement::stretchOf(std::int64_t tile) const {
    return stretches_[std::clamp(tile, newestTile_ - tilesKept + 1, newestTile_) % tilesKept];
}

int EnviroMovement::lapPosition() const {
    int position = 0;
    for (int turn = 1; turn <= race_.layout.turns; ++turn) {
        const TrackSection& section = race_.layout.sections[turn - 1];
        const int steps = section.straight + section.cornerSteps();
        if (turn == race_.director.turn) return position + std::min(race_.director.straightcounter, steps);
        position += steps;
    }
    return 0;
}

Stretch EnviroMovement::stretchAt(int lapPosition) const {
    const CircuitLayout& layout = race_.layout;
    int left = lapPosition % std::max(layout.lapSteps(), 1);
    int turn = 0;
    for (; turn + 1 < layout.turns; ++turn) {
        const int steps = layout.sections[turn].straight + layout.sections[turn].cornerSteps();
        if (left < steps) break;
        left -= steps;
    }
    const TrackSection& section = layout.sections[turn];
    const int intoCorner = left - section.straight;
    const bool corner = intoCorner >= 0;
    const bool entry = turn == layout.turns - 1 && corner;
    if (!isTriOval(layout) || (turn != 0 && !entry)) return {.corner = corner, .front = turn == 0 && !corner};

    // Pit road runs straight on where the track bulges out towards the line.
    const int bent = entry ? intoCorner : section.cornerSteps() - std::max(intoCorner, 0);
    return {.corner = corner, .front = true, .pitGap = std::min(triOvalBend * static_cast<float>(bent), widestPitGap)};
}

}  // namespace corvane
