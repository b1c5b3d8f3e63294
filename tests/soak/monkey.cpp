/*
 * Drives the game with random input, one turn per call of play: perhaps a stretch of racing, some
 * typing or a disturbance, then a tap on one control that can be reached. Taps, typing and
 * disturbances end in runFrames, which gives the game a few frames to answer. All choices come
 * from the one generator in random_, so adding, dropping or reordering a draw changes the rest of
 * the run for a given seed. eagerTurns_, set at the main menu, tilts both the choice of controls
 * and the length of the waits towards reaching a race.
 */
#include "monkey.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"
#include "playtest/race_commands.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using Phase = PointerEvent::Phase;
using playtest::Driver;

// Odds are written as range(0, n) == 0, one chance in n, since the upper bound is exclusive: a
// race in progress is driven on one turn in 30.
constexpr int turnsPerDrive = 30;
constexpr int turnsPerRetreat = 20;
constexpr double entranceTime = 0.6;
constexpr double patience = 5;        // seconds
constexpr int longestDrive = 12'000;  // steps

// Input that forms and parsers stumble on: nothing at all, the largest 32-bit integer and a number
// past it, 1e39 which no float can hold, separators, markup, bytes that are not valid UTF-8, and
// line breaks.
constexpr std::string_view phrases[] = {
    "",      " ",     "Ames",       "ames@example.org", "correct horse", "7",          "0",
    "-1",    "109",   "2147483647", "99999999999",      "1e39",          "a,b|c,,",    "{} {0} %s",
    "../..", "'; --", "<b></color", "Zoë 車 🏁",         "\xFF\xC3",      "one\ntwo\t",
};
constexpr std::int64_t clockJumps[] = {300, 4000, 90'000, 700'000, -90'000};
constexpr Screen screens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

// How the names of the controls begin that lead to a race and on from it. Chance alone would seldom find one.
constexpr std::string_view waysOn[] = {"Race",  "Career", "Event", "Chapter",  "SeriesMenu",  "SeriesChild", "Car",
                                       "Track", "GoRace", "Next",  "newClimb", "advanceTime", "Caution",     "unpause"};
constexpr int eagerTurnsFromHome = 80;

bool leadsOn(const Widget* control) {
    // This name begins with "Car", so without this line it would count as a way on.
    if (control->name == "CarEditor") return false;
    return std::ranges::any_of(waysOn, [&](std::string_view way) {
        return control->name.starts_with(way) || control->parent()->name.starts_with(way);
    });
}

// Among hundreds of tiles, chance alone would seldom find these either.
bool leadsBack(const Widget* control) {
    return control->name == "Back" || control->name.starts_with("hide");
}

void finger(Driver& game, Phase phase, Vec2 units) {
    game.engine().handle(PointerEvent{phase, units * game.engine().screen().pixelsPerUnit(), 0});
}

}  // namespace

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? parseInt(text).value_or(fallback) : fallback;
}

bool Monkey::play(Driver& game) {
    // Runs on below zero away from the main menu, which is why the tests of it ask for > 0.
    --eagerTurns_;
    if (game.scene() == scenes::mainMenu) eagerTurns_ = random_.range(0, 3) == 0 ? eagerTurnsFromHome : 0;
    if (game.inRace() && random_.range(0, turnsPerDrive) == 0) {
        const auto style = random_.range(0, 3) == 0 ? playtest::Style::Reckless : playtest::Style::Racer;
        drive(game, style, longestDrive);
    }
    if (game.engine().scene().ui().focus() && random_.range(0, 4) != 0) type(game);
    if (random_.range(0, 12) == 0) fidget(game);
    // Read after the typing and fidgeting, so that only a change of scene made by the tap counts
    // below.
    const std::string scene = game.scene();
    if (!tapAnything(game)) return false;
    if (game.scene() != scene && random_.range(0, 4) != 0) game.wait(entranceTime);
    return true;
}

bool Monkey::tapAnything(Driver& game) {
    auto control = chooseControl(game);
    // One retry after a long wait tells a scene that is still busy from a dead end.
    if (!control) {
        game.wait(patience);
        control = chooseControl(game);
    }
    if (control) tap(game, *control);
    return control.has_value();
}

void Monkey::tap(Driver& game, const playtest::Reach& reach) {
    // A double tap lands before the game has had a frame to answer the first.
    for (int taps = random_.range(0, 15) == 0 ? 2 : 1; taps > 0; --taps) {
        finger(game, Phase::Down, reach.point);
        finger(game, Phase::Up, reach.point);
    }
    runFrames(game);
}

std::optional<playtest::Reach> Monkey::chooseControl(Driver& game) {
    Ui& ui = game.engine().scene().ui();
    std::vector<Widget*> controls;
    // An open popup covers the rest, which would be slow to try one by one.
    for (Widget* top : {&ui.overlay(), &ui.root()}) {
        controls.clear();
        forEachVisible(*top, [&](Widget& widget) {
            if (widget.isControl()) controls.push_back(&widget);
        });
        random_.shuffle(controls);
        if (eagerTurns_ > 0 && random_.range(0, 5) != 0) {
            // The partition is stable, so the shuffled order survives within both groups. The
            // preferred controls merely come first: if none of them can be reached, the others
            // still get their turn.
            std::ranges::stable_partition(controls, leadsOn);
        } else if (random_.range(0, turnsPerRetreat) == 0) {
            std::ranges::stable_partition(controls, leadsBack);
        }
        for (Widget* control : controls) {
            if (const auto reach = playtest::tryReach(ui, *control)) return reach;
        }
    }
    return std::nullopt;
}

void Monkey::type(Driver& game) {
    if (random_.range(0, 3) != 0) game.engine().handle(KeyEvent{KeyCode::SelectAll});
    std::string text;
    const std::string_view phrase = random_.pick(phrases);
    for (int times = random_.range(0, 10) == 0 ? 100 : 1; times > 0; --times) text += phrase;
    game.engine().handle(TextEvent{text});
    runFrames(game);
}

void Monkey::fidget(Driver& game) {
    switch (random_.range(0, 8)) {
        case 0: game.platform().wallClock += random_.pick(clockJumps); break;
        // Stays as drawn until this case comes up again, so a lost network can last for many
        // turns.
        case 1: game.platform().online = random_.range(0, 4) != 0; break;
        case 2: game.engine().resize(random_.pick(screens)); break;
        case 3: game.engine().handle(FocusLostEvent{}); break;
        case 4:
        case 5: drag(game); break;
        default: {
            // The + 1 makes SelectAll itself one of the keys that can be drawn.
            const auto key = static_cast<KeyCode>(random_.range(0, static_cast<int>(KeyCode::SelectAll) + 1));
            game.engine().handle(KeyEvent{key, true});
            game.engine().handle(KeyEvent{key, false});
        }
    }
    runFrames(game);
}

void Monkey::drag(Driver& game) {
    const auto from = chooseControl(game);
    if (!from) return;
    const Vec2 to = game.engine().screen().units() * Vec2{random_.value(), random_.value()};
    // A frame between the phases lets the game see press, movement and release apart, unlike in
    // tap, where press and release come with no frame between them.
    finger(game, Phase::Down, from->point);
    game.runFrame();
    finger(game, Phase::Move, to);
    game.runFrame();
    finger(game, Phase::Up, to);
}

void Monkey::runFrames(Driver& game) {
    // Tiles take no taps until they have made their entrance.
    const bool waits = random_.range(0, eagerTurns_ > 0 ? 2 : 15) == 0;
    // The long wait comes on one call in two while eager and on one in 15 otherwise; the other
    // calls run one to three frames.
    for (int frames = waits ? 45 : random_.range(1, 4); frames > 0; --frames) game.runFrame();
    game.settle();
}

}  // namespace corvane::test
