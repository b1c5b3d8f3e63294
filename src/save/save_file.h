#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "save/settings.h"

namespace corvane {

namespace sqlite {
class Database;
}

// Keeps the settings on disk, as save.db in the data folder. Nothing here fails: a save that cannot be read is moved
// into a folder of its own, and what cannot be written is kept in memory until it can.
class SaveFile {
public:
    enum class Trouble { Damaged, CannotWrite };

    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile();

    Settings& settings() { return settings_; }

    // Writes what has changed, all of it or none. Call once a frame: after a failure it rests for some calls.
    void commit();

    // What the player has not been told yet. A spell of failing writes is reported once.
    std::optional<Trouble> takeTrouble();

private:
    Settings::Values load();
    bool setAside();
    void connect();
    void write();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool mustSetAside_ = false;
    bool reportDamage_ = false;
    bool reportFailure_ = false;
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
    std::unique_ptr<sqlite::Database> database_;
    Settings settings_;
};

}  // namespace corvane
