#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "rules/circuit_layout.h"

namespace corvane {

class Settings;

struct Circuit {
    int id = 0;
    std::string_view name;  // where it is: "Bristol, TN"
    std::string_view code;  // names its race scene, its lap records and its leaderboard
    int laps = 0;           // before the race-length multiplier
    std::string_view picture;
    std::optional<CircuitLayout> layout;  // a circuit without one cannot be raced
};

// The circuits. An id that names no circuit answers as an empty slot: empty texts and 0 laps.
class TrackData {
public:
    TrackData() = delete;

    static std::span<const Circuit> circuits();  // by rising id
    // Null when there is no such circuit.
    static const Circuit* find(int trackId);
    static const Circuit* find(std::string_view trackCodeName);
    static bool isRaceable(int trackId);

    static std::string_view getTrackName(int trackId);
    static std::string_view getTrackCodeName(int trackId);
    static int getTrackLaps(int trackId);
    static std::string_view getTrackImage(int trackId);
    // The crew's word of encouragement before a race there.
    static std::string_view loadTrackTypeComments(int trackId);

    // Stores a circuit's layout for the race to read. Without a layout it stores nothing and answers false.
    [[nodiscard]] static bool loadTrackData(Settings& settings, std::string_view trackCodeName);
};

// The circuit ids of a track list ("1,2,4") in race order, without the entries that are no raceable circuit.
// Its size is the length of the season.
std::vector<int> parseTrackList(std::string_view trackList);

}  // namespace corvane
