#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/driver_points.h"
#include "rules/series_index.h"

namespace corvane {

// The circuits that a series' track list leads over. An empty list stands for the first five.
std::vector<int> circuitsOf(std::string_view trackList);

// The stored championship of one series, the career's included. It keeps nothing itself, so any number of these may
// share a store. Rounds count from 0.
class Season {
public:
    Season(Settings& settings, SeriesIndex series);
    // Of the series that the player is racing; none when no series is chosen.
    static std::optional<Season> current(Settings& settings);

    const SeriesIndex& series() const { return series_; }

    // The rounds completed, which is also the index of the next. Neither is ever negative.
    int round() const;
    int length() const;
    // A season that has not seen a result yet is not worth coming back to.
    bool isUnderWay() const { return round() > 0; }
    bool isOver() const { return round() >= length(); }

    // Of the player's car.
    std::string carset() const;
    // Of the other cars, which a mod's series takes from the mod.
    std::string fieldCarset() const;
    std::vector<int> circuits() const;
    // How many cars raced its last round, the player's included, whatever has been raced since.
    int fieldSize(const DriverNames& cars) const;
    // The field's cars and the player's. Gives each car that has no points yet a stored 0.
    std::vector<Standing> standings(const DriverNames& cars);

    // Begins anew, with the chosen car, track list, race length and difficulty.
    void start(const DriverNames& cars);
    // For a season that is driven from elsewhere, as the career's is.
    void setCalendar(std::string_view trackList, int length);
    void setCar(std::string_view carset, int raceNumber, std::string_view livery);
    void setRound(int round);

    // Makes the season's car the chosen one again.
    void restoreCar();
    // Brings the calendar up to date before a round. Answers the round to race; when none is left, the season starts
    // over and the next race is a single one.
    std::optional<int> prepareRound();

    // Answers whether there is a reward to collect, which a mod's cars do not earn.
    bool end(const DriverNames& cars);
    void quit();
    // Once its reward is paid.
    void close();

private:
    void forgoReward();

    Settings& settings_;
    SeriesIndex series_;
    std::string name_;
};

}  // namespace corvane
