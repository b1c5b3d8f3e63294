#pragma once

namespace corvane {

struct Services;

void addSeriesSelectScene(const Services& services);
void addTrackSelectScene(const Services& services);
void addChampionshipHubScene(const Services& services);
// `playerPlace` is where each race leaves the player's place, from 0. It must outlive the scenes.
void addRaceResultsScene(const Services& services, const int& playerPlace);
void addRaceRewardsScene(const Services& services);

}  // namespace corvane
