/*
 * Checks the mods screen, from typed folder names and picked files to what ends up on disk, in the
 * stored list of mods and in a race. The tests act through prompts and uploads, whose helpers
 * return the alert and close it, so the screen is free for the next step. Refused input is held
 * against a snapshot of the whole mods folder, which must not have changed. The last tests install
 * the example mod through the file picker and then take it into the garage, single races and
 * seasons, some of them across a restart.
 */
#include <fmt/core.h>

#include <functional>
#include <map>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "race/effects/car_damage.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/keys/store.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Every test starts on the mods screen, which the constructor opens once the members below exist.
// The files to pick lie in downloads, a folder apart from root, so that preparing one leaves a
// snapshot of the mods as it was.
class Mods : public Racing {
protected:
    Mods() { game->open(scenes::mods); }

    // Closes the alert, and answers its title and text; empty when there is none.
    std::string takeAlert() {
        if (!offers("hidePopup")) return "";
        std::string alert = game->texts("AlertTitle").front() + ": " + game->texts("AlertText").front();
        dismissAlert();
        return alert;
    }

    std::string create(std::string_view name) { return prompt("openCreate", "createInput", name, "createModFolder"); }
    std::string remove(std::string_view name) { return prompt("openDelete", "deleteInput", name, "deleteModFolder"); }
    std::string prompt(const char* opener, const char* input, std::string_view text, const char* confirm) {
        game->tap(opener);
        game->type(input, text);
        game->tap(confirm);
        EXPECT_THAT(game->texts(input), testing::IsEmpty());
        return takeAlert();
    }

    std::string upload(const char* button, const fs::path& file) {
        game->platform().pick(file);
        game->tap(button);
        return takeAlert();
    }
    // The config is picked as a.txt, since neither its name nor its extension counts: the mod is
    // read from modFolder. A picture is the opposite case, as its file name says which mod and car
    // it belongs to.
    std::string uploadConfig(std::string_view json) { return upload("pickJsonFile", downloads.write("a.txt", json)); }
    std::string uploadPicture(std::string_view name) { return upload("pickCarFiles", downloads.write(name, png)); }

    // Everything in the mods folder, with its bytes.
    std::map<std::string, std::string> onDisk() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // A folder cannot be read as a file and is entered with an empty text, so a folder
            // that is added or removed shows in a comparison as well.
            entries[entry.path().lexically_relative(root)] = readFile(entry, maxModPictureBytes).value_or("");
        }
        return entries;
    }

    // The example mod, put in place as a player would, through the file picker.
    void installExample() {
        const fs::path example = canonical(buildFolder() / "content").parent_path() / "examples/ridge";
        // The folder is created first because a picture is refused for a mod that has none, and
        // the directory iterator gives the files in no set order. Until its config arrives, the
        // mod is listed with Error.
        create("ridge");
        EXPECT_TRUE(shows("Error", "Mod_ridge"));
        for (const fs::path& file : fs::directory_iterator(example)) {
            EXPECT_THAT(upload(file.extension() == ".json" ? "pickJsonFile" : "pickCarFiles", file),
                        HasSubstr(" Uploaded:"));
        }
        EXPECT_THAT(game->texts("Mod_ridge"), ElementsAre("Ridge 76", "Corvane", "6C+1S", "OK", "ridge"));
    }

    // The drivers named in a list of results or standings, without their places, gaps and points.
    std::vector<std::string> driversIn(std::string_view list) const {
        std::vector<std::string> names;
        for (const std::string& text : game->texts(list)) {
            // Places and points parse as whole numbers and gaps start with a plus sign, so what is
            // left over are the names.
            if (!text.empty() && !parseInt(text) && !text.starts_with('+')) names.push_back(text);
        }
        return names;
    }

    const fs::path root = folder.path() / "Mods";
    const std::string png = encodePng(Image(6, 3, colors::white));
    TempFolder downloads;
};

TEST_F(Mods, TheListShowsEveryFolderAndStoresTheUsableOnes) {
    // Each folder stands for one rule. Names are cut to 8 characters and authors to 14. The broken
    // JSON in bbb and the comma in the folder name c,c both give Error. The folders cup25, f and
    // toolong are not listed, and cup25 is even gone from the disk afterwards.
    folder.write("Mods/aa/aa.json", R"({"modName": "Short Track Stars", "modAuthor": "A very long author"})");
    folder.write("Mods/bbb/bbb.json", "{");
    folder.write("Mods/c,c/c,c.json", R"({"modName": "Comma"})");
    folder.write("Mods/cup25/cup25.json", R"({"modName": "Clash"})");
    folder.write("Mods/dddd/dddd.json", R"({"modName": "a,b|c", "drivers": [{}, {}]})");
    folder.write("Mods/eeeee/eeeee.json", R"({"drivers": [{}], "series": [{}, {}]})");
    folder.write("Mods/f/f.json", "{}");
    folder.write("Mods/toolong/toolong.json", "{}");
    game->open(scenes::mods);

    EXPECT_THAT(game->texts("modsFrame"), testing::ElementsAreArray({
                                              "Short Tr", "A very long au",
                                              "C0,P0",    "OK",
                                              "aa",  //
                                              "?",        "?",
                                              "C0,P0",    "Error",
                                              "bbb",  //
                                              "?",        "?",
                                              "C0,P0",    "Error",
                                              "c,c",  //
                                              "a,b|c",    "?",
                                              "2 Cars",   "OK",
                                              "dddd",  //
                                              "?",        "?",
                                              "1C+2S",    "OK",
                                              "eeeee",
                                          }));
    // Commas and bars part entries and fields in the stored list, so those in the name of dddd
    // become spaces here while the screen shows them unchanged. Folders with Error are left out.
    EXPECT_EQ(settings().get(keys::modsList), "aa|Short Tr,dddd|a b c,eeeee|?");
    EXPECT_FALSE(exists(root / "cup25"));
    EXPECT_TRUE(shows(root.native(), "pathName"));
}

TEST_F(Mods, ATypedNameBecomesAFolderOfFiveCharactersOrIsRefused) {
    // Names are put in lower case, cut to five characters or filled up with x: ab becomes abxxx
    // and the empty name xxxxx. Characters count, not bytes: éé takes four bytes in UTF-8 and
    // still gets three x.
    for (const char* name : {"ab", "MyMod", "longname", "", "éé"}) EXPECT_EQ(create(name), "") << name;
    EXPECT_EQ(create("mymod"), "Mod Already Exists: The mod folder mymod already exists.");
    for (const char* name : {"../up", ".....", "a\\b", "a,b", "a|b", "CUP25"}) {
        EXPECT_THAT(create(name), HasSubstr("cannot be used")) << name;
    }
    EXPECT_THAT(game->game().services().mods.folderNames(), ElementsAre("abxxx", "longn", "mymod", "xxxxx", "ééxxx"));
    EXPECT_FALSE(exists(folder.path() / "up"));
}

TEST_F(Mods, DeletingTakesTheModAndNothingOutsideIt) {
    const fs::path outside = downloads.write("kept/file", "precious");
    const fs::path neighbour = folder.write("up/file", "precious");
    folder.write("Mods/mymod/mymod.json", "{}");
    folder.write("Mods/ab/ab.json", "{}");
    // Both links lead to a folder outside, one from within a mod and one as a mod folder itself.
    // Deleting has to remove the links and leave what they lead to, which the check on outside
    // confirms.
    fs::create_directory_symlink(outside.parent_path(), root / "mymod/door");
    fs::create_directory_symlink(outside.parent_path(), root / "linkx");

    EXPECT_EQ(remove("nope"), "Mod Delete Failed: The mod folder nopex could not be found.");
    EXPECT_THAT(remove("../up"), HasSubstr("Mod Delete Failed"));
    EXPECT_EQ(settings().get(keys::modsList), "ab|?,mymod|?");
    // The name link finds linkx, being filled up like the name of a new mod, while ab finds the
    // folder ab, although filling it up would give abxxx.
    for (const char* name : {"MYMOD", "link", "ab"}) EXPECT_EQ(remove(name), "") << name;

    EXPECT_THAT(onDisk(), testing::IsEmpty());
    EXPECT_TRUE(exists(outside) && exists(neighbour));
    EXPECT_EQ(settings().get(keys::modsList), "");
    EXPECT_TRUE(mentions("No mods yet."));
}

TEST_F(Mods, AConfigurationIsStoredAsItIsAndABadOneChangesNothing) {
    uploadConfig(R"({"modName": "Old", "modFolder": "mymod"})");
    // The odd spacing and the extra notes field show that the bytes are kept as picked and not
    // written out anew. MyMod is put in lower case and so replaces the config in the existing
    // mymod folder.
    const std::string json = R"({ "modName": "New",  "modFolder": "MyMod", "notes": 1 })";
    EXPECT_EQ(uploadConfig(json), "Config File Uploaded: A config file has been uploaded for the MyMod mod!");
    EXPECT_EQ(settings().get(keys::modsList), "mymod|New");
    // A folder in the place of the config file makes saving fail further down. It is made before
    // the snapshot so that it belongs to the state that must not change.
    fs::create_directories(root / "stuck/stuck.json");
    const auto before = onDisk();
    EXPECT_EQ(before.at("mymod/mymod.json"), json);

    EXPECT_THAT(uploadConfig(R"({"modFolder": "mymod",)"), HasSubstr("Config File Error: The config file contains"));
    EXPECT_THAT(uploadConfig(R"({"modFolder": "mymod"})"), HasSubstr("has no 'modName'"));
    EXPECT_THAT(uploadConfig(R"({"modName": "New"})"), HasSubstr("has no 'modFolder'"));
    const auto configFor = [](const std::string& key) { return R"({"modName": "A", "modFolder": ")" + key + "\"}"; };
    // One character is too few and six are too many, as a and sixsix show. The last key holds a
    // JSON escape, which becomes a null character in the name only when the config is parsed.
    for (const char* key : {"", "a", "sixsix", "..", "../up", "a,b", "a|b", "Cup25", "ab\\u0000"}) {
        EXPECT_THAT(uploadConfig(configFor(key)), HasSubstr("Config File Invalid")) << key;
    }
    EXPECT_THAT(uploadConfig(configFor("stuck")), HasSubstr("could not be saved"));
    EXPECT_THAT(upload("pickJsonFile", downloads.path() / "gone.json"), HasSubstr("could not be read"));
    EXPECT_THAT(upload("pickJsonFile", downloads.path()), HasSubstr("could not be read"));
    EXPECT_EQ(onDisk(), before);
}

TEST_F(Mods, APictureIsStoredWhereTheGameLooksForItAndShown) {
    create("salty");
    // The stored name is brought to one form whatever was picked: the mod in lower case, a hyphen
    // for the underscore, 07 as 7, and the badge in capitals.
    const struct {
        const char* picked;
        const char* stored;
        std::string alert;
    } cases[] = {
        {"SALTY-43.PNG", "salty-43.png", "Car Uploaded: Car #43"},
        {"salty_07.png", "salty-7.png", "Car Uploaded: Car #7"},
        {"salty-100.png", "salty-100.png", "Car Uploaded: Car #100"},
        {"Salty-43alt2.png", "salty-43alt2.png", "Alt Paint Uploaded: Car #43 Alt Paint #2"},
        {"salty-ab1.png", "salty-AB1.png", "Badge Uploaded: Badge AB1"},
    };
    for (const auto& [picked, stored, alert] : cases) {
        game->platform().pick(downloads.write(picked, png));
        game->tap("pickCarFiles");
        EXPECT_EQ(game->engine().scene().find<Picture>("AlertImage")->texture()->size(), Vec2(6, 3)) << picked;
        EXPECT_EQ(takeAlert(), alert + " has been uploaded to the salty mod!");
        EXPECT_EQ(readFile(root / "salty" / stored, maxModPictureBytes), png) << picked;
    }
}

TEST_F(Mods, ABadPictureChangesNothing) {
    create("mymod");
    uploadPicture("mymod-4.png");
    fs::create_directory(root / "mymod/mymod-5.png");
    const auto before = onDisk();

    const std::pair<const char*, const char*> cases[] = {
        {"a", "Invalid car number: ."},
        {"mymod.png", "Invalid car number: png."},
        {"mymod-x.png", "Invalid car number: x.\n\nExample: cup15-43.png"},
        {"mymod-xalt1.png", "Invalid car number: x."},
        {"mymod-43altX.png", "Invalid alt paint number: X.\n\nExample: cup15-43alt1.png"},
        {"mymod-43alt10.png", "Invalid alt paint number: 10."},
        {"mymod-4blank.png", "Invalid alt paint number: mymod-4blank."},
        {"other-4.png", "Folder other was not found."},
        {"mymod-5.png", "could not be saved"},
    };
    for (const auto& [name, complaint] : cases) EXPECT_THAT(uploadPicture(name), HasSubstr(complaint)) << name;
    // A PNG begins with 33 bytes of signature and header chunk, so a file cut at 40 still starts
    // like a picture. It has to be refused before the good mymod-4.png of the snapshot is
    // overwritten.
    EXPECT_THAT(upload("pickCarFiles", downloads.write("mymod-4.png", png.substr(0, 40))), HasSubstr("is not a PNG"));
    EXPECT_THAT(upload("pickCarFiles", downloads.path() / "mymod-6.png"), HasSubstr("could not be read"));
    EXPECT_EQ(onDisk(), before);
}

TEST_F(Mods, APickerThatIsCancelledMissingOrLeftOpenIsNoDeadEnd) {
    game->tap("pickJsonFile");
    EXPECT_EQ(takeAlert(), "");

    game->platform().nextPick = PickedFile{.outcome = PickedFile::Outcome::NoPicker};
    game->tap("pickCarFiles");
    EXPECT_THAT(takeAlert(), HasSubstr("No File Picker"));

    // With nextPick empty no answer comes, and the other picker button is not offered while the
    // screen waits. Escape ends the wait, so that Back can be tapped.
    game->platform().nextPick.reset();
    game->tap("pickCarFiles");
    EXPECT_FALSE(offers("pickJsonFile"));
    game->press(KeyCode::Escape);
    game->tap("Back");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
}

TEST_F(Mods, TheExampleIsInstalledFoundInTheGarageAndRacedAsAChampionship) {
    installExample();
    const ModData& mods = game->game().services().mods;
    for (const ModDriver& driver : mods.getConfig("ridge")->drivers)
        EXPECT_TRUE(mods.getTexture("ridge", driver.carNum));
    EXPECT_TRUE(mods.getModSeriesImage("ridge", 0) && mods.getManuTexture("ridge", "RDG"));

    restart();
    settings().set(keys::wreckFreq, 0);
    game->open(scenes::garage);
    for (const char* target : {"SeriesSelect", "ridge"}) game->tap(target);
    EXPECT_TRUE(shows("Oakhurst", "Car7") && shows("Yarrowby", "Car101"));

    game->open(scenes::seriesSelect);
    for (const char* target : {"SeriesMenu10", "SeriesChild100", "SeriesSelect", "ridge", "Car101", "All 3 Rounds"}) {
        game->tap(target);
    }
    for (int round = 0; round < 3; ++round) {
        game->tap("GoRace");
        driveToEnd(playtest::Style::Racer);
        runner().showResults();
        game->wait(2);
        EXPECT_THAT(storedClassification(settings()), testing::UnorderedElementsAre(7, 16, 28, 43, 62, 101));
        EXPECT_TRUE(shows("Yarrowby", "OwnRow"));
        game->tap("NextButton");
    }
    EXPECT_TRUE(shows("Championship Finished"));
    EXPECT_GT(settings().get(keys::seasonPoints("ridge100", 101)), 0);
    game->tap("EndSeason");
    // In one of the mod's own cars the season ends on the main menu, whereas the seasons in a
    // built-in car further down end on the rewards.
    EXPECT_EQ(game->scene(), scenes::mainMenu);
}

TEST_F(Mods, TheExampleRacedInABuiltInCarIsRacedAgainstTheModsOwnCars) {
    installExample();
    restart();
    settings().set(keys::wreckFreq, 0);
    const std::string own = *game->game().services().cars.getName({"cup26", 8});
    const auto expectModsField = [&](std::string_view list) {
        EXPECT_THAT(driversIn(list), testing::UnorderedElementsAre("Oakhurst", "Marlowick", "Tennerby", "Quillfeld",
                                                                   "Bramwold", "Yarrowby", own))
            << list;
        EXPECT_TRUE(shows(own, "OwnRow")) << list;
    };
    const auto race = [&] {
        // Only the player's car is built in, and so only it takes dents.
        EXPECT_TRUE(runner().carObjects().front()->get<CarDamage>());
        EXPECT_EQ(std::ranges::count_if(runner().carObjects(), [](Object* car) { return car->get<CarDamage>(); }), 1);
        driveToEnd(playtest::Style::Racer);
        runner().showResults();
        game->wait(2);
        EXPECT_THAT(storedClassification(settings()), testing::UnorderedElementsAre(8, 7, 16, 28, 43, 62, 101));
        expectModsField("resultsFrame");
    };

    game->open(scenes::seriesSelect);
    for (const char* target : {"SeriesMenu10", "SeriesChild100", "Car8", "Track0"}) game->tap(target);
    race();

    game->open(scenes::seriesSelect);
    for (const char* target : {"SeriesMenu10", "SeriesChild100", "Car8", "All 3 Rounds"}) game->tap(target);
    // The standings name the whole field before a round has been driven, so the hub has to know
    // the mod's cars without any result to read them from.
    expectModsField("standingsFrame");
    game->tap("GoRace");
    race();
    game->tap("NextButton");
    expectModsField("standingsFrame");
    EXPECT_GT(settings().get(keys::seasonPoints("ridge100", 8)), 0);
}

TEST_F(Mods, TheExamplesSeasonPaysForItsOwnFieldHoweverThePlayerComesBackToEndIt) {
    installExample();
    // Any place of the seven pays 1 Gear a round, as a field of 24 would.
    const auto endSeason = [&](const std::function<void()>& wayBack) {
        settings().set(keys::wreckFreq, 0);
        game->open(scenes::seriesSelect);
        for (const char* target : {"SeriesMenu10", "SeriesChild100", "Car8", "All 3 Rounds"}) game->tap(target);
        // Counted from 0, round 2 is the last of three, so a single race finishes the season. The
        // pay still covers all three rounds, 3 times 1 Gear.
        settings().set(keys::seasonRound("ridge100"), 2);
        game->tap("GoRace");
        driveToEnd(playtest::Style::Racer);
        runner().showResults();
        game->wait(2);
        game->tap("NextButton");
        ASSERT_TRUE(shows("Championship Finished"));
        wayBack();
        const int gears = settings().get(keys::gears);
        game->tap("EndSeason");
        ASSERT_EQ(game->scene(), scenes::raceRewards);
        EXPECT_TRUE(shows(fmt::format(" +3 Gears ({})", gears + 3), "GearsTitle"));
    };
    // An ASSERT inside a lambda leaves that lambda only, so endSeason goes on with its next step
    // even where the way back has failed.
    const auto backThroughTheSeries = [&] {
        game->open(scenes::seriesSelect);
        for (const char* target : {"SeriesMenu10", "SeriesChild100"}) game->tap(target);
        ASSERT_EQ(game->scene(), scenes::championshipHub);
    };
    // The season is ended straight from the results, then by way of the main menu, and last after
    // a restart, when the field has to come from what is stored and not from memory.
    endSeason([] {});
    endSeason([&] {
        game->tap("Back");
        ASSERT_EQ(game->scene(), scenes::mainMenu);
        backThroughTheSeries();
    });
    endSeason([&] {
        restart();
        backThroughTheSeries();
    });
}

}  // namespace
}  // namespace corvane::test
