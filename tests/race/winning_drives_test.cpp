/*
 * Replays a stored drive for each built-in chapter that names a moment and expects the race to end
 * as won. The test finds the drive by the moment's name, writes the chapter's choices into a fresh
 * rig, and then starts the race from the drive's seed. Each step applies the pilot, then the
 * presses planned for that step, then one run of the rig, until the state halts. The choices must
 * be stored before the start, which is handed nothing but the seed.
 */
#include "catalogue/car_names.h"
#include "championship/race_start.h"
#include "online/events/chapters.h"
#include "race_fixture.h"
#include "rules/series_index.h"
#include "rules/track_data.h"

// Every built-in moment can be won with the player's controls alone. The drives were found by search and replay
// exactly, so a change to the handling or to the order of random draws calls for new ones.
namespace corvane::test {
namespace {

enum class Control { Left, Right, Brake };
using enum Control;

struct Press {
    // Counts from 0 and is matched before the rig runs, so a press at step 423 lands after 423
    // runs.
    int step = 0;
    Control control = Left;
};

struct WinningDrive {
    std::string_view moment;
    std::uint64_t seed = 0;
    // The brake is held to the end. With no presses, the racer pilot drives.
    std::vector<Press> presses;
};

// clang-format off
const WinningDrive winningDrives[] = {
    {"Vurovur01", 83519, {{423, Right}, {504, Left}}},
    {"Phoenix16", 41702, {{1042, Right}, {1517, Right}, {2051, Left}, {2178, Left}, {2374, Brake}}},
    {"ZerlithWallride", 33644, {{540, Right}, {568, Right}, {664, Right}, {688, Right}, {742, Left}}},
    {"WideOpenWheels", 41702, {{664, Right}, {720, Left}, {960, Right}, {1008, Right}, {1120, Left}, {1168, Left},
                               {1232, Right}, {1280, Left}}},
    {"PhotoForThree", 96981, {{1072, Left}, {1160, Right}, {1240, Right}, {1328, Left}, {1408, Right}, {1488, Left},
                              {1568, Left}, {2392, Right}, {2648, Right}}},
    {"Daytona79", 45834, {{328, Right}, {544, Right}, {1104, Left}, {1232, Right}}},
    {"Darlington03", 48912, {{720, Right}, {952, Right}, {1483, Left}, {1604, Right}, {1743, Right}}},
    {"QZ10BTTF", 60038, {}},
    {"QZ10TD", 29003, {{248, Right}, {888, Left}, {1024, Left}, {1928, Right}, {2008, Right}, {2304, Right},
                       {2520, Left}, {2848, Left}, {2944, Right}, {3176, Left}, {3296, Right}, {3936, Left},
                       {4032, Right}, {5640, Left}}},
    {"QZ10SOS", 2895, {{864, Right}, {904, Right}, {1024, Right}}},
    {"QZ10RH", 10, {}},
    {"QZ10TWF", 32894, {{2260, Right}, {5095, Right}}},
};
// clang-format on

void press(RaceButtons& controls, Control control) {
    switch (control) {
        case Left: return controls.turnLeft();
        case Right: return controls.turnRight();
        case Brake: return controls.holdBrake();
    }
}

// Stores what the events screen, the garage and the track selection would.
void chooseMoment(RaceRig& rig, const WeeklyEvent& event, const Chapter& chapter) {
    const CarId car = parseLiveryName(chapter.playerCar).value().car;
    setUpChapter(rig.settings, event, chapter);
    rig.settings.set(keys::wreckFreq, RaceChoice{}.wreckFreq);
    rig.settings.set(keys::carSeries, car.carset);
    rig.settings.set(keys::carChoice, car.number);
    rig.settings.set(keys::carTexture, chapter.playerCar);
    // Comes last because it is handed the settings filled in above. Just the first track of the
    // chapter's list is raced, so the list must parse to at least one.
    prepareRace(rig.settings, rig.cars, parseTrackList(chapter.trackList).front(), 0);
}

RaceStatus replay(RaceRig& rig, const WinningDrive& drive) {
    rig.start(drive.seed);
    DrivingControls controls(*rig.race);
    const auto pilot = playtest::makePilot(drive.presses.empty() ? playtest::Style::Racer : playtest::Style::Idle, 1);
    // Halting ends the loop, not the last press: Vurovur01 has its final press at step 504, and
    // the race then runs on until it halts.
    for (int step = 0; !rig.state.halted(); ++step) {
        if (pilot) pilot->drive(rig.state, controls);
        // The full list is scanned at each step, so entries need no sorting, and two for the same
        // step are applied in listed order.
        for (const Press& planned : drive.presses) {
            if (planned.step == step) press(controls, planned.control);
        }
        rig.run();
    }
    return rig.state.status();
}

TEST(WinningDrives, EveryBuiltInMomentCanBeWon) {
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        for (const Chapter& chapter : event.builtInChapters) {
            if (chapter.moment.empty()) continue;
            SCOPED_TRACE(chapter.moment);
            const auto drive = std::ranges::find(winningDrives, chapter.moment, &WinningDrive::moment);
            // A moment without a drive ends the whole test here, while a lost race just records a
            // failure and lets the next moment run.
            ASSERT_NE(drive, std::end(winningDrives));
            RaceRig rig;
            chooseMoment(rig, event, chapter);
            EXPECT_EQ(replay(rig, *drive), RaceStatus::Won);
        }
    }
}

}  // namespace
}  // namespace corvane::test
