#include "rules/track_data.h"

#include <algorithm>

#include "engine/core/text.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int storedSections = 4;
constexpr int indyCarSpeedFactor = 24;

struct CrewRemark {
    std::string_view picture;
    std::string_view text;
};

constexpr std::string_view superspeedwayRemark = "Anything can happen on a Superspeedway!";
constexpr std::string_view defaultRemark = "Just drive like we all know you can!";
// Matched on the whole picture name, so "SuperTriOval" is never taken for "TriOval" and the order
// of the rows does not matter.
constexpr CrewRemark crewRemarks[] = {
    {"Talladega", superspeedwayRemark},
    {"SuperTriOval", superspeedwayRemark},
    {"Indianapolis", "Conquer this iconic place and maybe you'll get to kiss the bricks!"},
    {"AngledTriOval", "Let's make the work back at the factory pay off!"},
    {"TriOval", "Play the long game and the pace will come to you!"},
    {"Darlington", "They say this place is too tough to tame, but ignore them!"},
    {"SmallOval", "Be patient in the traffic and take the gaps when they appear!"},
    {"LongPond", "We have great top end speed in the draft here!"},
    {"LongOval", "Look after the brakes here and be prepared to throw blocks!"},
    {"TinyOval", "It's all about survival around this half mile!"},
};

const Circuit& circuitOrEmpty(int trackId) {
    // Static because a reference to it is returned and must outlive the call.
    static constexpr Circuit emptySlot;
    const Circuit* circuit = TrackData::find(trackId);
    return circuit ? *circuit : emptySlot;
}

int speedFactor(const Settings& settings) {
    return settings.get(keys::raceSeries) == "IndyCar" ? indyCarSpeedFactor : 0;
}

void storeLayout(Settings& settings, const CircuitLayout& layout) {
    settings.set(keys::circuitLanes, layout.lanes);
    // A fifth corner left by an earlier circuit may stay: it is not driven, and too gentle to alter the gearing.
    for (int section = 1; section <= std::max(storedSections, layout.turns); ++section) {
        const TrackSection& shape = layout.sections[section - 1];
        // With five turns the fifth pass stores only the turn's length and angle, not its
        // straight.
        if (section <= storedSections) settings.set(keys::straightLength(section), shape.straight);
        settings.set(keys::turnLength(section), shape.degrees);
        settings.set(keys::turnAngle(section), shape.stepsPerDegree);
    }
    settings.set(keys::startLine, layout.startLine);
    // The series is read at this moment, so it must be set before the circuit is loaded: an offset
    // of 100 is stored as 76 for IndyCar and as 100 otherwise.
    settings.set(keys::speedOffset, layout.speedOffset - speedFactor(settings));
    settings.set(keys::totalTurns, layout.turns);
    settings.set(keys::trackType, trackTypeWord(layout.type));
}

}  // namespace

const Circuit* TrackData::find(int trackId) {
    const auto all = circuits();
    const auto found = std::ranges::find(all, trackId, &Circuit::id);
    return found == all.end() ? nullptr : &*found;
}

const Circuit* TrackData::find(std::string_view trackCodeName) {
    const auto all = circuits();
    const auto found = std::ranges::find(all, trackCodeName, &Circuit::code);
    return found == all.end() ? nullptr : &*found;
}

bool TrackData::isRaceable(int trackId) {
    return circuitOrEmpty(trackId).layout.has_value();
}

std::string_view TrackData::getTrackName(int trackId) {
    return circuitOrEmpty(trackId).name;
}

std::string_view TrackData::getTrackCodeName(int trackId) {
    return circuitOrEmpty(trackId).code;
}

int TrackData::getTrackLaps(int trackId) {
    return circuitOrEmpty(trackId).laps;
}

std::string_view TrackData::getTrackImage(int trackId) {
    return circuitOrEmpty(trackId).picture;
}

std::string_view TrackData::loadTrackTypeComments(int trackId) {
    const auto* remark = std::ranges::find(crewRemarks, getTrackImage(trackId), &CrewRemark::picture);
    return remark == std::end(crewRemarks) ? defaultRemark : remark->text;
}

bool TrackData::loadTrackData(Settings& settings, std::string_view trackCodeName) {
    const Circuit* circuit = find(trackCodeName);
    // Returns before anything is written, so on failure the settings keep the layout they had.
    if (!circuit || !circuit->layout) return false;
    storeLayout(settings, *circuit->layout);
    return true;
}

std::vector<int> parseTrackList(std::string_view trackList) {
    std::vector<int> ids;
    for (const std::string_view entry : split(trackList, ',')) {
        const auto id = parseInt(entry);
        // Entries that are not numbers or not raceable are dropped silently; the rest keep their
        // order and any duplicates, and the result may be empty.
        if (id && TrackData::isRaceable(*id)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace corvane
