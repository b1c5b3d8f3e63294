#pragma once

#include <functional>
#include <optional>

#include "championship/race_results.h"

namespace corvane {

struct Services;

void addSeriesSelectScene(const Services& services);
void addTrackSelectScene(const Services& services);
void addChampionshipHubScene(const Services& services);
// `playerPlace` is where each race leaves the player's place, from 0, and `distance` answers how far it went, none
// before the first race of the game. Both must outlive the scenes.
void addRaceResultsScene(const Services& services, const int& playerPlace,
                         std::function<std::optional<RaceDistance>()> distance);
void addRaceRewardsScene(const Services& services);

}  // namespace corvane
