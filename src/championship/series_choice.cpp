/*
 * Gathers the built-in series and those of mods into offers of one shape, words them for display
 * and sets up the one that is chosen. The settings store ties the steps together: modOffers seeds
 * a mod's laps and difficulty there, and the chosen values are read from it later. chooseSeries
 * writes the general race keys, from which Season takes its calendar, and then asks Season whether
 * to go to the garage or the hub.
 */
#include "championship/series_choice.h"

#include <algorithm>

#include "catalogue/car_class.h"
#include "catalogue/mod_data.h"
#include "catalogue/mods_list.h"
#include "championship/race_start.h"
#include "championship/season.h"
#include "engine/core/log.h"
#include "rules/prize_pools.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

constexpr int seriesPerMod = 10;
constexpr int modAILevel = 5;
constexpr int modLapMultiple = 2;

// Wide, since what they multiply is stored.
constexpr std::int64_t percentPerAILevel = 10;
constexpr std::int64_t lowestDifficultyPercent = 50;
constexpr std::int64_t percentPerLapMultiple = 2;
constexpr std::int64_t fewestBaseLaps = 3;
constexpr std::int64_t mostBaseLaps = 10;

// Runs on every listing of the mods, so a value that exists, perhaps the player's own, must be
// left as it is.
void createIfMissing(Settings& settings, IntKey key, int value) {
    if (settings.has(key)) return;
    settings.set(key, value);
    logLine("Pref {} created", key.name);
}

void meetModSeries(Settings& settings, const SeriesIndex& index) {
    const std::string name = index.storageName();
    createIfMissing(settings, keys::customDifficulty(name), modAILevel);
    createIfMissing(settings, keys::customLaps(name), modLapMultiple);

    const auto round = keys::seasonRound(name);
    // This merely reports. Despite its wording, no round is written, and a round of 1 or more is
    // passed over in silence.
    if (settings.get(round) < 1) logLine("Pref {} {}", round.name, settings.has(round) ? "set as 0" : "not found");
}

// Whatever is stored here must be erased by eraseTerms as well, or it would carry over to a mod's
// series chosen next.
void storeTerms(Settings& settings, const SubSeries& series) {
    series.entryRules().store(settings);
    settings.set(keys::aiDifficulty, series.aiLevel);
    settings.set(keys::seriesFuel, series.fuel);
    settings.set(keys::seriesPrize, series.prize);
}

// A mod's series has none, and must not inherit those of the series chosen before it.
void eraseTerms(Settings& settings) {
    settings.erase(keys::subseriesMinClass, keys::restrictionType, keys::restrictionValue, keys::aiDifficulty,
                   keys::seriesFuel, keys::seriesPrize);
}

}  // namespace

// Each offer points at its entry in the menu's list, so those entries must outlive the offers.
std::vector<SeriesOffer> builtInOffers(const SeriesMenu& menu) {
    std::vector<SeriesOffer> offers;
    for (const SubSeries& series : menu.subSeries) {
        offers.push_back({.index = SeriesIndex::builtIn(menu.number, series.number),
                          .name = std::string(series.name),
                          .trackList = std::string(series.trackList),
                          .builtIn = &series});
    }
    return offers;
}

std::vector<SeriesOffer> modOffers(Settings& settings, const ModData& mods) {
    std::vector<SeriesOffer> offers;
    for (const ModCarset& mod : parseModCarsets(settings.get(keys::modsList))) {
        const std::string& key = mod.key;
        // Numbers 0 to 9 are tried, and a gap does not end the search: a mod that names series 0
        // and 3 gives two offers, which keep those numbers in their index.
        for (int number = 0; number < seriesPerMod; ++number) {
            const std::optional<std::string> name = mods.getModSeriesName(key, number);
            if (!name) continue;
            // A missing track list becomes an empty one, which circuitsOf later reads as the
            // default circuits.
            offers.push_back({.index = SeriesIndex::mod(key, number),
                              .name = *name,
                              .description = mods.getModSeriesDesc(key, number).value_or(""),
                              .trackList = mods.getModSeriesTracklist(key, number).value_or("")});
            meetModSeries(settings, offers.back().index);
        }
    }
    return offers;
}

// For a mod's series the fallback would be 0, but modOffers has stored a difficulty of 5 for it
// unless it already had one.
int chosenAILevel(const Settings& settings, const SeriesOffer& offer) {
    return settings.get(keys::customDifficulty(offer.index.storageName()), offer.aiLevel());
}

// As a single race of the series would run, which a season copies when it starts.
int chosenLapMultiple(const Settings& settings, const SeriesOffer& offer) {
    return lapMultiple(
        settings, {.raceType = RaceType::Single, .series = offer.index.storageName(), .aiDifficulty = offer.aiLevel()});
}

// Level 0 gives 50%, and level 2 gives 2 * 10 + 50 = 70%.
std::string difficultyPercent(int aiLevel) {
    return fmt::format("{}%", aiLevel * percentPerAILevel + lowestDifficultyPercent);
}

std::string difficultyText(int aiLevel) {
    return difficultyPercent(aiLevel) + " Difficulty";
}

std::string lapsText(int lapMultiple) {
    return fmt::format("{}% Laps", lapMultiple * percentPerLapMultiple);
}

// A multiple of 3 gives 3 * 3 = 9 and 3 * 10 = 30 laps.
std::string lapRangeText(int lapMultiple) {
    return fmt::format("Between {} and {} Laps", lapMultiple * fewestBaseLaps, lapMultiple * mostBaseLaps);
}

std::string getEntryReqs(const SubSeries& series) {
    return fmt::format("Level: {}+ \nDriver Class: {}+ \n{}", series.minLevel, classAbbr(series.minClass),
                       series.entryRules().requirement());
}

// Rounds count from 0, so 2 completed rounds of 5 show as 3/5. The check for a finished season
// comes first, or the last round would be followed by 6/5.
std::string seasonStatus(Settings& settings, const SeriesOffer& offer) {
    const Season season(settings, offer.index);
    if (!season.isUnderWay()) return {};
    if (season.isOver()) return offer.builtIn ? "Collect Championship Rewards" : "Championship Finished";
    const std::string round = fmt::format("{}/{}", season.round() + 1, season.length());
    return offer.builtIn ? "Continue Championship (R" + round + ")" : "Championship In Progress \nRound " + round;
}

std::vector<CarId> possibleRewards(const DriverNames& cars, const SubSeries& series) {
    // The older seasons pay cars of a carset that the previews do not walk.
    std::vector<CarId> preview = SeriesData::ListRewards(cars, series.prize);
    return preview.empty() ? prizePool(cars, series.prize, PoolUse::Payout) : preview;
}

std::string_view chooseSeries(Settings& settings, const SeriesOffer& offer) {
    offer.index.makeCurrent(settings);
    // Season::start and Season::prepareRound both read the track list from this key, so it has to
    // be in place before either runs.
    settings.set(keys::seriesTrackList, offer.trackList);
    settings.set(keys::currentSeriesName, offer.name);
    if (offer.builtIn) {
        storeTerms(settings, *offer.builtIn);
    } else {
        logLine("Load a mod series");
        eraseTerms(settings);
    }

    Season season(settings, offer.index);
    if (!season.isUnderWay()) {
        settings.set(keys::activePath, "SingleRace");
        return scenes::garage;
    }
    // The garage is skipped on this path, so the season's car must replace whatever car was last
    // chosen for another race. A finished season comes this way too, since its round is above 0.
    season.restoreCar();
    settings.set(keys::activePath, "ChampionshipRace");
    return scenes::championshipHub;
}

}  // namespace corvane
