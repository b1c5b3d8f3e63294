#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the operator can do to the local backend in a folder, whether or not a game or a server is using it.
// Each answers why it failed, or none.
namespace corvane {

// No value deletes the key. A value that the game could not use is refused, and stores nothing.
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::string_view key,
                                        std::optional<std::string_view> value);

// Answers how many scores the board held; none when the data cannot be used.
std::optional<std::int64_t> clearBoard(const std::filesystem::path& backendFolder, std::string_view statistic);

// `player` is an id, a user name or an e-mail address. A gift of the same kind that is still waiting is replaced.
std::optional<std::string> giveGift(const std::filesystem::path& backendFolder, std::string_view player,
                                    std::string_view key, std::string_view value);

}  // namespace corvane
