#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What the operator can do to the local backend in a folder, whether or not a game or a server is using it.
// Each answers why it failed, or none.
namespace corvane {

struct TitleEntry {
    std::string key;
    std::optional<std::string> value;  // none withdraws the key
};

// Publishes all of them, or none. A value that the game could not use is refused, and so is one that does not suit
// the values that go with it: those published with it, else those published before. Withdrawing is always taken.
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder,
                                        std::span<const TitleEntry> entries);
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::string_view key,
                                        std::optional<std::string_view> value);

// Answers how many scores the board held. A board that the game does not show is refused, and so is everything when
// the data cannot be used.
std::variant<std::int64_t, std::string> clearBoard(const std::filesystem::path& backendFolder,
                                                   std::string_view statistic);

// `player` is an id, a user name or an e-mail address. A gift of the same kind that is still waiting is replaced.
std::optional<std::string> giveGift(const std::filesystem::path& backendFolder, std::string_view player,
                                    std::string_view key, std::string_view value);

}  // namespace corvane
