#pragma once

#include <string_view>

namespace corvane {

// Where a race posts its scores. It expects no answer.
class ScoreBoard {
public:
    virtual ~ScoreBoard() = default;
    virtual void sendLeaderboard(int score, std::string_view statistic) = 0;
};

}  // namespace corvane
