#pragma once

#include <filesystem>

namespace corvane::content {

// Rewrites an opaque PNG without compression, for a large picture that must load quickly. Throws when it fails.
void storeUncompressed(const std::filesystem::path& file);

}  // namespace corvane::content
