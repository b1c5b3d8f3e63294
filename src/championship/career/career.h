#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "championship/race_start.h"
#include "championship/season.h"
#include "rules/climb_data.h"

namespace corvane {

class Random;

// The course of the career: its contracts, weeks and seasons. It keeps nothing itself, so the game may be quit at any
// point. The numbers behind it are ClimbData's.
class Career {
public:
    // What the next advance does.
    enum class Step { NeedContract, StartSeason, Race, NextRound, EndSeason };

    explicit Career(const DriverNames& cars);

    // Replaces any earlier career. `difficulty` runs from 1 to 3.
    void create(std::string_view firstName, std::string_view lastName, int difficulty);
    void grantStarterCars();

    ClimbData& data() { return data_; }
    std::optional<CarId> contractedCar() const;
    // The contracted series' circuits; the top series' without a contract.
    std::vector<int> calendar() const;
    // From preSeasonRound to the calendar's length, whatever is stored.
    int round();
    int year();
    // The player's place in a round, from 1; 0 when it was not raced.
    int result(int round) const;
    // The laps of a round on that circuit, as its start will store them.
    int raceLaps(int trackId) const;

    // The cars whose teams want the player now; always at least one.
    std::vector<CarId> generateOffers(Random& random);
    void newContract(const CarId& car);
    // Stores the contract's target and the average finish so far.
    void calcStats();
    std::vector<Standing> standings() { return season_.standings(cars_); }

    Step nextStep();
    // Takes that step and answers it. After Step::Race the championship hub is set up to be opened.
    Step advanceTime();

private:
    int difficulty() const;
    LapsSetup raceSetup() const;
    std::string_view trackList() const;
    void resetCareerState();
    std::vector<CarId> offerPool(int wanted);
    void resetSeason();
    void advanceToRace(const CarId& car);
    void resetPoints(std::string_view carset);

    const DriverNames& cars_;
    Settings& settings_;
    ClimbData data_;
    Season season_;
};

}  // namespace corvane
