#pragma once

#include <string>
#include <vector>

#include "rules/series_data.h"
#include "rules/series_index.h"

// What the series selection offers and decides, without a scene.
namespace corvane {

class ModData;

// A series that can be chosen, built in or from a mod.
struct SeriesOffer {
    SeriesIndex index;
    std::string name;
    std::string description;  // a mod's only
    std::string trackList;
    const SubSeries* builtIn = nullptr;

    // The default difficulty, and the lowest that the player may set.
    int aiLevel() const { return builtIn ? builtIn->aiLevel : 0; }
};

std::vector<SeriesOffer> builtInOffers(const SeriesMenu& menu);
// The series of every mod in the mods list. One that is seen for the first time is given its laps and difficulty.
std::vector<SeriesOffer> modOffers(Settings& settings, const ModData& mods);

// The player's own setting, else the series' default.
int chosenAILevel(const Settings& settings, const SeriesOffer& offer);
int chosenLapMultiple(const Settings& settings, const SeriesOffer& offer);

std::string difficultyPercent(int aiLevel);  // "70%"
std::string difficultyText(int aiLevel);     // "70% Difficulty"
std::string lapsText(int lapMultiple);       // "6% Laps"
std::string lapRangeText(int lapMultiple);   // "Between 9 and 30 Laps"
std::string getEntryReqs(const SubSeries& series);
// Empty unless a season of the series is under way.
std::string seasonStatus(Settings& settings, const SeriesOffer& offer);

// The cars to show as its prizes.
std::vector<CarId> possibleRewards(const DriverNames& cars, const SubSeries& series);

// Sets the series up for racing. Answers the scene to go on to: the garage, or the hub of a season under way.
std::string_view chooseSeries(Settings& settings, const SeriesOffer& offer);

}  // namespace corvane
