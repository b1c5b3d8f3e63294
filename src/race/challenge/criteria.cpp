/*
 * Turns a challenge moment into a list of goals and words each goal for the screen. momentGoals()
 * takes the entries either from the built-in table or, for the live moment, from the settings, and
 * addGoal() parses both in the same way. getMomentsCriteriaName() later finds the label by the
 * criterion that addGoal() attached, and fills in the goal's value and the progress so far.
 */
#include "race/challenge/criteria.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

using enum Criterion;

// Ties a criterion to its key in the entries and to its label; addGoal() searches by key,
// getMomentsCriteriaName() by criterion.
struct CriterionRow {
    Criterion criterion;
    std::string_view key;
    // {0} is the goal's value, {1} the time to the lead and {2} the count of wrecked cars.
    std::string_view label;
};

// The keys ending in "Also" let a moment set the same kind of goal for two cars, as addGoal()
// drops a repeated key. PhotoForThree uses this to want both 12 and 8 in the top three.
constexpr auto criteria = std::to_array<CriterionRow>({
    {FinishPositionLowerThan, "FinishPositionLowerThan", "Finish In The Top {0}"},
    {WinningMarginLessThan, "WinningMarginLessThan", "Winning Margin Less Than {0}s"},
    {WinningMarginMoreThan, "WinningMarginMoreThan", "Winning Margin More Than {0}s"},
    {WinToThirdLessThan, "WinToThirdLessThan", "First To Third Less Than {0}s"},
    {Top2Finish, "Top2Finish", "Top 2 Finish - # {0}"},
    {Top2FinishAlso, "Top2FinishAlso", "Top 2 Finish - # {0}"},
    {Top3Finish, "Top3Finish", "Top 3 Finish - # {0}"},
    {Top3FinishAlso, "Top3FinishAlso", "Top 3 Finish - # {0}"},
    {Top5Finish, "Top5Finish", "Top 5 Finish - # {0}"},
    {Top5FinishAlso, "Top5FinishAlso", "Top 5 Finish - # {0}"},
    {AIMustWin, "AIMustWin", "AIMustWin"},
    {PlayerLeads, "PlayerLeads", "Lead The Race"},
    {TimeToLead, "TimeToLead", "Reached The Lead ({1}s)"},
    {PassForLeadInTurn, "PassForLeadInTurn", "Take The Lead In Turn {0}"},
    {CrossTheLine, "CrossTheLine", "Cross The Finish Line"},
    {PlayerAvoidsWreck, "PlayerAvoidsWreck", "You Do Not Wreck"},
    {PlayerWrecks, "PlayerWrecks", "You Wreck"},
    {CarWrecks, "CarWrecks", "#{0} Wrecks"},
    {CarWrecksAlso, "CarWrecksAlso", "#{0} Wrecks"},
    {CarAvoidsWreck, "CarAvoidsWreck", "#{0} Does Not Wreck"},
    {CarAvoidsWreckAlso, "CarAvoidsWreckAlso", "#{0} Does Not Wreck"},
    {WreckStartLocationStraight, "WreckStartLocationStraight", "Wreck On The Back Straight"},
    {WreckStartLocationCorner, "WreckStartLocationCorner", "Wreck In Turn {0}"},
    {WreckStartPositionHigherThan, "WreckStartPositionHigherThan", "Wreck From Position {0}+"},
    {WreckEndLocationCorner, "WreckEndLocationCorner", "Stop In Turn {0}"},
    {WreckEndLocationLessThanX, "WreckEndLocationLessThanX", "Stop Below The Apron"},
    {WreckTotalCars, "WreckTotalCars", "At Least {0} Cars Wreck ({2})"},
});

// Bounds the built-in rows and also how many settings are read for the live moment.
constexpr int mostGoals = 5;

struct Moment {
    std::string_view key;
    // In the form in which the backend publishes the live moment's: "<criterion>,<value>".
    std::array<std::string_view, mostGoals> goals;
};

// The value must stay exactly "1", which is the text that getMomentsCriteriaName() words as a win.
constexpr std::string_view win = "FinishPositionLowerThan,1";
// Rows with fewer goals leave empty entries at the end. These have no comma, so addGoal() passes
// over them.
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

// Skips an entry without a comma, and a second one of the same key.
void addGoal(std::vector<Goal>& goals, std::string_view entry) {
    const std::size_t comma = entry.find(',');
    // Without a comma this is the whole entry, which the next line then rejects.
    const std::string_view key = entry.substr(0, comma);
    // The first entry of a key wins, and the goals keep the order of their entries.
    if (comma == std::string_view::npos || std::ranges::find(goals, key, &Goal::key) != goals.end()) return;
    // A key missing from the table still becomes a goal, but without a criterion, so that a live
    // moment may name one this table lacks. The goal copies its texts and does not depend on the
    // entry afterwards.
    const auto known = std::ranges::find(criteria, key, &CriterionRow::key);
    goals.push_back({.key = std::string(key),
                     .criterion = known != criteria.end() ? std::optional(known->criterion) : std::nullopt,
                     .value = std::string(entry.substr(comma + 1))});
}

}  // namespace

// A moment that is neither live nor in the table has no goals, and the list comes back empty.
std::vector<Goal> momentGoals(std::string_view moment, const Settings& settings) {
    std::vector<Goal> goals;
    if (moment == "LiveMoment") {
        // The settings are numbered from 1. Each is parsed within its own call, so one that is
        // empty or malformed does not stop the others.
        for (int number = 1; number <= mostGoals; ++number) addGoal(goals, settings.get(keys::momentCriteria(number)));
    } else if (const auto builtIn = std::ranges::find(moments, moment, &Moment::key); builtIn != moments.end()) {
        for (const std::string_view entry : builtIn->goals) addGoal(goals, entry);
    }
    return goals;
}

std::string getMomentsCriteriaName(const Goal& goal, const GoalProgress& progress) {
    // There is no label to look up, so the raw key is shown.
    if (!goal.criterion) return goal.key;
    if (goal.criterion == FinishPositionLowerThan && goal.value == "1") return "Win The Race";
    // Compared as a number with the track's count: a value of 4 reads as the final turn where
    // there are 4 turns, and as "Take The Lead In Turn 4" where there are more.
    if (goal.criterion == PassForLeadInTurn && parseInt(goal.value) == progress.totalTurns) {
        return "Take The Lead In Final Turn";
    }
    // The result is used without a check for a miss. That holds as long as each criterion in a
    // goal has a row, which is so for goals made by addGoal().
    const std::string_view label = std::ranges::find(criteria, *goal.criterion, &CriterionRow::criterion)->label;
    // All three values are passed whatever the label uses, and the spare ones are ignored. A goal
    // of 30 wrecked cars with 12 so far reads "At Least 30 Cars Wreck (12)".
    return fmt::format(fmt::runtime(label), goal.value, progress.timeToLead, progress.wreckedCars);
}

}  // namespace corvane
