/*
 * Turns the places, times and retirements that a race left in the settings into a classification,
 * and books that race for the player. bookResults leads: it reads the field, finds the player's
 * car in it, then grants experience, moves a season on and adjusts reputations, with expAdded
 * marking that part as done. experienceLine retells the text that the booking stored, so it has
 * nothing new to tell before bookResults has run. Places count from 0 in the code, but finishPos,
 * climbResult and bestFinishPosition hold them from 1.
 */
#include "championship/race_results.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "championship/season.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "rules/climb_data.h"
#include "rules/game_data.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

constexpr std::string_view oneLapDown = "+1 LAP";

bool isCareer(const Settings& settings) {
    return SeriesIndex::current(settings) == SeriesIndex::career();
}

std::string finisherGap(int milliseconds) {
    return milliseconds == notRunningTime ? std::string(oneLapDown) : fmt::format("+{:.3f}", milliseconds / 1000.0);
}

// A car less than two laps down, even one that counts 0, still reads "+1 LAP", so a retirement on
// the final lap shows as a loss.
std::string retirementGap(std::int64_t lapsDown) {
    return lapsDown >= 2 ? fmt::format("+{} LAPS", lapsDown) : std::string(oneLapDown);
}

// "+25 (137/150)": what the race gave, and then the experience against what the level needs.
std::string experienceText(int gained, int total, int needed) {
    return fmt::format("+{} ({}/{})", gained, total, needed);
}

void grantExperience(Settings& settings, int place) {
    const int gained = raceExperience(settings.get(keys::raceAILevel), place);
    const int total = settings.add(keys::exp, gained);
    const int needed = GameData::levelExp(settings.get(keys::level));
    settings.set(keys::expInfo, experienceText(gained, total, needed));
}

void completeRound(Settings& settings, const std::vector<ClassifiedCar>& field, int playerPlace) {
    std::optional<Season> season = Season::current(settings);
    if (!season) return;
    // The career's result is filed under the round just run, so this has to come before setRound
    // moves the season on. The sum below is made in 64 bits, since adding 1 to the largest int
    // would overflow before saturate could limit it.
    if (season->series().isCareer()) settings.set(keys::climbResult(season->round()), playerPlace + 1);
    season->setRound(saturate(std::int64_t{season->round()} + 1));
    logLine("Next Championship Round: {}", season->round());
    for (const ClassifiedCar& car : field) {
        DriverPoints::addResult(settings, season->series(), car.raceNumber, car.place);
    }
}

void updateReputations(Settings& settings, const DriverNames& cars, const std::vector<ClassifiedCar>& field) {
    const ClimbData career(settings);
    const std::string carset = racedCarset(settings);
    for (const ClassifiedCar& entry : field) {
        const CarId car{carset, entry.raceNumber};
        const int gain = ClimbData::calcBaseElo(entry.place) +
                         ClimbData::calcEloDiffFromTarget(entry.place, ClimbData::calcTargetPos(cars, car));
        // The contracted number marks the player, whose gain is also kept by itself beside the new
        // total. The other cars have their own reputations, which stop at 0: one at 10 that loses
        // 25 is stored as 0, not -15.
        if (entry.raceNumber == settings.get(keys::contractedNumber)) {
            settings.add(keys::climbReputation, gain);
            settings.set(keys::climbReputationGain, gain);
        } else {
            const int reputation = saturate(std::int64_t{career.getAIReputation(car)} + gain);
            settings.set(keys::aiReputation(car), std::max(reputation, 0));
        }
    }
}

void keepBestFinish(Settings& settings, int place) {
    std::string track = settings.get(keys::currentTrack);
    if (readRaceType(settings) == RaceType::Event) {
        logLine("This is an Event Race (Challenge), set track index to 1");
        track = "1";
    }
    const auto key = keys::bestFinishPosition(settings.get(keys::currentSeriesIndex), track);
    const int best = settings.get(key);
    // A stored value of 0 or less means that there is no best finish yet. With 5 stored, place 2
    // gives 3 and replaces it, while place 4 gives 5 again and writes nothing.
    if (best <= 0 || place + 1 < best) settings.set(key, place + 1);
}

}  // namespace

std::vector<ClassifiedCar> readClassification(const Settings& settings, std::optional<int> finalLap) {
    const std::int64_t lastLap = finalLap.value_or(settings.get(keys::raceLaps));
    std::vector<ClassifiedCar> field;
    for (int place = 0; place < storedPlaces; ++place) {
        // A place stored as both a finish and a retirement counts as a finish. A place stored as
        // neither is skipped, so an index into the field need not equal the car's place.
        if (settings.has(keys::finishPosition(place))) {
            const int time = settings.get(keys::finishTime(place));
            field.push_back({.place = place,
                             .raceNumber = settings.get(keys::finishPosition(place)),
                             .gap = finisherGap(time),
                             .tookFlag = time != notRunningTime});
        } else if (settings.has(keys::dnfPosition(place))) {
            const int number = settings.get(keys::dnfPosition(place));
            // With a final lap of 40, a car that stopped on lap 33 is 7 laps down and reads "+7
            // LAPS". The 64-bit lastLap keeps the subtraction from overflowing on extreme stored
            // values.
            const std::int64_t lapsDown = lastLap - settings.get(keys::dnfLap(place));
            field.push_back({place, number, retirementGap(lapsDown), lapsDown, false});
        }
    }
    // The winner's gap is emptied only when place 0 was stored. If the list starts further down,
    // its first car keeps its gap.
    if (!field.empty() && field.front().place == 0) field.front().gap.clear();
    return field;
}

int playerRaceNumber(const Settings& settings) {
    return settings.get(isCareer(settings) ? keys::contractedNumber : keys::carChoice);
}

PlayerFinish playerFinish(const Settings& settings, const std::vector<ClassifiedCar>& field, int runningPlace) {
    const int number = playerRaceNumber(settings);
    const auto own = std::ranges::find(field, number, &ClassifiedCar::raceNumber);
    if (own == field.end()) return {.place = runningPlace};
    // A car stored as a finisher with notRunningTime also counts as retired here, because its
    // tookFlag is false.
    return {.place = own->place, .retired = !own->tookFlag};
}

// The place must not be negative, as -1 would divide by zero. A win is worth 100 before the AI
// level counts, second place 55 and third 40, and each level adds a tenth. At level 3 second place
// gives 13 * 55 / 10 = 71.5, rounded to 72; at level 1 it gives 60.5, rounded to the even 60.
int raceExperience(int aiLevel, int place) {
    constexpr int sharedByPlace = 90;
    constexpr int forFinishing = 10;
    constexpr double levelsToDouble = 10;
    const int base = sharedByPlace / (place + 1) + forFinishing;
    // Dividing last keeps a half exact.
    return roundHalfEven((std::max(aiLevel, 0) + levelsToDouble) * base / levelsToDouble);
}

PlayerFinish bookResults(Settings& settings, const DriverNames& cars, int runningPlace) {
    settings.erase(keys::activePath, keys::midRaceLoading);
    // Only the places are booked, not the gaps.
    const std::vector<ClassifiedCar> field = readClassification(settings, std::nullopt);
    const PlayerFinish player = playerFinish(settings, field, runningPlace);
    settings.set(keys::finishPos, player.place + 1);
    // These steps add to stored totals, so they run once for each race. The mark is set after
    // them, and a second call passes over the whole block.
    if (settings.get(keys::expAdded) == 0) {
        grantExperience(settings, player.place);
        if (readRaceType(settings) == RaceType::Championship) completeRound(settings, field, player.place);
        if (isCareer(settings)) updateReputations(settings, cars, field);
        settings.set(keys::expAdded, 1);
    }
    // This may run again for the same race, since an equal finish does not replace the stored one.
    keepBestFinish(settings, player.place);
    settings.set(keys::raceWinnings, 0);
    return player;
}

std::string experienceLine(const Settings& settings) {
    std::string line = settings.get(keys::expInfo);
    const std::size_t figures = line.find(" (");
    const std::optional<int> gained =
        line.starts_with('+') && figures != std::string::npos ? parseInt(line.substr(0, figures)) : std::nullopt;
    // Text that does not have the form of experienceText is handed back as it was stored. From
    // "+25 (137/150)" only the 25 is kept, and the other two figures are read afresh.
    if (!gained) return line;
    return experienceText(*gained, settings.get(keys::exp), GameData::levelExp(settings.get(keys::level)));
}

std::string_view sceneAfterResults(const Settings& settings, const DriverNames& cars) {
    if (settings.has(keys::eventReplay)) return scenes::mainMenu;
    if (readRaceType(settings) == RaceType::Championship) {
        return isCareer(settings) ? scenes::climbHub : scenes::championshipHub;
    }
    // Outside a championship, a mod series goes to the main menu, past the rewards scene. A
    // replayed event has already left above, whatever its race type.
    return cars.mods().isModSeries(racedCarset(settings)) ? scenes::mainMenu : scenes::raceRewards;
}

}  // namespace corvane
