/*
 * Wraps an SQLite connection, its prepared statements and its transactions in owning types that
 * throw Error when a checked call fails. A Database opens the file and prepares statements. A
 * Statement is reset and bound by with(), stepped by next(), and then read column by column for
 * the current row. A Statement may outlive its Database, because sqlite3_close_v2 puts off the
 * real close until the last statement is finalized, but a Transaction holds a plain reference and
 * must not.
 */
#include "save/sqlite.h"

#include <sqlite3.h>

#include "engine/core/text.h"

namespace corvane::sqlite {
namespace {

int checked(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Error(code, sqlite3_errstr(code));
    return code;
}

// The percent sign goes first: "a?b" becomes "a%3Fb", and escaping "%" after that would spoil it
// into "a%253Fb".
std::string uriOf(const std::filesystem::path& file) {
    return "file://" + replaceAll(replaceAll(replaceAll(absolute(file).string(), "%", "%25"), "?", "%3F"), "#", "%23");
}

}  // namespace

// SQLITE_ERROR is also what a missing table or column gives, so a file with the wrong schema
// counts as damaged.
bool Error::damaged() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Statement::Statement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

bool Statement::next() {
    return checked(sqlite3_step(handle_.get())) == SQLITE_ROW;
}

Statement::Type Statement::type(int column) const {
    switch (sqlite3_column_type(handle_.get(), column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Real;
        case SQLITE_TEXT: return Type::Text;
        default: return Type::Other;
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(handle_.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(handle_.get(), column);
}

std::string Statement::text(int column) const {
    // Fetched before the length, since fetching may convert the value, and the length then counts
    // the converted bytes. A NULL column gives an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

void Statement::reset() {
    // The result is left unchecked because it repeats the error of the last step, which next() has
    // thrown already.
    sqlite3_reset(handle_.get());
}

void Statement::bind(int index, std::int64_t value) {
    checked(sqlite3_bind_int64(handle_.get(), index, value));
}

void Statement::bind(int index, double value) {
    checked(sqlite3_bind_double(handle_.get(), index, value));
}

void Statement::bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need only live for this call.
    checked(sqlite3_bind_text64(handle_.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Database(const std::filesystem::path& file, Mode mode) : handle_(nullptr, sqlite3_close_v2) {
    const char* query = mode == Mode::Create     ? "?mode=rwc"
                        : mode == Mode::Existing ? "?mode=rw"
                        : mode == Mode::Inspect  ? "?mode=ro"
                                                 : "?mode=ro&immutable=1";
    sqlite3* handle = nullptr;
    // The flags allow the most that any mode needs; the mode in the URI narrows them.
    const int code = sqlite3_open_v2((uriOf(file) + query).c_str(), &handle,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, since a failed open usually still yields a handle that must be
    // closed.
    handle_.reset(handle);
    checked(code);
}

void Database::execute(const char* sql) {
    checked(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* handle = nullptr;
    checked(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr));
    return Statement(handle);
}

Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at once, so a competing writer shows up here and not halfway through.
    database_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* handle = database_.handle_.get();
    // Autocommit is back on after a commit, or after SQLite rolled back by itself, and then there
    // is nothing to undo. A failed COMMIT can leave the transaction open, and it ends here. Errors
    // are ignored, as a destructor must not throw.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    database_.execute("COMMIT");
}

}  // namespace corvane::sqlite
