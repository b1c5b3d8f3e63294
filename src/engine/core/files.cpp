/*
 * Reads and replaces whole files, checks entry names and locates the program, reporting failure by
 * return value. A write goes to a draft beside the target, which is renamed over it only once its
 * bytes are synced and the file is closed.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace corvane {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path draft = fs::path(path) += ".partial";
    std::error_code error;
    // Mode "x" below refuses an existing file, so a leftover draft has to go first.
    fs::remove(draft, error);
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (!file) return false;
    // fwrite answers 0 for an item of no bytes, so empty content skips it.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

bool isPlainName(std::string_view name) {
    // The explicit length keeps the null character in the set.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace corvane
