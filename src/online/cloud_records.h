#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the cloud save and their texts, in which every number is quoted. Accounts hold texts written by
// earlier releases, so the layout never changes. A field that is missing or is not a whole number reads as none.
namespace corvane {

struct Player {
    std::optional<int> playerLevel;
    std::optional<int> playerGears;
    std::optional<int> playerMoney;
    std::optional<int> playerStarts;
    std::optional<int> playerWins;
    std::optional<int> playerGarageValue;
    std::optional<int> transferTokens;
};

struct Driver {
    std::optional<int> carUnlocked;
    std::optional<int> carClass;
    std::optional<int> carGears;
    std::vector<int> altPaints;
};

struct Series {
    std::string seriesName;
    std::vector<Driver> drivers;  // by car number
};

std::string toText(const Player& record);
std::string toText(const Series& record);

// None when the text is no such record.
std::optional<Player> parsePlayerRecord(std::string_view text);
std::optional<Series> parseSeriesRecord(std::string_view text);

}  // namespace corvane
