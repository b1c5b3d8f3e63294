/*
 * Turns a style name into a Style, and a Style into the Pilot that presses the buttons. An unknown
 * name gives nothing, and Idle gives a null pilot that callers have to test for. Only Reckless
 * uses the seed.
 */
#include "playtest/pilot.h"

#include "engine/core/random.h"
#include "playtest/racer.h"

namespace corvane::playtest {
namespace {

// Stabs at a control about twice a second.
class Reckless final : public Pilot {
public:
    explicit Reckless(std::uint64_t seed) : random_(seed) {}

    void drive(const RaceState& /*race*/, RaceButtons& buttons) override {
        // On any other draw the controls stay as they are, so a press lasts over many steps.
        if (random_.range(0, 25) != 0) return;
        // Letting go first means that steering and brake are not held together, and that the
        // default case drives hands off.
        buttons.releaseSteering();
        buttons.releaseBrake();
        switch (random_.range(0, 6)) {
            case 0:
            case 1: return buttons.turnLeft();
            case 2:
            case 3: return buttons.turnRight();
            case 4: return buttons.holdBrake();
            default: return;
        }
    }

private:
    Random random_;
};

}  // namespace

std::optional<Style> parseStyle(std::string_view name) {
    if (name == "idle") return Style::Idle;
    if (name == "racer") return Style::Racer;
    if (name == "reckless") return Style::Reckless;
    return std::nullopt;
}

std::unique_ptr<Pilot> makePilot(Style style, std::uint64_t seed) {
    if (style == Style::Racer) return std::make_unique<Racer>();
    if (style == Style::Reckless) return std::make_unique<Reckless>(seed);
    return nullptr;
}

}  // namespace corvane::playtest
