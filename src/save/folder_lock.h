#pragma once

#include <filesystem>

namespace corvane {

// Keeps a second copy of the game out of a data folder, which it makes when it is missing. The system lets go of the
// lock however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A folder that cannot be locked at all is not contested: the game can still be played there.
    bool heldByAnother() const { return heldByAnother_; }

private:
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace corvane
