/*
 * Moves the ground under the cars and knows which part of the lap lies where on it. Each step adds
 * the ground's speed to the distance covered, and for each tile edge that comes within reach it
 * forecasts the lap position at which the player gets there. lapAt and groundAt read those edges,
 * one from ground to lap and the other from lap to ground. Lap positions count in steps and go on
 * rising from one lap to the next.
 */
#include "race/view/enviro_movement.h"

#include <cmath>
#include <limits>

#include "race/state/race_state.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

constexpr float maxScrollSpeed = 0.15F;  // in tiles, before hackScaler
constexpr float hackScaler = 0.5F;
constexpr float minPacingSpeed = 0.01F;

// With the field that much slower than it could be.
float groundSpeed(const RaceState& race, float carSpeedOffset) {
    if (race.playerCar().wreckOver) return 0;
    const auto trackSpeedOffset = static_cast<float>(race.layout.speedOffset);
    const float wreckOffsetMulti = (controlSpeed - trackSpeedOffset + race.playerCar().wreckDecel) / controlSpeed;
    // With a carSpeedOffset of 30, a speedOffset of 35 and no wreckDecel, this is 0.04 + 0.01 =
    // 0.05, and the ground moves (0.15 - 0.05) * 0.825 * 0.5 + 0.01 = 0.05125 tiles a step.
    const float scrollCalc = carSpeedOffset / 750 + trackSpeedOffset / 3500;
    const float tiles = (maxScrollSpeed - scrollCalc) * wreckOffsetMulti * hackScaler + minPacingSpeed;
    // Without the lower bound, a strongly negative wreckDecel would roll the ground backwards.
    return std::clamp(tiles, 0.0F, 1.0F) * EnviroMovement::tileLength;
}

// In steps from the start of the first section.
int positionInLap(const CircuitLayout& layout, int turn, int straightcounter) {
    // `turn` counts from 1, and straightcounter runs on through the corner. With sections of 150
    // and 120 steps, turn 2 at 30 is position 180. A turn outside the layout gives 0.
    int position = 0;
    for (int section = 1; section <= layout.turns; ++section) {
        const int steps = layout.sections[section - 1].straight + layout.sections[section - 1].cornerSteps();
        if (section == turn) return position + std::min(straightcounter, steps);
        position += steps;
    }
    return 0;
}

}  // namespace

EnviroMovement::EnviroMovement(const RaceState& race) : race_(race), pace_(race.layout), lastPosition_(lapPosition()) {
    // Behind the cars the ground shows where they stand; ahead, what they will pass.
    for (auto number = oldestEdge(); number <= newestEdge_; ++number) {
        const double ahead = static_cast<double>(number) * tileLength - distance_;
        edges_[number % edgesKept] = lastPosition_ + (ahead > 0 ? stepsToCover(ahead) : 0);
    }
}

void EnviroMovement::step() {
    // Copied before the early return, so that both values agree and the line rests when the ground
    // does.
    lastStartLine_ = startLine_;
    speed_ = groundSpeed(race_, race_.director.carSpeedOffset);
    distance_ += speed_;
    if (speed_ == 0) return;

    const int lapSteps = std::max(race_.layout.lapSteps(), 1);
    const int position = lapPosition();
    // A fall of more than half a lap means that a new one began: from 298 to 1 of 300 steps, the
    // running count goes on from 298 to 301.
    if (position < lastPosition_ - lapSteps / 2) lapsBefore_ += lapSteps;
    lastPosition_ = position;
    // A wreck covers too little ground to say where the lap will take it.
    const bool crashed = race_.playerCar().hasCrashed();
    while (static_cast<double>(newestEdge_ + 1) * tileLength <= distance_ + reach) {
        ++newestEdge_;
        const double ahead = static_cast<double>(newestEdge_) * tileLength - distance_;
        const double stepsAway = crashed ? 0 : stepsToCover(ahead);
        // Each edge gets a fresh forecast, which may come out lower than the last. The maximum
        // keeps the edges from falling, which groundAt's search relies on.
        edges_[newestEdge_ % edgesKept] = std::max(edge(newestEdge_ - 1), lapsBefore_ + position + stepsAway);
    }

    // Counts round the lap: from 290 to a line at 40 of 300 is 50. Just past the line it is nearly
    // a full lap, so the method returns and the line stays where it was on the ground.
    const int stepsToLine = (race_.layout.startLine - position + lapSteps) % lapSteps;
    if (crashed || stepsToLine >= lapSteps / 2) return;
    const double line = distance_ + static_cast<float>(stepsToLine) * speed_ + carHalfSize.y;
    // The next lap's line appears far ahead, rather than sweeping there across the screen.
    if (!startLine_ || std::abs(line - *startLine_) > tileLength) lastStartLine_ = line;
    startLine_ = line;
}

double EnviroMovement::lapAt(double ground) const {
    const double tiles = ground / tileLength;
    const auto number = static_cast<std::int64_t>(std::floor(tiles));
    if (number < oldestEdge()) return edge(oldestEdge());
    // The newest edge has no successor to blend with. With edges 3 and 4 at 100 and 120, 3.25
    // tiles gives 105.
    if (number >= newestEdge_) return edge(newestEdge_);
    return std::lerp(edge(number), edge(number + 1), tiles - static_cast<double>(number));
}

double EnviroMovement::groundAt(double lap) const {
    if (lap <= edge(oldestEdge())) return -std::numeric_limits<double>::infinity();
    for (auto number = oldestEdge(); number < newestEdge_; ++number) {
        const double from = edge(number);
        const double to = edge(number + 1);
        // `lap` is known to lie above `from` here, so a `to` that reaches it is greater than
        // `from`, and the division is never by zero.
        if (to >= lap) return (static_cast<double>(number) + (lap - from) / (to - from)) * tileLength;
    }
    return std::numeric_limits<double>::infinity();
}

std::optional<double> EnviroMovement::startLine(float stepFraction) const {
    if (!startLine_ || !lastStartLine_) return startLine_;
    return std::lerp(*lastStartLine_, *startLine_, static_cast<double>(stepFraction));
}

int EnviroMovement::lapPosition() const {
    return positionInLap(race_.layout, race_.director.turn, race_.director.straightcounter);
}

// Counts on as the director does, step by step, with the field losing speed in the corners and winning it back on
// the straights.
double EnviroMovement::stepsToCover(double ahead) const {
    const CircuitLayout& layout = race_.layout;
    const DirectorState& director = race_.director;
    const int lapSteps = std::max(layout.lapSteps(), 1);
    int turn = std::clamp(director.turn, 1, std::max(layout.turns, 1));
    int straightcounter = director.straightcounter;
    int cornercounter = director.cornercounter;
    int lap = director.lap;
    bool pacing = director.pacing;
    float offset = director.carSpeedOffset;
    int position = positionInLap(layout, turn, straightcounter);
    double steps = 0;
    // The bound ends the loop where the ground stands still; the answer is then the steps counted
    // so far.
    for (int step = 0; step < mostStepsAhead; ++step) {
        ++straightcounter;
        if (turn == 1 && straightcounter == layout.startLine) {
            if (!director.cautionOut) ++lap;
            pacing = false;
        }
        const TrackSection& section = layout.sections[turn - 1];
        if (straightcounter > section.straight) {
            offset = pace_.inCorner(offset, section, ++cornercounter, lap);
            if (cornercounter >= section.cornerSteps()) {
                straightcounter = cornercounter = 0;
                turn = turn % layout.turns + 1;
            }
        } else {
            offset = pace_.onStraight(offset, pacing);
        }
        const int next = positionInLap(layout, turn, straightcounter);
        const int moved = (next - position + lapSteps) % lapSteps;
        position = next;
        const double speed = groundSpeed(race_, offset);
        // The last step counts in part: with 3 left at a speed of 4, it adds 0.75 of what it
        // moved.
        if (speed >= ahead) return steps + moved * ahead / speed;
        ahead -= speed;
        steps += moved;
    }
    return steps;
}

}  // namespace corvane
