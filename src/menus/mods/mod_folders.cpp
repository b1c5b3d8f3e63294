/*
 * Lists, creates, deletes and fills the mod folders. A new folder's key, typed or taken from a
 * config, is put in lower case and must pass objectionTo before a path is made of it; a picture is
 * accepted only for a mod that ModData already knows. Files are written through store and folders
 * deleted through deInitialiseMod, and both invalidate ModData afterwards. Results come back as a
 * ModAlert for the screen to show, and an empty optional means success.
 */
#include "menus/mods/mod_folders.h"

#include <fmt/core.h>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "catalogue/mods_list.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "menus/mods/mod_pictures.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// objectionTo spells this and modKeyLength out as "2 to 5" in its text, which has to change with
// them.
constexpr int shortestKey = 2;
constexpr int shownNameLength = 8;
constexpr int shownAuthorLength = 14;

bool hasKeyLength(std::string_view name) {
    const int length = countCharacters(name);
    return length >= shortestKey && length <= modKeyLength;
}

// A name made only of dots is refused because "." and ".." would lead to the mods folder itself or
// to its parent. An empty name fails too, as it has no character other than a dot.
bool isFolderName(std::string_view name) {
    return isPlainName(name) && name.find_first_not_of('.') != std::string_view::npos;
}

// Why no mod can have this key.
std::optional<std::string_view> objectionTo(std::string_view key) {
    // The form is tested before the length, so ".." is refused for its dots although two
    // characters would be long enough. The name must also fit the list that listMods stores.
    if (!isFolderName(key) || !fitsModsList(key)) return "It must not be all dots, or hold any of / \\ , |";
    if (!hasKeyLength(key)) return "It must be 2 to 5 characters long.";
    if (DriverNames::isOfficialSeries(key)) return "It belongs to one of the game's own carsets.";
    return std::nullopt;
}

// "My" becomes "myxxx", "Corvette" becomes "corve", and an empty name becomes "xxxxx". The cut has
// to come before the padding, or a longer name would make the number of added letters negative.
std::string keyFromTyped(std::string_view typedName) {
    const std::string key = toLower(firstCharacters(typedName, modKeyLength));
    return key + std::string(modKeyLength - countCharacters(key), 'x');
}

// A link counts, wherever it leads.
bool isPresent(const fs::path& path) {
    // symlink_status does not follow links, so even one whose target is gone is present: it blocks
    // creation and can be deleted. If the status cannot be read, the path counts as absent.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool deInitialiseMod(ModData& mods, std::string_view key) {
    std::error_code error;
    fs::remove_all(mods.modsFolder() / key, error);
    // Done on failure as well, since remove_all may have stopped after deleting some of the files.
    mods.invalidate();
    if (error) logLine("Cannot delete the mod folder {}: {}", key, error.message());
    return !error;
}

// Makes the mod's folder if need be, and takes it back when the file cannot be written.
bool store(ModData& mods, std::string_view key, std::string_view fileName, std::string_view bytes) {
    const fs::path folder = mods.modsFolder() / key;
    std::error_code error;
    // True only if the folder was made just now. It is false both for a folder that was there and
    // for one that could not be made; in the second case the write below fails and reports it.
    const bool folderIsNew = fs::create_directories(folder, error);
    const bool written = writeFileAtomically(folder / fileName, bytes);
    // A folder that was there before is kept, with its other files. fs::remove takes only an empty
    // folder, so it cannot delete any contents.
    if (!written && folderIsNew) fs::remove(folder, error);
    mods.invalidate();
    return written;
}

std::string cannotRead(const fs::path& picked, std::size_t maxBytes) {
    // The shift turns bytes into whole megabytes, rounded down: 8388608 >> 20 is 8.
    return fmt::format("File {} could not be read. It may have been moved, or be larger than {} MB.",
                       picked.filename().native(), maxBytes >> 20);
}

std::string cannotWrite(std::string_view fileName) {
    return fmt::format("File {} could not be saved. The disk may be full, or the mods folder read-only.", fileName);
}

ModAlert missingMember(std::string_view member) {
    return {"Config File Invalid",
            fmt::format("The config file uploaded has no '{}' specified. Download the example files to check the "
                        "format required.",
                        member)};
}

// 40 drivers and 2 series give "40C+2S", 40 drivers alone give "40 Cars", and a config with
// neither keeps the default text of ListedMod.
std::string contentOf(const ModSet& config) {
    if (!config.series.empty()) return fmt::format("{}C+{}S", config.drivers.size(), config.series.size());
    return config.drivers.empty() ? ListedMod().content : fmt::format("{} Cars", config.drivers.size());
}

ListedMod describe(const ModData& mods, const std::string& folder) {
    // A name that does not fit the list is treated like a missing configuration: the folder is
    // still shown, with "?" for its texts, but is not usable.
    const auto config = fitsModsList(folder) ? mods.getConfig(folder) : nullptr;
    if (!config) {
        logLine("The mod folder {} has no usable name or configuration", folder);
        return {.folder = folder};
    }
    return {.folder = folder,
            .name = std::string(firstCharacters(config->modName.value_or("?"), shownNameLength)),
            .author = std::string(firstCharacters(config->modAuthor.value_or("?"), shownAuthorLength)),
            .content = contentOf(*config),
            .usable = true};
}

// Must run after store, as it asks ModData for the picture that was just written.
ModAlert announce(const ModData& mods, const ModPicture& picture) {
    const std::string uploaded = fmt::format("has been uploaded to the {} mod!", picture.key);
    switch (picture.kind) {
        case ModPicture::Kind::Badge:
            return {"Badge Uploaded", fmt::format("Badge {} {}", picture.code, uploaded),
                    mods.getManuTexture(picture.key, picture.code)};
        case ModPicture::Kind::AltPaint:
            return {"Alt Paint Uploaded",
                    fmt::format("Car #{} Alt Paint #{} {}", picture.carNum, picture.alt, uploaded),
                    mods.getAltTexture(picture.key, picture.carNum, picture.alt)};
        // Leaves the switch for the return below, which serves liveries.
        case ModPicture::Kind::Livery: break;
    }
    return {"Car Uploaded", fmt::format("Car #{} {}", picture.carNum, uploaded),
            mods.getTexture(picture.key, picture.carNum)};
}

}  // namespace

std::vector<ListedMod> listMods(ModData& mods, Settings& settings) {
    mods.loadAllMods();
    std::vector<ListedMod> listed;
    std::vector<ModCarset> carsets;
    for (const std::string& folder : mods.folderNames()) {
        // Folders with longer or shorter names are neither shown nor deleted.
        if (!hasKeyLength(folder)) continue;
        if (DriverNames::isOfficialSeries(folder)) {
            deInitialiseMod(mods, folder);
            continue;
        }
        const ListedMod& mod = listed.emplace_back(describe(mods, folder));
        // An unusable mod appears on the screen but stays out of the stored list.
        if (mod.usable) carsets.push_back({.key = mod.folder, .displayName = mod.name});
    }
    // Written anew on each call, so a mod whose folder is gone drops out of the setting.
    settings.set(keys::modsList, formatModCarsets(carsets));
    return listed;
}

std::optional<ModAlert> createModFolder(ModData& mods, std::string_view typedName) {
    const auto failure = [](std::string text) { return ModAlert{"Mod Create Failed", std::move(text)}; };
    const std::string key = keyFromTyped(typedName);
    // The key has already been cut and padded, so "....." is refused here, while ".." has become
    // "..xxx" and passes the test for dots.
    if (const auto objection = objectionTo(key)) {
        return failure(fmt::format("The name {} cannot be used. {}", key, *objection));
    }
    const fs::path folder = mods.modsFolder() / key;
    // Has to come first: for an existing folder create_directories returns false without an error,
    // and the message below would have no cause to give.
    if (isPresent(folder)) return ModAlert{"Mod Already Exists", fmt::format("The mod folder {} already exists.", key)};

    std::error_code error;
    if (fs::create_directories(folder, error)) return std::nullopt;
    return failure(fmt::format("The mod folder {} could not be created: {}.", key, error.message()));
}

std::optional<ModAlert> deleteModFolder(ModData& mods, std::string_view typedName) {
    // Padding would put a mod with a short key out of reach.
    const std::string asTyped = toLower(typedName);
    // Typing "AB" deletes "ab" if a mod with that key is known, and otherwise aims at "abxxx", the
    // folder that createModFolder would have made from it.
    const std::string key = hasKeyLength(asTyped) && mods.isModSeries(asTyped) ? asTyped : keyFromTyped(typedName);
    logLine("Deleting {}", key);
    logLine("Attempt Delete");

    const auto failure = [&key](std::string_view outcome) {
        return ModAlert{"Mod Delete Failed", fmt::format("The mod folder {} could not be {}.", key, outcome)};
    };
    // The name test keeps remove_all inside the mods folder. The presence test is needed because
    // remove_all reports no error for a path that does not exist.
    if (!isFolderName(key) || !isPresent(mods.modsFolder() / key)) return failure("found");
    if (!deInitialiseMod(mods, key)) return failure("deleted");
    return std::nullopt;
}

// Nothing is written until the text has been parsed and its members checked, so a refused config
// leaves no trace.
ModAlert writeJSONToFolder(ModData& mods, const fs::path& picked) {
    const auto failure = [](std::string text) { return ModAlert{"Config File Error", std::move(text)}; };
    const std::optional<std::string> text = readFile(picked, maxModConfigBytes);
    if (!text) return failure(cannotRead(picked, maxModConfigBytes));
    const std::optional<ModSet> config = parseModSet(*text);
    if (!config) return failure("The config file contains errors. Try using an online JSON validator to check.");
    if (!config->modName) return missingMember("modName");
    if (!config->modFolder) return missingMember("modFolder");

    // Unlike a typed name, this one is neither cut nor padded: "AB" gives the folder "ab", and a
    // name of six characters is refused.
    const std::string key = toLower(*config->modFolder);
    if (const auto objection = objectionTo(key)) {
        return {"Config File Invalid",
                fmt::format("The config file uploaded has an invalid 'modFolder'. {}", *objection)};
    }
    // Named after the key, whatever the picked file was called, so a second upload for the same
    // mod takes the place of the first.
    const std::string fileName = key + ".json";
    if (!store(mods, key, fileName, *text)) return failure(cannotWrite(fileName));
    return {"Config File Uploaded", fmt::format("A config file has been uploaded for the {} mod!", *config->modFolder)};
}

ModAlert writeImageToFolder(ModData& mods, const fs::path& picked) {
    const auto failure = [](std::string text) { return ModAlert{"Car Upload Failed", std::move(text)}; };
    const std::string name = picked.filename();
    const auto parsed = parseModPictureName(name);
    if (const auto* complaint = std::get_if<std::string>(&parsed)) return failure(*complaint);
    const auto& picture = std::get<ModPicture>(parsed);
    // Pictures never start a new mod: its folder has to be known before the file is even read.
    if (!mods.isModSeries(picture.key)) {
        return failure(fmt::format("Folder {} was not found. Is your image named correctly?\n\nExample: cup15-43.png",
                                   picture.key));
    }

    const std::optional<std::string> bytes = readFile(picked, maxModPictureBytes);
    if (!bytes) return failure(cannotRead(picked, maxModPictureBytes));
    // The decoded picture is only a test; what gets stored is the file's own bytes.
    if (!decodePng(*bytes)) {
        return failure(fmt::format("File {} is not a PNG picture of at most {} pixels a side.", name, maxImageSide));
    }
    if (!store(mods, picture.key, picture.fileName(), *bytes)) return failure(cannotWrite(picture.fileName()));
    return announce(mods, picture);
}

}  // namespace corvane
