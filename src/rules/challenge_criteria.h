#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class Settings;

enum class Criterion {
    FinishPositionLowerThan,
    WinningMarginLessThan,
    WinningMarginMoreThan,
    WinToThirdLessThan,
    Top2Finish,
    Top2FinishAlso,
    Top3Finish,
    Top3FinishAlso,
    Top5Finish,
    Top5FinishAlso,
    AIMustWin,
    PlayerLeads,
    TimeToLead,
    PassForLeadInTurn,
    CrossTheLine,
    PlayerAvoidsWreck,
    PlayerWrecks,
    CarWrecks,
    CarWrecksAlso,
    CarAvoidsWreck,
    CarAvoidsWreckAlso,
    WreckStartLocationStraight,
    WreckStartLocationCorner,
    WreckStartPositionHigherThan,
    WreckEndLocationCorner,
    WreckEndLocationLessThanX,
    WreckTotalCars,
};

// What has just happened in the race. Each criterion looks only at the fields that concern it.
struct CriterionReport {
    int number = 0;    // a place, a car, a count or a section
    float amount = 0;  // a gap or an x
    bool onTurn = false;

    static CriterionReport section(int turn, bool onTurn) { return {.number = turn, .onTurn = onTurn}; }
};

// The most goals that a challenge has; the live moment's are numbered from 1.
inline constexpr int mostGoals = 5;

// One thing that a challenge asks for.
struct Goal {
    std::string key;
    std::optional<Criterion> criterion;  // none for a key the game does not know, which is never met
    std::string value;
};

// "<criterion>,<value>", as the backend publishes the live moment's goals. None without a comma.
std::optional<Goal> parseGoal(std::string_view entry);
// Why a race can never meet the goal ("WreckTotalCars takes a whole number"); none when it can.
std::optional<std::string> goalFault(const Goal& goal);
// The number of the car whose finish or wreck the goal asks for; none for a goal that names no car.
std::optional<int> goalCar(const Goal& goal);

// The goals of a built-in moment, or of the live one as stored. Any other moment has none.
std::vector<Goal> momentGoals(std::string_view moment, const Settings& settings);

// What the label of a goal shows beside its value.
struct GoalProgress {
    int totalTurns = 0;
    float timeToLead = 0;
    int wreckedCars = 0;
};

std::string getMomentsCriteriaName(const Goal& goal, const GoalProgress& progress);

}  // namespace corvane
