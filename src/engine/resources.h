#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/texture.h"

namespace corvane {

// The game's content by name ("Icons/gear"): hand-made files in content/ first, then the folders of generated/.
// Names may come from outside; one that would lead out of those folders names nothing.
class Resources {
public:
    explicit Resources(const std::filesystem::path& programFolder);

    // `extension` includes its dot.
    std::optional<std::filesystem::path> find(std::string_view name, std::string_view extension) const;

    // Loaded on first use. Null when the picture is missing or cannot be decoded.
    TexturePtr texture(std::string_view name);
    // Pictures decoded so far, again when forgotten and needed again.
    std::uint64_t decoded() const { return decoded_; }

    // Forgets the longest unused pictures that nobody holds, down to a small budget.
    void trim();

private:
    struct Cached {
        TexturePtr texture;
        std::uint64_t lastUse = 0;
    };

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Cached, std::less<>> textures_;
    std::uint64_t uses_ = 0;
    std::uint64_t decoded_ = 0;
};

}  // namespace corvane
