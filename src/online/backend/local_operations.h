#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "online/backend/backend_database.h"
#include "online/backend/json_fields.h"
#include "online/backend/protocol.h"

// The operations of the local backend. LocalBackend has checked the caller's rights before one runs, and undoes
// whatever a refused one wrote.
namespace corvane::local {

struct Call {
    BackendDatabase& database;
    const Json& body;
    std::int64_t now;
    std::filesystem::path outbox;
    std::string playerId;  // the ticket's holder; empty for an operation that needs no ticket
};

struct Refusal {
    protocol::Error error;
    std::string field = {};  // the one that `detail` is about, if any
    std::string detail = {};
};

// The data of a success, or a refusal.
using Outcome = std::variant<Json, Refusal>;

inline Refusal invalidField(std::string field, std::string detail) {
    return {protocol::invalidParams, std::move(field), std::move(detail)};
}

Outcome login(const Call& call);
Outcome registerUser(const Call& call);
Outcome getProfile(const Call& call);
Outcome setContactEmail(const Call& call);
Outcome setDisplayName(const Call& call);
Outcome sendRecoveryEmail(const Call& call);
Outcome resetPassword(const Call& call);

Outcome getTitleData(const Call& call);
Outcome setTitleData(const Call& call);
Outcome getUserData(const Call& call);
Outcome updateUserData(const Call& call);
Outcome adminUpdateUserData(const Call& call);

Outcome updateStatistics(const Call& call);
Outcome getLeaderboard(const Call& call);
Outcome getLeaderboardAroundPlayer(const Call& call);

}  // namespace corvane::local
