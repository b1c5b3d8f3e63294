/*
 * Loads the settings from an SQLite file once, at construction, and afterwards writes back only
 * the keys that Settings lists as unsaved. A file that cannot be read is moved aside and play
 * starts from empty settings. The database is opened for writing on the first commit with changes,
 * and after a failure it is dropped and opened afresh on a later try. Failures surface only as
 * flags that takeTrouble() hands out.
 */
#include "save/save_file.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "save/sqlite.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Mode = sqlite::Database::Mode;
using Type = sqlite::Statement::Type;

// The 30 calls after a failure that find changes only count down; the 31st tries again.
constexpr int commitsBetweenRetries = 30;

// The database and what SQLite keeps beside it. The database is last, so that an interrupted move is taken up again.
constexpr const char* fileSuffixes[] = {"-shm", "-wal", "-journal", ""};

// += appends to the file name itself, giving "save.db-wal", where / would name a child of it.
fs::path withSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

// Anything not known to be missing counts as there, including a dangling link or a path that may
// not be examined, so no new database is made over it.
bool isThere(const fs::path& path) {
    std::error_code error;
    return symlink_status(path, error).type() != fs::file_type::not_found && error != std::errc::not_a_directory;
}

// On failure file_size answers the largest possible value, so the size alone would pass for
// contents.
bool hasContents(const fs::path& file) {
    std::error_code error;
    return file_size(file, error) > 0 && !error;
}

// None when the file is damaged.
std::optional<Settings::Values> readValues(const fs::path& file, Mode mode) {
    sqlite::Database database(file, mode);
    // SQLite answers a single "ok" for a sound file and descriptions of the problems otherwise.
    if (auto check = database.query("PRAGMA integrity_check"); !check.next() || check.text(0) != "ok") return {};

    Settings::Values values;
    for (auto row = database.query("SELECT key, value FROM settings"); row.next();) {
        switch (row.type(1)) {
            // SQLite integers have 64 bits, so 5000000000 is read as 2147483647.
            case Type::Integer: values[row.text(0)] = saturate(row.integer(1)); break;
            case Type::Real: values[row.text(0)] = static_cast<float>(row.real(1)); break;
            case Type::Text: values[row.text(0)] = row.text(1); break;
            case Type::Other: break;
        }
    }
    return values;
}

std::optional<Settings::Values> tryReading(const fs::path& file) {
    // SQLite would take an emptied file for a new database and delete its log.
    if (!hasContents(file)) return std::nullopt;
    // Frozen is tried only after an error that is not damage, and only if no log with contents
    // lies beside the file. A failed integrity check returns at once, without a second try.
    for (const Mode mode : {Mode::Inspect, Mode::Frozen}) {
        try {
            return readValues(file, mode);
        } catch (const sqlite::Error& error) {
            logLine("Cannot read the save: {}", error.what());
            if (error.damaged() || hasContents(withSuffix(file, "-wal"))) break;
        }
    }
    return std::nullopt;
}

// The file appears whole or not at all, so one without its table is always a damaged one.
void createDatabase(const fs::path& file) {
    const fs::path draft = withSuffix(file, ".new");
    create_directories(file.parent_path());
    // Leftovers of an interrupted attempt must go first, or CREATE TABLE would meet the table
    // already there.
    for (const char* suffix : fileSuffixes) remove(withSuffix(draft, suffix));
    // The Database is a temporary, gone at the end of this statement and so before the rename.
    sqlite::Database(draft, Mode::Create)
        .execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA journal_mode = WAL");
    rename(draft, file);
}

}  // namespace

// load() uses file_ and sets the damage flags, so settings_ must stay the last member: declared
// earlier, it would run before they are initialised.
SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)), file_(folder_ / "save.db"), settings_(load()) {}

// Makes one last try, without the rest, if writes were failing. Otherwise nothing is written here,
// so changes since the last commit() need another call before destruction.
SaveFile::~SaveFile() {
    if (!failing_) return;
    commitsUntilRetry_ = 0;
    commit();
}

Settings::Values SaveFile::load() {
    // A log with contents but no database is not a fresh start; it is treated as a damaged save.
    if (!isThere(file_) && !hasContents(withSuffix(file_, "-wal"))) return {};
    if (auto values = tryReading(file_)) return std::move(*values);
    reportDamage_ = true;
    mustSetAside_ = !setAside();
    return {};
}

bool SaveFile::setAside() {
    std::error_code error;
    fs::path aside;
    // Finds the first unused name: with damaged-save-1 and damaged-save-2 present, it takes
    // damaged-save-3.
    for (int number = 1; aside.empty() || exists(aside, error); ++number) {
        aside = folder_ / fmt::format("damaged-save-{}", number);
    }
    create_directory(aside, error);
    for (const char* suffix : fileSuffixes) {
        const fs::path file = withSuffix(file_, suffix);
        // The first failed move leaves error set, which skips the remaining ones and keeps the
        // database in place.
        if (!error && isThere(file)) rename(file, aside / file.filename(), error);
    }
    if (!error) logLine("The damaged save was moved to {}", aside.string());
    return !error;
}

void SaveFile::commit() {
    if (settings_.unsaved().empty() || commitsUntilRetry_-- > 0) return;
    try {
        write();
        // Reached only when write() did not throw, so after a failure the names stay unsaved for
        // the next try.
        settings_.markSaved();
        failing_ = false;
        commitsUntilRetry_ = 0;
    } catch (const std::runtime_error& error) {
        database_.reset();
        commitsUntilRetry_ = commitsBetweenRetries;
        if (std::exchange(failing_, true)) return;
        reportFailure_ = true;
        logLine("Cannot write the save: {}", error.what());
    }
}

void SaveFile::connect() {
    // Thrown before anything is created, and caught by commit(), which tries the move again later.
    if (mustSetAside_ && !setAside()) throw std::runtime_error("the damaged save is in the way");
    mustSetAside_ = false;
    if (!isThere(file_)) createDatabase(file_);
    database_ = std::make_unique<sqlite::Database>(file_, Mode::Existing);
    // In WAL mode this can lose the latest commits in a power cut, but does not corrupt the file.
    database_->execute("PRAGMA synchronous = NORMAL");
}

void SaveFile::write() {
    if (!database_) connect();
    sqlite::Transaction transaction(*database_);
    auto store = database_->prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    auto erase = database_->prepare("DELETE FROM settings WHERE key = ?");
    const auto writeKey = [&](const std::string& name) {
        // An unsaved name without a value was erased, so its row is deleted.
        if (const Settings::Value* value = settings_.find(name)) {
            std::visit([&](const auto& typed) { store.with(name, typed).next(); }, *value);
        } else {
            erase.with(name).next();
        }
    };

    for (const std::string& name : settings_.unsaved()) writeKey(name);
    if (failing_) {
        // The file may be a new one by now.
        for (const auto& [name, value] : settings_.all()) writeKey(name);
    }
    transaction.commit();
}

// Gives one trouble per call, damage first; if both are pending, the second call answers
// CannotWrite.
std::optional<SaveFile::Trouble> SaveFile::takeTrouble() {
    if (std::exchange(reportDamage_, false)) return Trouble::Damaged;
    if (std::exchange(reportFailure_, false)) return Trouble::CannotWrite;
    return std::nullopt;
}

}  // namespace corvane
