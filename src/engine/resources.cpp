/*
 * Turns content names into files under an ordered list of root folders, and keeps decoded pictures
 * in a cache keyed by name. A texture request that succeeds stamps its entry from a running
 * counter, whether it was cached or just decoded. Trimming compares those stamps to choose among
 * the pictures that only the cache still holds.
 */
#include "engine/resources.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestPictureFile = 32 << 20;
constexpr std::size_t idleTextureBudget = 2 << 20;

}  // namespace

Resources::Resources(const fs::path& programFolder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(programFolder / "generated", ignored)) roots_.push_back(entry);
    // Directory iteration has no fixed order; sorting settles which folder wins when two hold the
    // same file.
    std::ranges::sort(roots_);
    roots_.insert(roots_.begin(), programFolder / "content");
}

std::optional<fs::path> Resources::find(std::string_view name, std::string_view extension) const {
    if (!std::ranges::all_of(split(name, '/'), isPlainName)) return std::nullopt;
    for (const fs::path& root : roots_) {
        fs::path file = root / std::string(name).append(extension);
        if (std::error_code ignored; is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

TexturePtr Resources::texture(std::string_view name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        const auto file = find(name, ".png");
        const auto bytes = file ? readFile(*file, largestPictureFile) : std::nullopt;
        auto image = bytes ? decodePng(*bytes) : std::nullopt;
        // A failure is not cached, so the next request for that name tries the files again.
        if (!image) return nullptr;
        ++decoded_;
        found = textures_.emplace(name, Cached{std::make_shared<Texture>(std::move(*image))}).first;
    }
    found->second.lastUse = ++uses_;
    return found->second.texture;
}

void Resources::trim() {
    while (true) {
        std::size_t idleBytes = 0;
        auto oldest = textures_.end();
        for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
            const Cached& cached = entry->second;
            if (cached.texture.use_count() > 1) continue;
            idleBytes += cached.texture->image().pixels.size() * sizeof(Color);
            if (oldest == textures_.end() || cached.lastUse < oldest->second.lastUse) oldest = entry;
        }
        if (idleBytes <= idleTextureBudget) return;
        // Being over the budget means that an idle entry was seen, so `oldest` is valid. Idle
        // pictures of 1.5, 1 and 0.5 MiB make 3; dropping the 1.5 one ends the loop.
        textures_.erase(oldest);
    }
}

}  // namespace corvane
