#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/backend/answers.h"
#include "save/sqlite.h"

namespace corvane {

struct Account {
    std::string id;
    std::string username;
    std::string email;
    std::string displayName;
    std::string passwordHash;
    std::string contactEmail;
};

// Each is unique among the accounts, whatever the case of its ASCII letters.
enum class AccountField { Id, Username, Email, DisplayName };

struct RecoveryCode {
    std::string playerId;
    std::int64_t expires = 0;
    bool spent = false;
};

// Owns the title data, as a player's id owns that player's.
inline constexpr std::string_view titleOwner = "title";

// The local backend's tables. Tickets and recovery codes are known by their digests only, and times are seconds since
// 1970. Whatever fails throws sqlite::Error, which LocalBackend catches.
class BackendDatabase {
public:
    explicit BackendDatabase(const std::filesystem::path& file);

    sqlite::Transaction beginTransaction() { return sqlite::Transaction(sql_); }

    std::optional<Account> findAccount(AccountField field, std::string_view value);
    void saveAccount(const Account& account);

    void addTicket(std::string_view digest, std::string_view playerId, std::int64_t expires);
    std::optional<std::string> ticketHolder(std::string_view digest, std::int64_t now);
    void dropExpiredTickets(std::int64_t now);

    // Answers the code's serial number.
    std::int64_t addRecoveryCode(std::string_view digest, std::string_view playerId, std::int64_t expires);
    std::optional<RecoveryCode> findRecoveryCode(std::string_view digest);
    void revokeTicketsAndCodes(std::string_view playerId);

    DataTable data(std::string_view owner);
    std::int64_t countData(std::string_view owner);
    void setData(std::string_view owner, std::string_view key, std::string_view value);
    void eraseData(std::string_view owner, std::string_view key);

    // The highest score ranks first, and of equal scores the one set earlier.
    void keepBestScore(std::string_view statistic, std::string_view playerId, int value);
    std::int64_t countScores(std::string_view playerId);
    std::optional<int> positionOf(std::string_view statistic, std::string_view playerId);
    std::vector<BoardEntry> ranking(std::string_view statistic, int start, int count);
    // Answers how many scores it held.
    std::int64_t clearBoard(std::string_view statistic);

    // What a board's scores were set for, such as the circuit of a time trial. None until that is recorded.
    std::optional<std::string> boardSubject(std::string_view statistic);
    void setBoardSubject(std::string_view statistic, std::string_view subject);

private:
    sqlite::Database sql_;
};

}  // namespace corvane
