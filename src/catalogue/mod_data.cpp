/*
 * Answers questions about installed mods from their folders, and puts defaults in place of much
 * that is missing or out of range. A lookup goes from the carset key through getConfig or
 * loadPicture to files_, which reads the disk or hands back what it kept. findDriver and
 * findSeries pick one entry by list position, and the getters then cut or check its fields. Only a
 * driver's name can come from settings_ instead, where a transfer outranks the mod. Nothing has to
 * be loaded first: loadAllMods merely creates the folder.
 */
#include "catalogue/mod_data.h"

#include <algorithm>

#include "catalogue/car_names.h"
#include "catalogue/carsets.h"
#include "catalogue/mod_files.h"
#include "catalogue/transfers.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Text = std::optional<std::string>;

constexpr int modNameLength = 8;
constexpr int physicsNameLength = 10;
constexpr int driverNameLength = 12;
constexpr int codeLength = 3;

// A mod car is never a Pusher.
constexpr std::string_view acceptedTypes[] = {"Intimidator", "Strategist", "Closer", "Legend", "Rookie",
                                              "Dominator",   "Blocker",    "Intim",  "Strat",  "Close",
                                              "Legen",       "Rook",       "Domin",  "Block"};

Text stringLimit(const Text& text, int limit) {
    if (!text) return std::nullopt;
    return std::string(firstCharacters(*text, limit));
}

// An absent text stays absent, so that callers can tell it from an empty one. "hendon" becomes
// "HEN".
Text asCode(const Text& text) {
    if (!text) return std::nullopt;
    return toUpper(firstCharacters(*text, codeLength));
}

// Empty when the configuration is broken or lacks the member.
std::string memberText(const std::shared_ptr<const ModSet>& config, Text ModSet::*member) {
    return config ? ((*config).*member).value_or("") : "";
}

// Entries from position carNumberCount onwards stay in the configuration but cannot be reached as
// cars. The cast cannot overflow, because maxModConfigBytes also bounds how many entries a file
// can hold.
int usableDrivers(const ModSet& config) {
    return std::min(static_cast<int>(config.drivers.size()), carNumberCount);
}

std::string carPictureStem(std::string_view key, int carNum, std::string_view suffix) {
    return fmt::format("{}-{}{}", key, carNum, suffix);
}

}  // namespace

ModData::ModData(Settings& settings, fs::path modsFolder)
    : settings_(settings), modsFolder_(std::move(modsFolder)), files_(std::make_unique<ModFiles>()) {}

// Defined here, where ModFiles is a complete type; the unique_ptr could not delete it from the
// header, which only declares it.
ModData::~ModData() = default;

void ModData::loadAllMods() {
    std::error_code ignored;
    fs::create_directory(modsFolder_, ignored);
}

std::vector<std::string> ModData::folderNames() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(modsFolder_, error), end; !error && entry != end; entry.increment(error)) {
        // A separate error code, so that one unreadable entry is merely left out. A failure in
        // `error` ends the loop, and the names found so far are still returned.
        std::error_code ignored;
        if (entry->is_directory(ignored)) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// Pictures and configurations already handed out stay valid, because their holders share
// ownership.
void ModData::invalidate() {
    files_->clear();
}

std::optional<fs::path> ModData::loadMod(std::string_view key) const {
    // The check has to come before the join: with operator/, an absolute right-hand side replaces
    // the left one, and ".." would climb out of the mods folder.
    if (!isPlainName(key)) return std::nullopt;
    fs::path folder = modsFolder_ / key;
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return std::nullopt;
    return folder;
}

// The folder alone decides. A mod whose configuration is broken still counts, which is how the
// getters below tell "broken" from "no such mod".
bool ModData::isModSeries(std::string_view key) const {
    return loadMod(key).has_value();
}

std::shared_ptr<const ModSet> ModData::getConfig(std::string_view key) const {
    if (!isPlainName(key)) return nullptr;
    return files_->config(modsFolder_ / key / fmt::format("{}.json", key));
}

// None means that there is no such mod, or that its configuration gives no name. A name is cut by
// characters: "Thunder Road" becomes "Thunder" and a space.
Text ModData::getSeriesNiceName(std::string_view key) const {
    if (!isModSeries(key)) return std::nullopt;
    const auto config = getConfig(key);
    if (!config) return "Error";
    logLine("Parsed json, found: {}", config->modName.value_or(""));
    return stringLimit(config->modName, modNameLength);
}

std::string ModData::getPhysicsModel(std::string_view key) const {
    if (!isModSeries(key)) return "default";
    const auto config = getConfig(key);
    if (!config || !config->modPhysics) return "Default";
    return toLower(firstCharacters(*config->modPhysics, physicsNameLength));
}

int ModData::getNumberPosition(std::string_view key) const {
    return parseInt(memberText(getConfig(key), &ModSet::modNumberPosition)).value_or(0);
}

float ModData::getNumberScale(std::string_view key) const {
    // The neutral value of a factor is 1, unlike the 0 for position and rotation.
    return parseFloat(memberText(getConfig(key), &ModSet::modNumberScale)).value_or(1);
}

int ModData::getNumberRotation(std::string_view key) const {
    return parseInt(memberText(getConfig(key), &ModSet::modNumberRotation)).value_or(0);
}

// Returns a copy, so the result does not depend on how long the configuration is kept. None covers
// both a broken configuration and a position outside the list; callers that must tell these from a
// missing mod ask isModSeries.
std::optional<ModDriver> ModData::findDriver(const CarId& car) const {
    const auto config = getConfig(car.carset);
    if (!config || car.number < 0 || car.number >= usableDrivers(*config)) return std::nullopt;
    return config->drivers[car.number];
}

int ModData::getCarNum(const CarId& car) const {
    const auto driver = findDriver(car);
    return driver ? driver->carNum : noCarNumber;
}

// The first match wins: if positions 2 and 5 are both painted 24, the answer is 2. A car whose
// number is missing or unreadable was read as 0, so a search for 0 can find it.
int ModData::getJsonIndexFromCarNum(std::string_view key, int carNum) const {
    const auto config = getConfig(key);
    if (!config) return noCarNumber;
    for (int index = 0; index < usableDrivers(*config); ++index) {
        if (config->drivers[index].carNum == carNum) return index;
    }
    return noCarNumber;
}

Text ModData::getName(const CarId& car) const {
    // Looked up before the mod's files, so a transfer holds even when the configuration cannot be
    // read. The stored name is returned whole, without the cut to driverNameLength.
    if (const auto key = keys::customDriver(car); settings_.has(key)) return settings_.get(key);
    const auto driver = findDriver(car);
    return driver ? stringLimit(driver->carDriver, driverNameLength) : std::nullopt;
}

// The match is exact, so "Strat" passes as it is, while "strat", "Strat." and "Pusher" all become
// "Rookie". Callers have to expect both the long and the short form; parseDriverType knows only
// the long one.
std::string ModData::getType(const CarId& car) const {
    const std::string type = findDriver(car).value_or(ModDriver{}).carType.value_or("");
    return std::ranges::find(acceptedTypes, type) != std::end(acceptedTypes) ? type : "Rookie";
}

Text ModData::getTeam(const CarId& car) const {
    // A car that can be read but names no team gives none, not "ERR".
    if (const auto driver = findDriver(car)) return asCode(driver->carTeam);
    return isModSeries(car.carset) ? Text("ERR") : std::nullopt;
}

Text ModData::getManufacturer(const CarId& car) const {
    if (const auto driver = findDriver(car)) return asCode(driver->carManufacturer);
    return isModSeries(car.carset) ? Text("CHV") : std::nullopt;
}

int ModData::getRarity(const CarId& car) const {
    const auto driver = findDriver(car);
    // Values out of range are not clamped to the nearest end: both 0 and topRarity + 1 give 1.
    return driver && driver->carRarity >= 1 && driver->carRarity <= topRarity ? driver->carRarity : 1;
}

ModSeries ModData::findSeries(std::string_view key, int series) const {
    const auto config = getConfig(key);
    if (config && series >= 0 && series < std::ssize(config->series)) return config->series[series];
    if (isModSeries(key)) logLine("The mod {} has no series {}", key, series);
    // The empty record has none in its fields, so the getters can pick a member without checking
    // whether the series exists.
    return {};
}

Text ModData::getModSeriesName(std::string_view key, int series) const {
    return findSeries(key, series).seriesName;
}

Text ModData::getModSeriesDesc(std::string_view key, int series) const {
    return findSeries(key, series).seriesDescription;
}

Text ModData::getModSeriesTracklist(std::string_view key, int series) const {
    return findSeries(key, series).seriesTracklist;
}

std::optional<fs::path> ModData::picturePath(std::string_view key, std::string_view stem) const {
    // The stem needs the check as much as the key, because a series image is named by the mod's
    // own configuration. A path returned here says nothing about whether the file exists.
    if (!isPlainName(key) || !isPlainName(stem)) return std::nullopt;
    return modsFolder_ / key / fmt::format("{}.png", stem);
}

TexturePtr ModData::loadPicture(std::string_view key, std::string_view stem) const {
    const auto path = picturePath(key, stem);
    return path ? files_->picture(*path) : nullptr;
}

TexturePtr ModData::getModSeriesImage(std::string_view key, int series) const {
    return loadPicture(key, findSeries(key, series).seriesImage.value_or(""));
}

TexturePtr ModData::getTexture(std::string_view key, int carNum, std::string_view suffix) const {
    return loadPicture(key, carPictureStem(key, carNum, suffix));
}

TexturePtr ModData::getAltTexture(std::string_view key, int carNum, int alt) const {
    return hasAltTexture(key, carNum, alt) ? getTexture(key, carNum, paintSuffix(alt, false)) : nullptr;
}

// Looks only at the file's status, so a broken PNG counts as present and getAltTexture then
// answers the chequer. Both must build the same stem, or they would speak of different files.
bool ModData::hasAltTexture(std::string_view key, int carNum, int alt) const {
    const auto path = picturePath(key, carPictureStem(key, carNum, paintSuffix(alt, false)));
    return alt != stockPaint && path && ModFiles::exists(*path);
}

TexturePtr ModData::getManuTexture(std::string_view key, std::string_view code) const {
    TexturePtr badge = loadPicture(key, fmt::format("{}-{}", key, code));
    // A broken badge also gets here, as the chequer; only a missing file gives null.
    if (badge) logLine("Found a manufacturer!");
    return badge;
}

void ModData::resetAllTransfers() {
    // Goes by the folders present now, so transfers for a mod whose folder has been deleted are
    // not reached.
    for (const std::string& folder : folderNames()) eraseTransfers(settings_, folder);
}

}  // namespace corvane
