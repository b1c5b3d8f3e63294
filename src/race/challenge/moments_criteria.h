#pragma once

#include "rules/challenge_criteria.h"

namespace corvane {

class EventData;
class Race;
struct CarState;

// Judges a challenge moment from what the race reports. In any other race it ignores every call. A challenge that has
// no goal ends, lost, before it begins.
class MomentsCriteria {
public:
    MomentsCriteria(Race& race, EventData& events);

    // A goal that is met stays met, and the last one wins the challenge at once. A goal whose value does not read as
    // the number it needs is never met.
    void checkMomentsCriteria(Criterion criterion, const CriterionReport& report = {});
    // Ends the challenge, won or lost. Only the first call does anything.
    void checkEndCriteria();
    void showTimeToLead();

private:
    bool checkCriteriaCompletion(const Goal& goal, const CriterionReport& report) const;
    void logJudgement(const Goal& goal, const CriterionReport& report) const;
    const CarState* findAICar(std::optional<int> carNum) const;
    void postScore(Criterion criterion, const CriterionReport& report);
    void relabel(std::size_t goal, int wreckedCars = 0);
    int completeCriteria() const;

    Race& race_;
    std::string momentSet_;
    const std::vector<Goal>& goals_;  // the race's, in the order of the challenge's rows
};

}  // namespace corvane
