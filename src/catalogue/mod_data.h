#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/mod_config.h"
#include "save/car_id.h"

namespace corvane {

class ModFiles;
class Settings;
class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// The number, or list position, of a car that does not exist.
inline constexpr int noCarNumber = 999;

// The installed mods: each is a folder, named by its carset key, that holds "<key>.json" and PNG pictures. Game owns
// this. A CarId's number is the car's position in the mod's driver list; `carNum` is the number painted on it.
//
// Mods are outside input, so no lookup fails and none reads outside its mod's folder. Files are read once and kept
// until they change on disk, which the next lookup notices.
class ModData {
public:
    ModData(Settings& settings, std::filesystem::path modsFolder);
    ~ModData();

    const std::filesystem::path& modsFolder() const { return modsFolder_; }
    // Makes sure that the mods folder exists, if the folder above it does.
    void loadAllMods();
    // The name of every folder in the mods folder, sorted.
    std::vector<std::string> folderNames() const;
    // Forgets all that was read. Call it after installing or deleting a file: two writes within one tick of the file
    // system's clock can look alike.
    void invalidate();

    // The mod's folder; none when the key is not a plain name or there is no such folder.
    std::optional<std::filesystem::path> loadMod(std::string_view key) const;
    bool isModSeries(std::string_view key) const;
    // Null when there is no such mod, or its configuration is missing or broken.
    std::shared_ptr<const ModSet> getConfig(std::string_view key) const;

    // At most 8 characters; "Error" for a broken configuration.
    std::optional<std::string> getSeriesNiceName(std::string_view key) const;
    // In lower case, at most 10 characters.
    std::string getPhysicsModel(std::string_view key) const;
    int getNumberPosition(std::string_view key) const;
    float getNumberScale(std::string_view key) const;
    int getNumberRotation(std::string_view key) const;

    // From list position to painted number and back; noCarNumber when there is no such car.
    int getCarNum(const CarId& car) const;
    int getJsonIndexFromCarNum(std::string_view key, int carNum) const;

    // A transferred driver, else the mod's own cut to 12 characters.
    std::optional<std::string> getName(const CarId& car) const;
    // A type's full name or its short word ("Strat"), as written; "Rookie" for anything else.
    std::string getType(const CarId& car) const;
    // Three capitals at most; "ERR" and "CHV" for a car that cannot be read. Transfers do not apply here.
    std::optional<std::string> getTeam(const CarId& car) const;
    std::optional<std::string> getManufacturer(const CarId& car) const;
    // Always 1 to 4.
    int getRarity(const CarId& car) const;

    std::optional<std::string> getModSeriesName(std::string_view key, int series) const;
    std::optional<std::string> getModSeriesDesc(std::string_view key, int series) const;
    std::optional<std::string> getModSeriesTracklist(std::string_view key, int series) const;

    // Pictures are null when their file is missing, and a grey chequer when it is no usable PNG.
    TexturePtr getModSeriesImage(std::string_view key, int series) const;
    // "<key>-<carNum><suffix>.png"
    TexturePtr getTexture(std::string_view key, int carNum, std::string_view suffix = {}) const;
    TexturePtr getAltTexture(std::string_view key, int carNum, int alt) const;
    TexturePtr getManuTexture(std::string_view key, std::string_view code) const;
    // Whether getAltTexture would answer a picture, without decoding it.
    bool hasAltTexture(std::string_view key, int carNum, int alt) const;

    // Undoes the transfers of every car of every folder in the mods folder.
    void resetAllTransfers();

private:
    std::optional<ModDriver> findDriver(const CarId& car) const;
    ModSeries findSeries(std::string_view key, int series) const;
    std::optional<std::filesystem::path> picturePath(std::string_view key, std::string_view stem) const;
    TexturePtr loadPicture(std::string_view key, std::string_view stem) const;

    Settings& settings_;
    std::filesystem::path modsFolder_;
    std::unique_ptr<ModFiles> files_;
};

}  // namespace corvane
