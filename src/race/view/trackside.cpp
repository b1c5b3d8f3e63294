#include "race/view/trackside.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "race/view/enviro_movement.h"

namespace corvane {
namespace {

constexpr float triOvalBend = 0.03F;  // a step
constexpr float widestPitGap = 1.5F;

// Along the ground, from the start or the end of the part of the lap that they stand by. Each thing begins and ends
// at a distance of its own from the others, and never before that part begins or ends: what is learnt of the lap
// far ahead then fixes all of them while they are still out of sight.
constexpr double kerbJoin = 2;     // a straight shorter than this has one kerb running on through it
constexpr double standsJoin = 12;  // the stands on either side of a gap shorter than this are one
constexpr double standsIn = 8;
constexpr double standsOn = 3;
constexpr double pitsIn = 2;
constexpr double pitsOn = 9;
constexpr double shortestStands = 2 * TracksidePlan::standEnd + 2;
// The lane runs at its full width past two stalls at the least. Where the front stretch is shorter than that, the pit
// road goes on beside the turn beyond it, rather than narrowing again as soon as it has widened.
constexpr double shortestPaddock = 8;
constexpr double shortestPitRoad = 2 * TracksidePlan::pitTaper + shortestPaddock;
static_assert(standsIn >= TracksidePlan::walkway && standsOn >= TracksidePlan::standEnd);
static_assert(pitsOn >= TracksidePlan::pitTaper);
// Where one thing would begin or end this near another, it moves on further, by a little at a time.
constexpr double apart = 2;
constexpr double move = 0.25;
constexpr int mostMoves = 96;
// Beyond the ground asked for, more than any of those reach, so that nothing that reaches into it is left out.
constexpr double margin = 72;
constexpr double farthestPitExit = pitsIn + mostMoves * move + shortestPitRoad;  // from a front stretch of no length
static_assert(std::max({standsIn, pitsOn, farthestPitExit}) + mostMoves * move < margin);

// The first place from `at` on where each of the marks that go with it, at those offsets, lies clear of the ends of
// the runs.
template <std::size_t marks, class... Others>
double clearOf(double at, const std::array<double, marks>& offsets, const Others&... others) {
    const auto near = [&at, &offsets](const Runs& runs) {
        return std::ranges::any_of(runs.all(), [&](const Run& run) {
            return std::ranges::any_of(offsets, [&](double offset) {
                return std::abs(at + offset - run.from) < apart || std::abs(at + offset - run.to) < apart;
            });
        });
    };
    for (int moves = 0; moves < mostMoves && (near(others) || ...); ++moves) at += move;
    return at;
}

// Its front straight lies between two kinks.
bool isTriOval(const CircuitLayout& layout) {
    constexpr int sharpestKink = 45;
    return layout.turns == 4 && std::max(layout.sections[0].degrees, layout.sections[3].degrees) <= sharpestKink;
}

}  // namespace

void Runs::add(Run run, double join) {
    if (count_ > 0 && run.from <= runs_[count_ - 1].to + join) {
        runs_[count_ - 1].to = std::max(runs_[count_ - 1].to, run.to);
    } else if (count_ < capacity) {
        runs_[count_++] = run;
    } else {
        runs_[count_ - 1].to = run.to;
    }
}

TracksidePlan::TracksidePlan(const CircuitLayout& layout) : layout_(layout), triOval_(isTriOval(layout)) {
    int position = 0;
    for (int turn = 0; turn < layout.turns; ++turn) {
        const TrackSection& section = layout.sections[turn];
        const bool last = turn == layout.turns - 1;
        for (const bool corner : {false, true}) {
            const int steps = corner ? section.cornerSteps() : section.straight;
            if (steps <= 0) continue;
            const bool front = triOval_ ? turn == 0 || (last && corner) : turn == 0 && !corner;
            parts_[partCount_++] = {.from = position, .to = position + steps, .corner = corner, .front = front};
            position += steps;
        }
    }
}

template <class Belongs>
Runs TracksidePlan::runsOf(const EnviroMovement& ground, double from, double to, double join, Belongs belongs) const {
    constexpr double far = std::numeric_limits<double>::infinity();
    const int lapSteps = std::max(layout_.lapSteps(), 1);
    const auto lapOf = [lapSteps](double lap) { return static_cast<int>(std::floor(lap / lapSteps)); };
    Runs runs;
    std::optional<Run> joined;
    const auto flush = [&] {
        if (joined && joined->to >= from - margin && joined->from <= to + margin) runs.add(*joined);
    };
    const auto add = [&](Run run) {
        if (joined && run.from <= joined->to + join) {
            joined->to = run.to;
            return;
        }
        flush();
        joined = run;
    };
    // From a lap before the one in sight to a lap after it, and only from the first part that does not belong, so
    // that no run is cut short where the counting begins. What goes on past the last lap goes on out of reach.
    bool apart = false;
    std::optional<double> begun;
    for (int lap = lapOf(ground.lapAt(from)) - 1; lap <= lapOf(ground.lapAt(to)) + 1; ++lap) {
        for (const Part& part : std::span(parts_).first(partCount_)) {
            const double at = static_cast<double>(lap) * lapSteps + part.from;
            if (!belongs(part)) {
                if (begun) add({ground.groundAt(*std::exchange(begun, std::nullopt)), ground.groundAt(at)});
                apart = true;
            } else if (apart && !begun) {
                begun = at;
            }
        }
    }
    if (begun) add({ground.groundAt(*begun), far});
    if (!apart && partCount_ > 0 && belongs(parts_[0])) add({-far, far});
    flush();
    return runs;
}

Trackside TracksidePlan::between(const EnviroMovement& ground, double from, double to) const {
    Trackside trackside;
    trackside.kerbs = runsOf(ground, from, to, kerbJoin, [](const Part& part) { return part.corner; });

    // Short tracks are bowls, with seats in the corners too.
    const bool bowl = layout_.type == TrackType::Short;
    const Runs seated =
        runsOf(ground, from, to, standsJoin, [bowl](const Part& part) { return part.front || (bowl && part.corner); });
    for (const Run& run : seated.all()) {
        const Run stands{clearOf(run.from + standsIn, std::array<double, 2>{-walkway, 0}, trackside.kerbs),
                         clearOf(run.to + standsOn, std::array<double, 2>{0, walkway}, trackside.kerbs)};
        if (stands.to - stands.from < shortestStands) continue;
        trackside.stands.add(stands);
        trackside.lots.add({stands.from - walkway, stands.to + walkway});
    }

    const Runs fronts = runsOf(ground, from, to, 0, [](const Part& part) { return part.front; });
    for (const Run& run : fronts.all()) {
        const double entry = clearOf(run.from + pitsIn, std::array<double, 2>{0, pitTaper}, trackside.kerbs,
                                     trackside.stands, trackside.lots);
        const double exit =
            clearOf(std::max(run.to + pitsOn, entry + shortestPitRoad), std::array<double, 2>{-pitTaper, 0},
                    trackside.kerbs, trackside.stands, trackside.lots);
        const Run road{entry, exit};
        trackside.pitRoad.add(road);
        trackside.paddocks.add({road.from + pitTaper, road.to - pitTaper});
    }
    return trackside;
}

float TracksidePlan::pitGapAt(const EnviroMovement& ground, double at) const {
    if (!triOval_) return 0;
    const int lapSteps = std::max(layout_.lapSteps(), 1);
    // The front stretch runs from where the kink before the line begins, in the lap before, to where the one after
    // it ends.
    const int entry = layout_.sections[layout_.turns - 1].cornerSteps();
    const int exit = layout_.sections[0].cornerSteps();
    const int exitEnds = layout_.sections[0].straight + exit;
    double into = std::fmod(ground.lapAt(at), lapSteps);
    if (into >= exitEnds) into -= lapSteps;
    if (into < -entry) return 0;
    // The road bends away through the one kink and back through the other, as far as the shorter of them takes it,
    // so that it leaves the track and rejoins it at the same pace.
    const double bent = std::min({into + entry, exitEnds - into, static_cast<double>(std::min(entry, exit))});
    return std::min(triOvalBend * static_cast<float>(bent), widestPitGap);
}

}  // namespace corvane
