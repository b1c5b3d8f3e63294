#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace corvane {

enum class TrackType { Plate, Mid, Short, Large, Alt };

std::string_view trackTypeWord(TrackType type);
std::optional<TrackType> parseTrackType(std::string_view word);

// A straight and the corner that follows it. Lengths are counted in physics steps.
struct TrackSection {
    int straight = 0;
    int degrees = 0;
    int stepsPerDegree = 0;

    constexpr int cornerSteps() const { return degrees * stepsPerDegree; }
};

// The shape of a lap: a ring of the first `turns` sections.
struct CircuitLayout {
    static constexpr int sectionSlots = 6;

    int lanes = 0;
    int startLine = 0;    // steps from the end of the last corner
    int speedOffset = 0;  // the larger, the slower the circuit reads and scrolls
    int turns = 0;
    TrackType type = TrackType::Mid;
    // Slots beyond `turns` are never driven, but the circuit's gearing looks at all of them.
    std::array<TrackSection, sectionSlots> sections{};

    constexpr int lapSteps() const {
        int steps = 0;
        for (int turn = 0; turn < turns; ++turn) steps += sections[turn].straight + sections[turn].cornerSteps();
        return steps;
    }
};

}  // namespace corvane
