#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// None of these throws.
namespace corvane {

// The bytes of a regular file; none when it is missing, unreadable, not a regular file or larger than `maxBytes`.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file as a whole or not at all.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether a text from outside can name an entry of a folder without leading out of it.
bool isPlainName(std::string_view name);

// The folder that holds the running program.
std::filesystem::path programFolder();

}  // namespace corvane
