/*
 * Reads mod configurations and pictures, and keeps them for as long as the file's stamp stays the
 * same. Both lookups take the stamp first, answer null without one, and read the file only when no
 * kept entry matches. Configurations stay until clear, whereas pictures are trimmed to a budget in
 * order of last use.
 */
#include "catalogue/mod_files.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

Image greyChequer() {
    constexpr int side = 8;
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.at(x, y) = Color::rgb((x + y) % 2 == 0 ? 0x60646C : 0x9CA0A8);
    }
    return image;
}

std::shared_ptr<const ModSet> readConfig(const fs::path& path) {
    const auto text = readFile(path, maxModConfigBytes);
    auto set = text ? parseModSet(*text) : std::nullopt;
    if (set) return std::make_shared<const ModSet>(std::move(*set));
    logLine("Cannot use the mod configuration {}", path.native());
    return nullptr;
}

TexturePtr readPicture(const fs::path& path) {
    const auto bytes = readFile(path, maxModPictureBytes);
    auto image = bytes ? decodePng(*bytes) : std::nullopt;
    if (!image) logLine("Cannot use the mod picture {}", path.native());
    // A broken file gives a texture too, so that null can mean "missing" alone. The chequer is
    // kept like a real picture, which avoids decoding the file again at each lookup.
    return std::make_shared<const Texture>(image ? std::move(*image) : greyChequer(), Filter::Point);
}

}  // namespace

std::optional<ModFiles::Stamp> ModFiles::stampOf(const fs::path& path) {
    struct stat status = {};
    // lstat describes a link itself instead of its target, so a link fails the test for a regular
    // file.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Stamp{.inode = status.st_ino,
                 .size = status.st_size,
                 .changedSeconds = status.st_ctim.tv_sec,
                 .changedNanoseconds = status.st_ctim.tv_nsec};
}

bool ModFiles::exists(const fs::path& path) {
    return stampOf(path).has_value();
}

std::shared_ptr<const ModSet> ModFiles::config(const fs::path& path) {
    // Taken before reading: if the file changes in between, the older stamp no longer matches and
    // the next lookup reads again.
    const auto stamp = stampOf(path);
    if (!stamp) return nullptr;
    const auto [entry, isNew] = configs_.try_emplace(path.native());
    Config& kept = entry->second;
    // A null set is kept as well, so a broken file is parsed and logged once per change.
    if (isNew || kept.stamp != *stamp) kept = {.stamp = *stamp, .set = readConfig(path)};
    return kept.set;
}

TexturePtr ModFiles::picture(const fs::path& path) {
    const auto stamp = stampOf(path);
    if (!stamp) return nullptr;
    TexturePtr texture;
    if (const auto kept = std::ranges::find(pictures_, path.native(), &Picture::path); kept != pictures_.end()) {
        if (kept->stamp == *stamp) texture = kept->texture;
        // Erasing here and adding at the front below moves a picture to the front, and also drops
        // an outdated one.
        pictures_.erase(kept);
    }
    if (!texture) texture = readPicture(path);
    pictures_.push_front({.path = path.native(), .stamp = *stamp, .texture = texture});
    trimPictures();
    return texture;
}

void ModFiles::trimPictures() {
    std::size_t bytes = 0;
    // With a budget of 100 and sizes of 60, 30, 20 and 5, the total passes it at the third
    // picture, so the last two go, although the fourth alone would still fit. A single picture
    // over the budget is not kept at all, but the caller still gets it.
    const auto firstBeyondBudget = std::ranges::find_if(pictures_, [&](const Picture& picture) {
        bytes += picture.texture->image().pixels.size() * sizeof(Color);
        return bytes > pictureBudget_;
    });
    pictures_.erase(firstBeyondBudget, pictures_.end());
}

void ModFiles::clear() {
    configs_.clear();
    pictures_.clear();
}

}  // namespace corvane
