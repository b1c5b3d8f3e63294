#pragma once

#include <filesystem>
#include <string_view>

namespace corvane::test {

// An empty folder that is removed, with all in it, when this goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file, making the folders above it, and answers its path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// Where the game's programs and its content are.
std::filesystem::path buildFolder();

}  // namespace corvane::test
