#pragma once

#include <string_view>

namespace corvane {

// One score that a race posts.
struct Score {
    std::string_view statistic;
    int value = 0;
    // A lap of the live time trial names the circuit it was driven on. It counts only if the trial is still running
    // there when the score goes, for the operator may have published another circuit, or ended the trial, meanwhile.
    std::string_view timeTrialCircuit;
};

// Where a race posts its scores. It expects no answer.
class ScoreBoard {
public:
    virtual ~ScoreBoard() = default;
    virtual void sendLeaderboard(const Score& score) = 0;
};

}  // namespace corvane
