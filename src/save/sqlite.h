#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of SQLite's handles. Whatever fails throws sqlite::Error, to be caught where the transaction began.
namespace corvane::sqlite {

struct Error : std::runtime_error {
    Error(int code, const char* message) : std::runtime_error(message), code(code) {}

    // The file's contents are at fault, rather than the disk or the rights on it.
    bool damaged() const;

    int code;
};

class Statement {
public:
    enum class Type { Integer, Real, Text, Other };

    // Starts the statement afresh with these values for its parameters.
    template <class... Values>
    Statement& with(const Values&... values) {
        reset();
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Runs up to the next row; false when there is none.
    bool next();

    Type type(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* handle);

    void reset();
    void bind(int index, int value) { bind(index, std::int64_t{value}); }
    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

class Database {
public:
    enum class Mode {
        Create,    // read and write, making the file when it is missing
        Existing,  // read and write
        Inspect,   // read, leaving the file and its log as they are
        Frozen,    // read the file alone, ignoring its log; works in a folder that cannot be written
    };

    Database(const std::filesystem::path& file, Mode mode);

    // One or more statements without parameters.
    void execute(const char* sql);
    Statement prepare(std::string_view sql);

    // One statement with values for its parameters; read its rows with next().
    template <class... Values>
    Statement query(std::string_view sql, const Values&... values) {
        Statement statement = prepare(sql);
        statement.with(values...);
        return statement;
    }

    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
    }

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& database_;
};

}  // namespace corvane::sqlite
