/*
 * Turns the goals of a challenge from "<criterion>,<value>" text into Goal records, checks them
 * and words them for the player. One table ties each criterion to its key, the form of its value
 * and its label; parsing searches it by key, and later steps by criterion. momentGoals takes the
 * live moment's entries from the settings and the built-in ones from a second table, and sends
 * both through the same parser. An unknown key survives parsing without a criterion, so that
 * goalFault can name it and the label can fall back to the key.
 */
#include "rules/challenge_criteria.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

using enum Criterion;

// How a goal's value is read when it is judged. A goal that reads none is written with "Yes".
enum class ValueForm {
    WholeNumber,
    Car,  // the number of a car of the field
    Fraction,
    Yes
};

struct CriterionRow {
    Criterion criterion;
    std::string_view key;
    ValueForm value;
    // {0} is the goal's value, {1} the time to the lead and {2} the count of wrecked cars.
    std::string_view label;
};

using enum ValueForm;

// Each Criterion needs a row here, since rowOf dereferences its search unchecked. A label may
// leave out placeholders, because fmt ignores surplus arguments.
constexpr auto criteria = std::to_array<CriterionRow>({
    {FinishPositionLowerThan, "FinishPositionLowerThan", WholeNumber, "Finish In The Top {0}"},
    {WinningMarginLessThan, "WinningMarginLessThan", Fraction, "Winning Margin Less Than {0}s"},
    {WinningMarginMoreThan, "WinningMarginMoreThan", Fraction, "Winning Margin More Than {0}s"},
    {WinToThirdLessThan, "WinToThirdLessThan", Fraction, "First To Third Less Than {0}s"},
    {Top2Finish, "Top2Finish", Car, "Top 2 Finish - # {0}"},
    {Top2FinishAlso, "Top2FinishAlso", Car, "Top 2 Finish - # {0}"},
    {Top3Finish, "Top3Finish", Car, "Top 3 Finish - # {0}"},
    {Top3FinishAlso, "Top3FinishAlso", Car, "Top 3 Finish - # {0}"},
    {Top5Finish, "Top5Finish", Car, "Top 5 Finish - # {0}"},
    {Top5FinishAlso, "Top5FinishAlso", Car, "Top 5 Finish - # {0}"},
    {AIMustWin, "AIMustWin", Car, "AIMustWin"},
    {PlayerLeads, "PlayerLeads", Yes, "Lead The Race"},
    // Its value is not read; the moments that have it give 9999.
    {TimeToLead, "TimeToLead", WholeNumber, "Reached The Lead ({1}s)"},
    {PassForLeadInTurn, "PassForLeadInTurn", WholeNumber, "Take The Lead In Turn {0}"},
    {CrossTheLine, "CrossTheLine", Yes, "Cross The Finish Line"},
    {PlayerAvoidsWreck, "PlayerAvoidsWreck", Yes, "You Do Not Wreck"},
    {PlayerWrecks, "PlayerWrecks", Yes, "You Wreck"},
    {CarWrecks, "CarWrecks", Car, "#{0} Wrecks"},
    {CarWrecksAlso, "CarWrecksAlso", Car, "#{0} Wrecks"},
    {CarAvoidsWreck, "CarAvoidsWreck", Car, "#{0} Does Not Wreck"},
    {CarAvoidsWreckAlso, "CarAvoidsWreckAlso", Car, "#{0} Does Not Wreck"},
    {WreckStartLocationStraight, "WreckStartLocationStraight", WholeNumber, "Wreck On The Back Straight"},
    {WreckStartLocationCorner, "WreckStartLocationCorner", WholeNumber, "Wreck In Turn {0}"},
    {WreckStartPositionHigherThan, "WreckStartPositionHigherThan", WholeNumber, "Wreck From Position {0}+"},
    {WreckEndLocationCorner, "WreckEndLocationCorner", WholeNumber, "Stop In Turn {0}"},
    {WreckEndLocationLessThanX, "WreckEndLocationLessThanX", Fraction, "Stop Below The Apron"},
    {WreckTotalCars, "WreckTotalCars", WholeNumber, "At Least {0} Cars Wreck ({2})"},
});

struct Moment {
    std::string_view key;
    // In the form in which the backend publishes the live moment's: "<criterion>,<value>".
    std::array<std::string_view, mostGoals> goals;
};

constexpr std::string_view win = "FinishPositionLowerThan,1";
// A moment with fewer goals than mostGoals leaves the rest of its array as empty views, which
// addGoal drops for want of a comma.
constexpr auto moments = std::to_array<Moment>({
    {"Vurovur01", {win, "CarAvoidsWreck,24", "WinningMarginLessThan,0.02"}},
    {"PhotoForThree",
     {win, "WinningMarginLessThan,0.05", "WinToThirdLessThan,0.1", "Top3Finish,12", "Top3FinishAlso,8"}},
    {"QZ10TWF", {"PlayerWrecks,Yes", "WreckTotalCars,30"}},
    {"QZ10SOS", {"FinishPositionLowerThan,30", "PlayerAvoidsWreck,Yes"}},
    {"ZerlithWallride",
     {"WreckStartLocationStraight,2", "WreckStartPositionHigherThan,9", "FinishPositionLowerThan,5"}},
    {"Darlington03", {"CrossTheLine,Yes", win, "CarWrecks,97", "PlayerWrecks,Yes", "WinningMarginLessThan,0.02"}},
    {"Phoenix16", {win, "CarAvoidsWreck,19", "WinningMarginLessThan,0.01"}},
    {"WideOpenWheels", {win, "CarAvoidsWreck,5"}},
    {"WindowToTheWall", {win, "PassForLeadInTurn,2", "CarAvoidsWreck,12"}},
    {"Daytona79",
     {"WreckStartLocationStraight,3", "WreckEndLocationCorner,3", "WreckEndLocationLessThanX,-2.2", "CarWrecks,1",
      "CarAvoidsWreck,43"}},
    {"QZ10TD", {win, "WinningMarginMoreThan,0.4"}},
    {"QZ10BTTF", {"PlayerLeads,Yes", "TimeToLead,9999"}},
    {"QZ10RH", {"PlayerLeads,Yes", "TimeToLead,9999"}},
});

const CriterionRow& rowOf(Criterion criterion) {
    return *std::ranges::find(criteria, criterion, &CriterionRow::criterion);
}

// Skips an entry without a comma, and a second one of the same key.
void addGoal(std::vector<Goal>& goals, std::string_view entry) {
    std::optional<Goal> goal = parseGoal(entry);
    // The first entry of a key wins. Two cars therefore need two keys, as in PhotoForThree with
    // "Top3Finish,12" and "Top3FinishAlso,8".
    if (goal && std::ranges::find(goals, goal->key, &Goal::key) == goals.end()) goals.push_back(std::move(*goal));
}

}  // namespace

std::optional<Goal> parseGoal(std::string_view entry) {
    // Only the first comma splits, so a later one stays in the value, and spaces are not trimmed.
    // "CarWrecks,97" gives the key CarWrecks and the value 97.
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view key = entry.substr(0, comma);
    const auto known = std::ranges::find(criteria, key, &CriterionRow::key);
    // Key and value are copied into strings, so the goal may outlive the text it was parsed from.
    return Goal{.key = std::string(key),
                .criterion = known != criteria.end() ? std::optional(known->criterion) : std::nullopt,
                .value = std::string(entry.substr(comma + 1))};
}

std::optional<std::string> goalFault(const Goal& goal) {
    // This test has to come first, as rowOf needs a criterion to look up.
    if (!goal.criterion) return fmt::format("{} is no criterion that a race judges", goal.key);
    const CriterionRow& row = rowOf(*goal.criterion);
    // Only the form of the value is judged, not its range: "CarWrecks,97" passes whether or not a
    // car 97 takes part.
    switch (row.value) {
        case WholeNumber:
        case Car:
            if (!parseInt(goal.value)) return fmt::format("{} takes a whole number", row.key);
            break;
        case Fraction:
            if (!parseFloat(goal.value)) return fmt::format("{} takes a number such as 0.05", row.key);
            break;
        case Yes:
            // The comparison is exact, so "yes" is a fault as well.
            if (goal.value != "Yes") return fmt::format("{} takes Yes", row.key);
            break;
    }
    return std::nullopt;
}

std::optional<int> goalCar(const Goal& goal) {
    // The form tells a car from other whole numbers: "CarWrecks,97" answers 97, but
    // "PassForLeadInTurn,2" answers none. A car goal whose value does not parse also answers none.
    return goal.criterion && rowOf(*goal.criterion).value == Car ? parseInt(goal.value) : std::nullopt;
}

std::vector<Goal> momentGoals(std::string_view moment, const Settings& settings) {
    std::vector<Goal> goals;
    if (moment == "LiveMoment") {
        // An unusable entry does not end the loop, so goals after a gap are still found, and a
        // goal's index in the result need not be its stored number less one.
        for (int number = 1; number <= mostGoals; ++number) addGoal(goals, settings.get(keys::momentCriteria(number)));
    } else if (const auto builtIn = std::ranges::find(moments, moment, &Moment::key); builtIn != moments.end()) {
        for (const std::string_view entry : builtIn->goals) addGoal(goals, entry);
    }
    return goals;
}

std::string getMomentsCriteriaName(const Goal& goal, const GoalProgress& progress) {
    if (!goal.criterion) return goal.key;
    // The special wordings must come before the table's label, which would read "Finish In The Top
    // 1" here.
    if (goal.criterion == FinishPositionLowerThan && goal.value == "1") return "Win The Race";
    // A value that is not a number parses to none, which equals no turn count. With four turns,
    // "4" is the final turn and "2" gets the ordinary label.
    if (goal.criterion == PassForLeadInTurn && parseInt(goal.value) == progress.totalTurns) {
        return "Take The Lead In Final Turn";
    }
    const std::string_view label = rowOf(*goal.criterion).label;
    // The order of the arguments must match {0}, {1} and {2} in the table. The value goes in as
    // its stored text, so "0.05" is shown with the same digits.
    return fmt::format(fmt::runtime(label), goal.value, progress.timeToLead, progress.wreckedCars);
}

}  // namespace corvane
