/*
 * Stores the local backend's accounts, tickets, recovery codes, data and scores in one SQLite
 * file. Opening it creates whatever tables are absent, and the methods then run short statements
 * with bound values over the one connection. Methods that run several statements do not group
 * them; a caller that needs all or nothing holds a transaction from beginTransaction() around the
 * call. A board's order comes from the value and then the row's serial, and both ranking queries
 * and the way scores are saved depend on it.
 */
#include "online/backend/backend_database.h"

#include "engine/core/numbers.h"

namespace corvane {
namespace {

// This runs at each opening, and IF NOT EXISTS leaves existing tables and their rows alone. It
// also means that a changed column here does not reach a file that already has the table. The busy
// timeout is in milliseconds. The ranking index has the same order as the ranking queries, so a
// board can be read without sorting it.
constexpr const char* schema = R"(
    PRAGMA busy_timeout = 5000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY COLLATE NOCASE,
        username TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        display_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        contact_email TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tickets (
        digest TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS recovery_codes (
        serial INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player TEXT NOT NULL, expires INTEGER NOT NULL,
        spent INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS data (
        owner TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (owner, key));
    CREATE TABLE IF NOT EXISTS scores (
        serial INTEGER PRIMARY KEY, statistic TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,
        UNIQUE (player, statistic));
    CREATE INDEX IF NOT EXISTS ranking ON scores (statistic, value DESC, serial);
    CREATE TABLE IF NOT EXISTS board_subjects (statistic TEXT PRIMARY KEY, subject TEXT NOT NULL);
)";

// A column name cannot be bound as a parameter, so it is joined into the SQL text. It comes from
// this fixed set, while the value searched for is bound.
std::string columnOf(AccountField field) {
    switch (field) {
        case AccountField::Id: break;
        case AccountField::Username: return "username";
        case AccountField::Email: return "email";
        case AccountField::DisplayName: return "display_name";
    }
    return "id";
}

// Reads the first column of the first row, or 0 if there is no row.
std::int64_t onlyNumber(sqlite::Statement row) {
    return row.next() ? row.integer(0) : 0;
}

}  // namespace

BackendDatabase::BackendDatabase(const std::filesystem::path& file) : sql_(file, sqlite::Database::Mode::Create) {
    sql_.execute(schema);
}

std::optional<Account> BackendDatabase::findAccount(AccountField field, std::string_view value) {
    // The order of these columns must match the indexes read below.
    const std::string select = "SELECT id, username, email, display_name, password_hash, contact_email FROM accounts";
    sqlite::Statement row = sql_.query(select + " WHERE " + columnOf(field) + " = ?", value);
    if (!row.next()) return std::nullopt;
    return Account{.id = row.text(0),
                   .username = row.text(1),
                   .email = row.text(2),
                   .displayName = row.text(3),
                   .passwordHash = row.text(4),
                   .contactEmail = row.text(5)};
}

void BackendDatabase::saveAccount(const Account& account) {
    // VALUES names no columns, so the order follows the table in the schema. For a known id, only
    // the display name, password hash and contact email change; the stored username and email
    // stay. The conflict clause covers the id alone, so a username, email or display name held by
    // another account makes the statement fail.
    sql_.run(
        "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (id) DO UPDATE SET display_name = ?4, password_hash = ?5, contact_email = ?6",
        account.id, account.username, account.email, account.displayName, account.passwordHash, account.contactEmail);
}

void BackendDatabase::addTicket(std::string_view digest, std::string_view playerId, std::int64_t expires) {
    sql_.run("INSERT INTO tickets VALUES (?, ?, ?)", digest, playerId, expires);
}

std::optional<std::string> BackendDatabase::ticketHolder(std::string_view digest, std::int64_t now) {
    // A ticket that expires at 100 is good at 99 and no longer at 100. dropExpiredTickets()
    // deletes with <=, the exact opposite, so it removes no ticket that would still be accepted
    // here.
    sqlite::Statement row = sql_.query("SELECT player FROM tickets WHERE digest = ? AND expires > ?", digest, now);
    return row.next() ? std::optional(row.text(0)) : std::nullopt;
}

void BackendDatabase::dropExpiredTickets(std::int64_t now) {
    sql_.run("DELETE FROM tickets WHERE expires <= ?", now);
}

std::int64_t BackendDatabase::addRecoveryCode(std::string_view digest, std::string_view playerId,
                                              std::int64_t expires) {
    sql_.run("INSERT INTO recovery_codes (digest, player, expires) VALUES (?, ?, ?)", digest, playerId, expires);
    // The serial is the table's INTEGER PRIMARY KEY, which SQLite makes the row id. This must
    // directly follow the insert, since another insert on the connection would change the answer.
    return onlyNumber(sql_.query("SELECT last_insert_rowid()"));
}

// Expired and spent codes are returned too, so the caller has to check both fields.
std::optional<RecoveryCode> BackendDatabase::findRecoveryCode(std::string_view digest) {
    sqlite::Statement row = sql_.query("SELECT player, expires, spent FROM recovery_codes WHERE digest = ?", digest);
    if (!row.next()) return std::nullopt;
    return RecoveryCode{.playerId = row.text(0), .expires = row.integer(1), .spent = row.integer(2) != 0};
}

void BackendDatabase::revokeTicketsAndCodes(std::string_view playerId) {
    sql_.run("DELETE FROM tickets WHERE player = ?", playerId);
    // Tickets are deleted, but codes stay as spent rows, so a later lookup can tell a used code
    // from an unknown one.
    sql_.run("UPDATE recovery_codes SET spent = 1 WHERE player = ?", playerId);
}

DataTable BackendDatabase::data(std::string_view owner) {
    DataTable table;
    sqlite::Statement rows = sql_.query("SELECT key, value FROM data WHERE owner = ?", owner);
    while (rows.next()) table.emplace(rows.text(0), rows.text(1));
    return table;
}

std::int64_t BackendDatabase::countData(std::string_view owner) {
    return onlyNumber(sql_.query("SELECT count(*) FROM data WHERE owner = ?", owner));
}

void BackendDatabase::setData(std::string_view owner, std::string_view key, std::string_view value) {
    // The primary key is the owner and key together, so this replaces the value of that pair and
    // leaves the same key of other owners alone.
    sql_.run("INSERT OR REPLACE INTO data VALUES (?, ?, ?)", owner, key, value);
}

void BackendDatabase::eraseData(std::string_view owner, std::string_view key) {
    sql_.run("DELETE FROM data WHERE owner = ? AND key = ?", owner, key);
}

void BackendDatabase::keepBestScore(std::string_view statistic, std::string_view playerId, int value) {
    // A better score is a new row, and so ranks behind the equal ones already there.
    sql_.run("DELETE FROM scores WHERE statistic = ? AND player = ? AND value < ?", statistic, playerId, value);
    // A row that survived the delete is equal or better, and the unique pair of player and
    // statistic makes this insert do nothing. With 50 stored, posting 40 or 50 keeps the row and
    // its place; posting 60 deletes it and inserts one with the highest serial.
    sql_.run("INSERT OR IGNORE INTO scores (statistic, player, value) VALUES (?, ?, ?)", statistic, playerId, value);
}

std::int64_t BackendDatabase::countScores(std::string_view playerId) {
    return onlyNumber(sql_.query("SELECT count(*) FROM scores WHERE player = ?", playerId));
}

std::optional<int> BackendDatabase::positionOf(std::string_view statistic, std::string_view playerId) {
    // Rows are numbered over the whole board before the outer query picks the player; filtering
    // inside would number that player's row 0 whatever the rank. Values 90, 70 and 70 with serials
    // 4, 2 and 7 get positions 0, 1 and 2.
    sqlite::Statement row = sql_.query(
        "SELECT position FROM ("
        "  SELECT player, row_number() OVER (ORDER BY value DESC, serial) - 1 AS position"
        "  FROM scores WHERE statistic = ?) "
        "WHERE player = ?",
        statistic, playerId);
    return row.next() ? std::optional(saturate(row.integer(0))) : std::nullopt;
}

std::vector<BoardEntry> BackendDatabase::ranking(std::string_view statistic, int start, int count) {
    sqlite::Statement rows = sql_.query(
        "SELECT player, display_name, value FROM scores JOIN accounts ON accounts.id = scores.player "
        "WHERE statistic = ? ORDER BY value DESC, serial LIMIT ? OFFSET ?",
        statistic, count, start);
    std::vector<BoardEntry> entries;
    while (rows.next()) {
        // The size is read before the entry is added, so with start 10 the first two entries get
        // positions 10 and 11.
        entries.push_back({.position = start + static_cast<int>(entries.size()),
                           .playerId = rows.text(0),
                           .displayName = rows.text(1),
                           .value = saturate(rows.integer(2))});
    }
    return entries;
}

std::int64_t BackendDatabase::clearBoard(std::string_view statistic) {
    // The count has to be taken before the rows are deleted. The board's recorded subject is left
    // as it is.
    const std::int64_t held = onlyNumber(sql_.query("SELECT count(*) FROM scores WHERE statistic = ?", statistic));
    sql_.run("DELETE FROM scores WHERE statistic = ?", statistic);
    return held;
}

std::optional<std::string> BackendDatabase::boardSubject(std::string_view statistic) {
    sqlite::Statement row = sql_.query("SELECT subject FROM board_subjects WHERE statistic = ?", statistic);
    return row.next() ? std::optional(row.text(0)) : std::nullopt;
}

void BackendDatabase::setBoardSubject(std::string_view statistic, std::string_view subject) {
    // Recording a new subject does not touch the scores; clearing them is a separate call to
    // clearBoard().
    sql_.run("INSERT OR REPLACE INTO board_subjects VALUES (?, ?)", statistic, subject);
}

}  // namespace corvane
