#pragma once

#include "save/key.h"

// Championship seasons. `series` is the series index string, after the mod key when it is a mod's: "04", "mymod103".
namespace corvane::keys {

inline ComposedKey<int> customLaps(std::string_view series) {
    return compose<int>("CustomLaps", series);
}
inline ComposedKey<int> customDifficulty(std::string_view series) {
    return compose<int>("CustomDifficulty", series);
}

inline ComposedKey<int> seasonRound(std::string_view series) {
    return compose<int>("SeriesChampionship", series, "Round");
}
inline ComposedKey<int> seasonLength(std::string_view series) {
    return compose<int>("SeriesChampionship", series, "Length");
}
inline ComposedKey<std::string> seasonTracklist(std::string_view series) {
    return compose<std::string>("SeriesChampionship", series, "Tracklist");
}
inline ComposedKey<std::string> seasonCarTexture(std::string_view series) {
    return compose<std::string>("SeriesChampionship", series, "CarTexture");
}
inline ComposedKey<std::string> seasonCarSeries(std::string_view series) {
    return compose<std::string>("SeriesChampionship", series, "CarSeries");
}
inline ComposedKey<int> seasonCarChoice(std::string_view series) {
    return compose<int>("SeriesChampionship", series, "CarChoice");
}
inline ComposedKey<int> seasonRaceLength(std::string_view series) {
    return compose<int>("SeriesChampionship", series, "CustomRaceLength");
}
inline ComposedKey<int> seasonDifficulty(std::string_view series) {
    return compose<int>("SeriesChampionship", series, "CustomDifficulty");
}
inline ComposedKey<int> seasonPoints(std::string_view series, int number) {
    return compose<int>("SeriesChampionship", series, "Points", number);
}

inline constexpr IntKey championshipReward{"ChampionshipReward"};  // 1 while the season's reward is still to be paid

// The one running season of saves from earlier releases. Nothing writes these any more.
inline constexpr TextKey championshipSubseries{"ChampionshipSubseries"};
inline constexpr TextKey championshipCarTexture{"ChampionshipCarTexture"};
inline constexpr TextKey championshipCarSeries{"ChampionshipCarSeries"};
inline constexpr IntKey championshipCarChoice{"ChampionshipCarChoice"};

}  // namespace corvane::keys
