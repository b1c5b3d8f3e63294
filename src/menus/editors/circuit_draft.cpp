/*
 * Moves a custom circuit between the settings and the editor's text fields, and checks it before
 * it is saved. Loading turns whatever is stored into values the form can show, and saving turns
 * the texts back into numbers. The edited flag links the two: while it is set, loading leaves the
 * texts alone, and saving clears it. Saving checks nothing itself, so circuitValidation has to
 * pass first.
 */
#include "menus/editors/circuit_draft.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int fullCircle = 360;
constexpr int widestAngle = 270;
constexpr int largestNumber = 999;
// Four turns of 90 add up to 360, so the defaults pass the angle check when all four turns are
// used.
constexpr int defaultAngle = 90;
constexpr int defaultStraight = 200;
// An index of turnLengths, not a stored value: 2 is "Long", which is stored as 4.
constexpr int defaultLength = 2;

// Clamped so that the text fits three digits: a stored 1200 becomes "999" and -5 becomes "0".
std::string storedNumber(const Settings& settings, IntKey key, int fallback) {
    return std::to_string(std::clamp(settings.get(key, fallback), 0, largestNumber));
}

// Turns a stored value into its index, so 8 gives 3. A value that is not in the table gives the
// default.
int storedLength(const Settings& settings, IntKey key) {
    const auto* length = std::ranges::find(turnLengths, settings.get(key), &TurnLength::value);
    return length == turnLengths.end() ? defaultLength : static_cast<int>(length - turnLengths.begin());
}

int numberIn(std::string_view text) {
    return parseInt(text).value_or(0);
}

// The caption of the first one. Those of unused turns count, as they are saved too.
std::optional<std::string> blankField(const CircuitDraft& draft) {
    for (int index = 0; index < maxCustomTurns; ++index) {
        if (draft.turns[index].angle.empty()) return fmt::format("Angle {}", index + 1);
        if (draft.turns[index].straight.empty()) return fmt::format("Straight Length {}", index + 1);
    }
    return std::nullopt;
}

}  // namespace

void CircuitDraft::load(const Settings& settings) {
    for (int number = 1; number <= maxCustomTurns; ++number) {
        Turn& turn = turns[number - 1];
        turn.length = storedLength(settings, keys::customTurnLength(number));
        // Lengths are read before this check, so they come from the settings on each load, even
        // when edited texts are kept.
        if (edited) continue;
        turn.angle = storedNumber(settings, keys::customTurnAngle(number), defaultAngle);
        turn.straight = storedNumber(settings, keys::customStraightLength(number), defaultStraight);
    }
    if (!edited)
        circuitName = firstCharacters(settings.get(keys::customCircuitName, "Custom Circuit"), circuitNameLength);
}

bool CircuitDraft::circuitValidation(int turnsInUse) {
    int total = 0;
    int widest = 0;
    for (int index = 0; index < maxCustomTurns; ++index) {
        const int angle = numberIn(turns[index].angle);
        // Only turns in use count towards the total, while the widest angle is taken over all of
        // them, since unused turns are saved as well. With three turns of 90 in use the total is
        // 270 and the check fails.
        if (index < turnsInUse) total += angle;
        widest = std::max(widest, angle);
    }

    errorOutput.clear();
    const auto fail = [this](std::string_view rule) { errorOutput += fmt::format("Error: {}\n\n", rule); };
    if (total != fullCircle) fail("Total turn angle must add up to 360 degrees");
    if (widest > widestAngle) fail("No angle can be more than 270 degrees");
    // A blank field parses to no value, which is not equal to 0, so it is reported only by the
    // blank check below.
    if (parseInt(turns.front().straight) == 0) fail("The home straight must be longer than 0");
    if (circuitName.empty()) fail("Circuit name must not be blank");
    if (const auto field = blankField(*this)) fail(*field + " must not be blank");
    return errorOutput.empty();
}

void CircuitDraft::save(Settings& settings) {
    settings.set(keys::customCircuitName, circuitName);
    for (int number = 1; number <= maxCustomTurns; ++number) {
        const Turn& turn = turns[number - 1];
        settings.set(keys::customTurnAngle(number), numberIn(turn.angle));
        settings.set(keys::customTurnLength(number), turnLengths[turn.length].value);
        settings.set(keys::customStraightLength(number), numberIn(turn.straight));
    }
    edited = false;
}

}  // namespace corvane
