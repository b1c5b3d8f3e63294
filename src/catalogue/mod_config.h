#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A mod's configuration file as its author wrote it. ModData applies the limits and defaults.
namespace corvane {

struct ModDriver {
    int carNum = 0;
    std::optional<std::string> carDriver;
    int carRarity = 0;
    std::optional<std::string> carTeam;
    std::optional<std::string> carManufacturer;
    std::optional<std::string> carType;
};

struct ModSeries {
    std::optional<std::string> seriesName;
    std::optional<std::string> seriesImage;
    std::optional<std::string> seriesDescription;
    std::optional<std::string> seriesTracklist;
};

struct ModSet {
    std::optional<std::string> modName;
    std::optional<std::string> modFolder;
    std::optional<std::string> modAuthor;
    std::optional<std::string> modPhysics;
    std::optional<std::string> modNumberPosition;
    std::optional<std::string> modNumberScale;
    std::optional<std::string> modNumberRotation;
    std::vector<ModDriver> drivers;
    std::vector<ModSeries> series;
};

// Larger files count as broken.
inline constexpr std::size_t maxModConfigBytes = std::size_t{1} << 20;
inline constexpr std::size_t maxModPictureBytes = std::size_t{32} << 20;

// Safe on any bytes: none, with the reason in the log, unless they are one JSON object in UTF-8. A number may stand
// for a text and a text for a number; a member of any other wrong type counts as absent.
std::optional<ModSet> parseModSet(std::string_view json);

}  // namespace corvane
