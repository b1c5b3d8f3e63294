#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// What the backend answers, as the game sees it.
namespace corvane {

// Title data, or one player's data.
using DataTable = std::map<std::string, std::string, std::less<>>;

inline std::optional<std::string> valueIn(const DataTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found != table.end() ? std::optional(found->second) : std::nullopt;
}

struct BoardEntry {
    int position = 0;  // from 0
    std::string playerId;
    std::string displayName;
    int value = 0;
};

struct BackendError {
    int code = 0;  // the protocol's error code; 0 when the backend gave none
    // The path, ": " and the message; then a line for each detail.
    std::string report;
    // What went wrong as HTTP sees it, such as "HTTP/1.1 400 Bad Request".
    std::string httpError;
};

// What became of a request at once. Only one that was sent is ever answered.
enum class Sending { Sent, Offline, NotSignedIn };

}  // namespace corvane
