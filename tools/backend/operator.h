#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What the operator can do to the local backend in a folder, whether or not a game or a server is using it.
// Each answers why it failed, or none. One that takes `say` tells it what else the operator should know of what it did.
namespace corvane {

using Say = std::function<void(const std::string& line)>;

// What a command says as it makes a backend where the folder held none, so that a mistyped folder is seen at once.
// Only `title-data` and `serve` make one: a new backend has no players and no scores for the others.
std::string newBackendIn(const std::filesystem::path& backendFolder);

struct TitleEntry {
    std::string key;
    std::optional<std::string> value;  // none withdraws the key
};

// Publishes all of them, or none. A value that the game could not use is refused, and so is one that does not suit
// the values that go with it: those published with it, else those published before. Withdrawing is always taken.
// Where the folder holds no backend yet, one is made there, and `say` hears where.
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::span<const TitleEntry> entries,
                                        const Say& say = {});
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::string_view key,
                                        std::optional<std::string_view> value);

// Answers how many scores the board held. A board that the game does not show is refused, and so is everything when
// the data cannot be used or the folder holds no backend.
std::variant<std::int64_t, std::string> clearBoard(const std::filesystem::path& backendFolder,
                                                   std::string_view statistic);

// `player` is an id, a user name or an e-mail address. A gift of the same kind that is still waiting is replaced, and
// `say` hears which.
std::optional<std::string> giveGift(const std::filesystem::path& backendFolder, std::string_view player,
                                    std::string_view key, std::string_view value, const Say& say = {});

}  // namespace corvane
