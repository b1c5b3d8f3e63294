#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Settings;

// The career's rules and its stored state. It keeps nothing itself, so any number of these may share a store.
// The stored numbers are answered as they are: check the round against the calendar before indexing with it.
class ClimbData {
public:
    // The career's carsets, from the top of the ladder down.
    static constexpr std::array<std::string_view, 4> seriesArray = {"cup25", "xfi25", "cts25", "arc25"};
    static constexpr int firstSeason = 1;
    static constexpr int preSeasonRound = -1;
    static constexpr int startingReputation = 250;

    explicit ClimbData(Settings& settings) : settings_(settings) {}

    // These three store their starting value when there is none.
    int getClimbSeason();
    // The index of the next race; preSeasonRound before the first, the calendar's length after the last.
    int getSeasonRound();
    int getReputation();

    // These two answer the new round.
    int resetSeasonRound();
    int incrementRound();
    void incrementSeason();

    // The carset of the player's contract; none without a drive.
    std::optional<std::string> getCurrentSeries() const;
    // None while there is no career.
    std::optional<std::string> getPlayerName() const;
    std::optional<std::string> getPlayerFirstName() const;
    std::optional<std::string> getPlayerLastName() const;
    int getAIReputation(const CarId& car) const;

    // The carset that suits the player's reputation.
    std::string_view getSeriesFromRep();
    // The rarity of the cars that the carset's teams offer the player: 1, 2 or 4, or 0 for no offer.
    int getRatingFromRep(std::string_view carset);

    // A carset that is not the career's races the calendar of the top one.
    static std::string_view getSeriesCalendar(std::string_view carset);
    static int getSeriesLength(std::string_view carset);
    // "CUP" for "cup25".
    static std::string seriesTypeFromPrefix(std::string_view carset);

    // The place, from 1, that the car's team expects.
    static int calcTargetPos(const DriverNames& cars, const CarId& car);
    // A race changes a driver's reputation by the sum of these two. `finishPos` counts from 0, `targetPos` from 1.
    static int calcBaseElo(int finishPos);
    static int calcEloDiffFromTarget(int finishPos, int targetPos);

    // The team's verdict on a driver whose average place is `actual`.
    static std::string_view loadPerformanceComments(int target, int actual);

private:
    Settings& settings_;
};

}  // namespace corvane
