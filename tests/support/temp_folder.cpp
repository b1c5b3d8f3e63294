/*
 * Makes and removes folders for tests, and finds the build folder.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/files.h"

namespace corvane::test {

TempFolder::TempFolder() {
    // mkdtemp() replaces the X's in place, so afterwards pattern holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all() reports failure without throwing filesystem errors out of
    // the destructor.
    std::error_code ignored;
    remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& relative, std::string_view bytes) const {
    auto file = path_ / relative;
    create_directories(file.parent_path());
    // The stream is a temporary, closed by the end of this statement, so the file can be read once
    // its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::filesystem::path buildFolder() {
    // Programs may lie one folder below the content.
    const auto folder = programFolder();
    return exists(folder / "generated") ? folder : folder.parent_path();
}

}  // namespace corvane::test
