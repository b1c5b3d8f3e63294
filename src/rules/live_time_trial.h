#pragma once

#include <string>
#include <string_view>

namespace corvane {

class Settings;

// The live time trial as the last title data left it. The main menu, the trial's screen, the race and the posting of
// its lap all read it so, and so never disagree on whether a lap counts.
struct LiveTimeTrial {
    // "" while none is published, and while this game is too old to take part in one that runs. One that has ended
    // keeps its circuit, so that its final standings can be shown.
    std::string circuit;
    bool active = false;

    static LiveTimeTrial read(const Settings& settings);

    // A lap at its circuit goes to the board.
    bool isRunning() const { return active && !circuit.empty(); }
    bool isRunningAt(std::string_view raced) const { return isRunning() && circuit == raced; }
};

// What the main menu and the trial's screen tell a player whose game is too old to take part.
std::string tooOldForLiveTimeTrial(const Settings& settings);

}  // namespace corvane
