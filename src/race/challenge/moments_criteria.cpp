/*
 * Judges a challenge whose goals and rows both live in the race's state, with row n always
 * standing for goal n. The constructor builds the rows, so it has to run before a report comes in.
 * A report then finds its goal by criterion, is checked against the goal's text value, may post a
 * score and marks the row met. Once the last row is met, or the race asks for a verdict, the
 * outcome is written once and left alone after that.
 */
#include "race/challenge/moments_criteria.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "race/race.h"
#include "race/score_board.h"
#include "rules/event_data.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {

using enum Criterion;

// A caution restart goes on with the goals that the race began with. Any other load starts the challenge afresh, as
// the events offer it now.
MomentsCriteria::MomentsCriteria(Race& race, EventData& events)
    : race_(race), momentSet_(race.settings.get(keys::raceMoment)), goals_(race.state.goals) {
    if (!race.settings.has(keys::raceMoment)) return;
    // goals_ refers to race.state.goals, so goals assigned here show through it at once and the
    // loop below sees them.
    if (goals_.empty() && events.offersSetUpRace()) race.state.goals = momentGoals(momentSet_, race.settings);
    // Rows are built anew on a restart too: the goals carry over, the marks do not.
    race.state.challenge = ChallengeState{};
    for (std::size_t goal = 0; goal < goals_.size(); ++goal) {
        race.state.challenge->rows.push_back({.key = goals_[goal].key});
        relabel(goal);
    }
    // Nothing to race for would be won by anything at all.
    if (goals_.empty()) {
        // With an outcome already set, checkEndCriteria returns early. Otherwise 0 rows met of 0
        // goals would count as a win.
        race.state.challenge->outcome = ChallengeOutcome::Lost;
        race.state.challenge->withdrawn = true;
        race.state.challenge->endMessage = "This challenge is no longer running.";
    }
}

void MomentsCriteria::checkMomentsCriteria(Criterion criterion, const CriterionReport& report) {
    // The first goal with this criterion takes the report. The criteria ending in Also let a
    // second car be asked for beside the first.
    const auto goal = std::ranges::find(goals_, criterion, &Goal::criterion);
    if (goal == goals_.end()) return;
    const std::size_t row = goal - goals_.begin();
    // The label carries the running count, so it is renewed even when the count still falls short
    // of the goal.
    if (criterion == WreckTotalCars) relabel(row, report.number);
    logJudgement(*goal, report);
    if (!checkCriteriaCompletion(*goal, report)) return;

    // A goal already met is judged again, so a later report that passes posts again, as when the
    // count of wrecked cars goes on rising.
    postScore(criterion, report);
    race_.state.challenge->rows[row].met = true;
    // With three goals, the second met row returns here and the third goes on to the verdict.
    if (completeCriteria() < std::ssize(goals_)) return;
    logLine("Check The End Criteria");
    checkEndCriteria();
}

bool MomentsCriteria::checkCriteriaCompletion(const Goal& goal, const CriterionReport& report) const {
    const std::optional<int> number = parseInt(goal.value);
    const std::optional<float> amount = parseFloat(goal.value);
    // Null when the value is no number or no AI car carries it. Just the cases for a named car
    // read it.
    const CarState* namedCar = findAICar(number);
    // The goal was found by its criterion, so the optional holds a value here.
    switch (*goal.criterion) {
        case PlayerLeads:
        case TimeToLead:
        case CrossTheLine: return true;
        // Positions count from 0 and the test is strict: a value of 3 is met by positions 0, 1 and
        // 2, the first three places.
        case FinishPositionLowerThan: return number && report.number < *number;
        case WreckStartPositionHigherThan:
        case WreckTotalCars: return number && report.number >= *number;
        // Both margin tests include the limit itself, so a margin of exactly 0.5 meets a value of
        // 0.5 either way.
        case WinningMarginLessThan:
        case WinToThirdLessThan:
        case WreckEndLocationLessThanX: return amount && report.amount <= *amount;
        case WinningMarginMoreThan: return amount && report.amount >= *amount;
        // Only the cars in the places that count are reported.
        case AIMustWin:
        case Top2Finish:
        case Top2FinishAlso:
        case Top3Finish:
        case Top3FinishAlso:
        case Top5Finish:
        // An empty optional equals no number, so an unreadable value fails here without a check of
        // its own.
        case Top5FinishAlso: return number == report.number;
        case PassForLeadInTurn:
        case WreckStartLocationCorner:
        case WreckEndLocationCorner: return number == report.number && report.onTurn;
        case WreckStartLocationStraight: return number == report.number && !report.onTurn;
        case PlayerWrecks: return race_.state.playerCar().hasCrashed();
        case PlayerAvoidsWreck: return !race_.state.playerCar().hasCrashed();
        case CarWrecks:
        case CarWrecksAlso: return namedCar && namedCar->hasCrashed();
        case CarAvoidsWreck:
        // A car that is not in the field does not count as having avoided the wreck.
        case CarAvoidsWreckAlso: return namedCar && !namedCar->hasCrashed();
    }
    return false;
}

void MomentsCriteria::logJudgement(const Goal& goal, const CriterionReport& report) const {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    const CarState& player = race_.state.playerCar();
    if (goal.criterion == PlayerAvoidsWreck) {
        logLine("PlayerAvoidsWreck - Wrecking?: {}, WreckOver?: {}", word(player.isWrecking), word(player.wreckOver));
    } else if (goal.criterion == WinToThirdLessThan) {
        logLine("Beat Third Place By Less Than: {}? {}", goal.value, report.amount);
    } else if (goal.criterion == WinningMarginMoreThan) {
        logLine("Win By More Than: {}? {}", goal.value, report.amount);
    }
}

// Skips the player, so a goal that names the player's own number finds no car.
const CarState* MomentsCriteria::findAICar(std::optional<int> carNum) const {
    for (const CarState& car : race_.state.field) {
        if (!car.isPlayer && car.carNum == carNum) return &car;
    }
    return nullptr;
}

// The boards are sorted by falling score, so places and times are counted down from a base.
void MomentsCriteria::postScore(Criterion criterion, const CriterionReport& report) {
    // A score goes out only when the moment and the criterion both match, so one report posts to
    // at most one board.
    const auto postFor = [&](std::string_view moment, Criterion scored, int score) {
        if (momentSet_ != moment || criterion != scored) return;
        const std::string statistic = "Challenge" + momentSet_;
        race_.scores.sendLeaderboard({.statistic = statistic, .value = score});
    };
    // In thousandths: a timeToLead of 12.345 gives 1000000 - 12345 = 987655, and a quicker one
    // gives more.
    const int timeScore = 1000000 - roundHalfEven(race_.state.challenge->timeToLead * 1000);
    // The leader, at position 0, scores 50, and position 2 scores 48.
    postFor("QZ10SOS", FinishPositionLowerThan, 50 - report.number);
    postFor("QZ10BTTF", TimeToLead, timeScore);
    postFor("QZ10RH", TimeToLead, timeScore);
    postFor("QZ10TWF", WreckTotalCars, report.number);
    postFor("QZ10TD", WinningMarginMoreThan, roundHalfEven(report.amount * 1000));
}

void MomentsCriteria::checkEndCriteria() {
    std::optional<ChallengeState>& challenge = race_.state.challenge;
    // Both the last goal met and the end of the race lead here, so a settled win must not be
    // judged again.
    if (!challenge || challenge->outcome) return;
    if (completeCriteria() < std::ssize(goals_)) {
        challenge->outcome = ChallengeOutcome::Lost;
        challenge->endMessage = fmt::format("Almost.. ({}/{})", completeCriteria(), goals_.size());
        return;
    }
    // Set before the ticker is called, so that any check made from there finds the challenge
    // settled.
    challenge->outcome = ChallengeOutcome::Won;
    race_.settings.set(keys::momentComplete, 1);
    logLine("Checking The End Criteria");
    race_.ticker.checkFinishPositions(!race_.state.playerCar().wreckOver);
}

void MomentsCriteria::showTimeToLead() {
    const auto goal = std::ranges::find(goals_, TimeToLead, &Goal::criterion);
    if (goal != goals_.end()) relabel(goal - goals_.begin());
}

// Needs a challenge in the race's state and an index that is valid for goals_ and the rows alike.
void MomentsCriteria::relabel(std::size_t goal, int wreckedCars) {
    ChallengeState& challenge = *race_.state.challenge;
    challenge.rows[goal].label = getMomentsCriteriaName(
        goals_[goal],
        {.totalTurns = race_.state.layout.turns, .timeToLead = challenge.timeToLead, .wreckedCars = wreckedCars});
}

int MomentsCriteria::completeCriteria() const {
    return static_cast<int>(std::ranges::count_if(race_.state.challenge->rows, &ChallengeRow::met));
}

}  // namespace corvane
