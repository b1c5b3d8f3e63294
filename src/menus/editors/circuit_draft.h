#pragma once

#include <array>
#include <string>

namespace corvane {

class Settings;

inline constexpr int maxCustomTurns = 4;
inline constexpr int circuitNameLength = 15;

// The part of the circuit editor's form that is stored only by Save. Numbers are kept as they were typed.
struct CircuitDraft {
    struct Turn {
        std::string angle;
        int length = 0;  // an index of turnLengths
        std::string straight;
    };

    // Reads the saved circuit, whatever its keys hold. Texts that were edited but not saved stay as they are.
    void load(const Settings& settings);
    // For a circuit that uses the first `turnsInUse` turns. Fills errorOutput.
    bool circuitValidation(int turnsInUse);
    void save(Settings& settings);

    std::string circuitName;
    std::array<Turn, maxCustomTurns> turns;
    bool edited = false;
    std::string errorOutput;
};

struct TurnLength {
    std::string_view name;
    int value;
};

inline constexpr std::array<TurnLength, 4> turnLengths{{{"Short", 1}, {"Mid", 2}, {"Long", 4}, {"X Long", 8}}};

}  // namespace corvane
