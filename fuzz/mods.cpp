// Installs a configuration and a picture as the mods screen does, then asks all that the game asks of the mod.
// The input is a line with the picture's file name, a line with a typed mod name, and then the configuration.

#include <cmath>
#include <fstream>

#include "catalogue/car_look.h"
#include "catalogue/mods_list.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "fuzzing.h"
#include "menus/mods/mod_folders.h"
#include "rules/track_data.h"
#include "save/keys/store.h"
#include "support/temp_folder.h"

namespace corvane::fuzz {
namespace {

namespace fs = std::filesystem;

void askAboutCar(const DriverNames& cars, const CarId& car) {
    const PictureLoader noPictures = [](std::string_view) { return nullptr; };
    require(cars.getRarity(car) >= 1 && cars.getRarity(car) <= topRarity);
    require(countCharacters(cars.getTeam(car).value_or("")) <= 3);
    require(cars.fromRaceNumber(car.carset, cars.getRaceNumber(car)).has_value() ||
            cars.getRaceNumber(car) == noCarNumber);
    cars.getType(car);
    cars.getBaseReputation(car);
    manufacturerPicture(cars, car, noPictures);
    liveryPicture(cars, carLook(cars, car), noPictures);
    for (const int alt : altPaintsOf(cars, car))
        require(liveryPicture(cars, carLook(cars, car, alt), noPictures) != nullptr);
}

void askAboutMod(const DriverNames& cars, const std::string& key) {
    const ModData& mods = cars.mods();
    const auto config = mods.getConfig(key);
    require(config != nullptr);
    mods.getSeriesNiceName(key);
    mods.getPhysicsModel(key);
    require(std::isfinite(mods.getNumberScale(key)));
    for (const CarId& car : cars.getCars(key)) askAboutCar(cars, car);

    // One past each end, too.
    for (int series = -1; series <= std::ssize(config->series); ++series) {
        mods.getModSeriesName(key, series);
        mods.getModSeriesDesc(key, series);
        mods.getModSeriesImage(key, series);
        parseTrackList(mods.getModSeriesTracklist(key, series).value_or(""));
    }
}

void installPicture(ModData& mods, const fs::path& downloads, std::string_view name) {
    if (!isPlainName(name)) return;
    std::ofstream(downloads / name, std::ios::binary) << encodePng(Image(1, 1));
    const ModAlert alert = writeImageToFolder(mods, downloads / name);
    // A picture that was taken can be found again.
    require(alert.title.ends_with("Uploaded") == (alert.picture != nullptr));
}

// Whatever the names were, there are only mod folders in the mods folder, and only files in those.
void checkNothingStrayed(const fs::path& root) {
    require(std::distance(fs::directory_iterator(root), {}) == 2);
    require(fs::exists(root / "Downloads/config.json"));
    for (fs::recursive_directory_iterator entry(root / "Mods"), end; entry != end; ++entry) {
        require(entry.depth() == 0 ? entry->is_directory() : entry->is_regular_file());
    }
}

void fuzzMods(std::string_view input) {
    const std::string_view pictureName = takeLine(input);
    const std::string_view typedName = takeLine(input);
    const test::TempFolder root;
    Install game(root.path() / "Mods");

    game.mods.loadAllMods();
    createModFolder(game.mods, typedName);
    writeJSONToFolder(game.mods, root.write("Downloads/config.json", input));
    installPicture(game.mods, root.path() / "Downloads", pictureName);

    const auto usable = std::ranges::count(listMods(game.mods, game.settings), true, &ListedMod::usable);
    const std::vector<ModCarset> carsets = parseModCarsets(game.settings.get(keys::modsList));
    require(std::ssize(carsets) == usable);
    for (const ModCarset& carset : carsets) askAboutMod(game.cars, carset.key);

    checkNothingStrayed(root.path());
    deleteModFolder(game.mods, typedName);
    checkNothingStrayed(root.path());
}

}  // namespace
}  // namespace corvane::fuzz

// Waiting for the disk would take most of the run.
extern "C" int fsync(int) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    corvane::fuzz::fuzzMods(corvane::fuzz::asText(bytes, size));
    return 0;
}
