#pragma once

#include "save/key.h"

// What the menus hand to a race: the series, its entry rules, the car and the circuit.
namespace corvane::keys {

inline constexpr TextKey activePath{"ActivePath"};  // present while the player is on the way to a race
inline constexpr TextKey raceType{"RaceType"};
inline constexpr TextKey seriesTrackList{"SeriesTrackList"};
inline constexpr TextKey currentSeriesIndex{"CurrentSeriesIndex"};
inline constexpr TextKey currentSeriesName{"CurrentSeriesName"};
inline constexpr TextKey currentModSeries{"CurrentModSeries"};
inline constexpr IntKey currentSeries{"CurrentSeries"};
inline constexpr IntKey currentSubseries{"CurrentSubseries"};
inline constexpr IntKey aiDifficulty{"AIDifficulty"};
inline constexpr IntKey seriesFuel{"SeriesFuel"};
inline constexpr TextKey seriesPrize{"SeriesPrize"};
inline constexpr TextKey seriesPrizeAmt{"SeriesPrizeAmt"};

// Entry rules
inline constexpr IntKey subseriesMinClass{"SubseriesMinClass"};
inline constexpr TextKey restrictionType{"RestrictionType"};
inline constexpr TextKey restrictionValue{"RestrictionValue"};
inline constexpr TextKey exactSeries{"ExactSeries"};

// Events and challenges
inline constexpr TextKey fixedSeries{"FixedSeries"};
inline constexpr TextKey customCar{"CustomCar"};
inline constexpr TextKey customField{"CustomField"};
inline constexpr TextKey customFieldOrder{"CustomFieldOrder"};
inline constexpr TextKey raceModifier{"RaceModifier"};
inline constexpr TextKey raceMoment{"RaceMoment"};
inline constexpr IntKey startingLap{"StartingLap"};
inline constexpr IntKey customRaceLaps{"CustomRaceLaps"};
inline constexpr IntKey raceCautions{"RaceCautions"};
inline constexpr IntKey eventReplay{"EventReplay"};

// The chosen car
inline constexpr TextKey carSeries{"carSeries"};
inline constexpr IntKey carChoice{"CarChoice"};
inline constexpr TextKey carTexture{"carTexture"};

// The circuit
inline constexpr TextKey currentCircuit{"CurrentCircuit"};
inline constexpr TextKey trackLocation{"TrackLocation"};
inline constexpr TextKey currentTrack{"CurrentTrack"};  // its position in the track list, in decimal
inline constexpr IntKey raceLaps{"RaceLaps"};
inline constexpr IntKey circuitLanes{"CircuitLanes"};
inline constexpr IntKey startLine{"StartLine"};
inline constexpr IntKey speedOffset{"SpeedOffset"};
inline constexpr IntKey totalTurns{"TotalTurns"};
inline constexpr TextKey trackType{"TrackType"};
inline constexpr TextKey raceSeries{"raceSeries"};  // "IndyCar" makes every circuit faster; no screen sets it

// Sections count from 1.
inline ComposedKey<int> straightLength(int section) {
    return compose<int>("StraightLength", section);
}
inline ComposedKey<int> turnLength(int section) {
    return compose<int>("TurnLength", section);
}
inline ComposedKey<int> turnAngle(int section) {
    return compose<int>("TurnAngle", section);
}

}  // namespace corvane::keys
