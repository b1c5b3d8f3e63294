#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/mod_config.h"
#include "engine/gfx/texture.h"

namespace corvane {

// ModData's reader of files. It keeps what it has read and checks at every lookup that the file is still the same,
// which costs one system call. Only regular files count: a link could lead out of the mod's folder.
class ModFiles {
public:
    static constexpr std::size_t defaultPictureBudget = std::size_t{128} << 20;

    // Beyond `pictureBudget` bytes of pixels, the pictures that were asked for longest ago are let go.
    explicit ModFiles(std::size_t pictureBudget = defaultPictureBudget) : pictureBudget_(pictureBudget) {}

    static bool exists(const std::filesystem::path& path);

    // Null when the file is missing or broken.
    std::shared_ptr<const ModSet> config(const std::filesystem::path& path);
    // Null when the file is missing; a placeholder when it is broken.
    TexturePtr picture(const std::filesystem::path& path);

    void clear();

private:
    // Tells one version of a file from the next.
    struct Stamp {
        std::uint64_t inode;
        std::int64_t size;
        std::int64_t changedSeconds;
        std::int64_t changedNanoseconds;

        bool operator==(const Stamp&) const = default;
    };

    struct Config {
        Stamp stamp;
        std::shared_ptr<const ModSet> set;
    };

    struct Picture {
        std::string path;
        Stamp stamp;
        TexturePtr texture;
    };

    static std::optional<Stamp> stampOf(const std::filesystem::path& path);
    void trimPictures();

    std::size_t pictureBudget_;
    std::map<std::string, Config> configs_;
    // The most recently used comes first.
    std::list<Picture> pictures_;
};

}  // namespace corvane
