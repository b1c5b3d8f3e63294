/*
 * Feeds ModData configurations and pictures that are too long, wrongly typed, damaged or outside
 * the mod's folder, and checks the default each question falls back to. The tests change files
 * below the fixture's temporary folder and ask again, calling invalidate() where the answer must
 * not depend on a change being noticed. The last test uses ModFiles directly with a tiny memory
 * budget.
 */
#include "catalogue/mod_files.h"
#include "catalogue_fixture.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

class ModDataTest : public CatalogueTest {
protected:
    // The answers for a position without a readable entry. They differ from those for a readable
    // entry that lacks a member: there the team is empty, here it is "ERR".
    void expectUnreadable(const CarId& car) const {
        EXPECT_EQ(mods.getCarNum(car), 999);
        EXPECT_FALSE(mods.getName(car));
        EXPECT_EQ(mods.getType(car), "Rookie");
        EXPECT_EQ(mods.getTeam(car), "ERR");
        EXPECT_EQ(mods.getManufacturer(car), "CHV");
        EXPECT_EQ(mods.getRarity(car), 1);
    }
};

TEST_F(ModDataTest, CutsAndNormalisesWhatTheAuthorWrote) {
    // Texts are cut by characters, not bytes: 8 for a series name, 10 for the physics model, 12
    // for a driver, 3 for codes. The driver's name kept below has 12 characters but 15 bytes in
    // UTF-8.
    EXPECT_EQ(mods.getSeriesNiceName("modaa"), "Dirt Kin");
    EXPECT_EQ(mods.getPhysicsModel("modaa"), "openwheelr");
    EXPECT_EQ(mods.getName({"modaa", 0}), "Åsa Öströmsd");
    EXPECT_EQ(mods.getTeam({"modaa", 0}), "ABC");
    EXPECT_EQ(mods.getManufacturer({"modaa", 0}), "FOR");
    EXPECT_EQ(mods.getRarity({"modaa", 0}), 4);
    EXPECT_EQ(mods.getRarity({"modaa", 1}), 1);
    EXPECT_FALSE(mods.getTeam({"modaa", 1}));
    EXPECT_EQ(mods.getType({"modaa", 2}), "Rookie");
    // Positions 0 and 2 both carry 43, and the first one wins.
    EXPECT_EQ(mods.getJsonIndexFromCarNum("modaa", 43), 0);
    EXPECT_EQ(mods.getModSeriesName("modaa", 0), "Mud Cup");
    EXPECT_EQ(mods.getModSeriesDesc("modaa", 0), "Slide.");
    EXPECT_EQ(mods.getModSeriesTracklist("modaa", 0), "1,8");
    // Series 1 exists but has no name, while -1 and 2 lie outside the list.
    for (const int series : {-1, 1, 2}) EXPECT_FALSE(mods.getModSeriesName("modaa", series));
    for (const int position : {-1, 3}) expectUnreadable({"modaa", position});

    settings.set(keys::customDriver({"modaa", 0}), "Ashford-Blythe");
    // A name set by the player replaces the author's and is not cut, although it has 14
    // characters.
    EXPECT_EQ(mods.getName({"modaa", 0}), "Ashford-Blythe");
}

TEST_F(ModDataTest, ABrokenConfigurationAnswersDefaults) {
    // In order: an empty file, a cut one, two valid texts that are not objects, invalid UTF-8, a
    // number too large for a double, extreme nesting, and a good object padded past the size
    // limit.
    const std::string broken[] = {
        "",
        "{\"modName\": \"cut",
        "[]",
        "null",
        "{\"modName\": \"\xC3\x28\"}",
        "{\"modName\": 1e999}",
        std::string(400000, '[') + std::string(400000, ']'),
        "{\"modName\": \"Huge\"}" + std::string(maxModConfigBytes, ' '),
    };
    for (const std::string& json : broken) {
        SCOPED_TRACE(json.substr(0, 30));
        writeConfig(json);
        mods.invalidate();
        EXPECT_EQ(mods.getSeriesNiceName("modaa"), "Error");
        EXPECT_EQ(mods.getPhysicsModel("modaa"), "Default");
        EXPECT_EQ(cars.getDecalPlacement("modaa"), (DecalPlacement{0, 1, 0}));
        // Here 999 means that no car was found, the same value that getCarNum gives for an
        // unreadable car.
        EXPECT_EQ(mods.getJsonIndexFromCarNum("modaa", 0), 999);
        expectUnreadable({"modaa", 0});
    }
}

TEST_F(ModDataTest, MembersOfTheWrongTypeDoNotMoveTheOtherCars) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // One bad member does not spoil the rest. The deeply nested name counts as missing and "11.5"
    // as position 0, yet the scale is still read. The null driver keeps its place in the list, so
    // "Pike" remains at position 2.
    writeConfig(R"({"modName": )" + deep + R"(, "modNumberScale": 0.5, "modNumberPosition": "11.5", "series": {"a": 1},
        "drivers": [null, {"carNum": 1e30, "carDriver": false, "carRarity": []}, {"carNum": "12", "carDriver": "Pike"}]})");
    EXPECT_FALSE(mods.getSeriesNiceName("modaa"));
    EXPECT_EQ(cars.getDecalPlacement("modaa"), (DecalPlacement{0, 0.5F, 0}));
    EXPECT_TRUE(mods.getConfig("modaa")->series.empty());
    // 1e30 does not fit an int and is held at INT_MAX, while the text "12" is accepted as a
    // number.
    EXPECT_EQ(mods.getCarNum({"modaa", 1}), INT_MAX);
    EXPECT_EQ(mods.getCarNum({"modaa", 2}), 12);
    EXPECT_THAT(cars.getCars("modaa"), testing::ElementsAre(CarId{"modaa", 2}));
}

TEST_F(ModDataTest, OnlyTheFirst110CarsCount) {
    std::string json = R"({"drivers": [)";
    // Car numbers equal positions here, so 109 is the last that can be found, and the entry with
    // 500 is the 111th.
    for (int number = 0; number < 110; ++number) json += R"({"carNum": )" + std::to_string(number) + "},";
    writeConfig(json + R"({"carNum": 500}]})");
    EXPECT_EQ(mods.getJsonIndexFromCarNum("modaa", 109), 109);
    EXPECT_EQ(mods.getJsonIndexFromCarNum("modaa", 500), 999);
    expectUnreadable({"modaa", 110});
}

TEST_F(ModDataTest, NothingIsReadFromOutsideAModsFolder) {
    const std::string png = encodePng(Image(1, 1));
    // Joined without a check, the key ".." would lead to exactly these names: Mods/../ followed by
    // "...json" or "..-7.png".
    folder.write("...json", "{}");
    folder.write("..-7.png", png);
    const fs::path secret = folder.write("Mods/secret.png", png);
    // The explicit length 7 keeps the zero byte inside the key. A C string would end there and
    // name the real mod.
    for (const std::string& key : {std::string(), std::string("."), std::string(".."), std::string("../Mods/modaa"),
                                   std::string("modaa\0x", 7), std::string(5000, 'a'), std::string("secret.png")}) {
        SCOPED_TRACE(key.substr(0, 30));
        EXPECT_FALSE(mods.isModSeries(key) || mods.getConfig(key) || mods.getSeriesNiceName(key) ||
                     mods.getTeam({key, 0}) || mods.getManufacturer({key, 0}) || mods.getTexture(key, 7));
        EXPECT_EQ(mods.getPhysicsModel(key), "default");
    }

    // The folder "modaa-" makes the path modaa-/../../secret resolvable, so that the refusal below
    // cannot be due to a missing folder.
    fs::create_directory(folder.path() / "Mods/modaa/modaa-");
    // The link has a proper picture name inside the mod but points outside it, so checking the
    // name alone would not be enough.
    fs::create_symlink(secret, folder.path() / "Mods/modaa/modaa-7.png");
    EXPECT_FALSE(mods.getManuTexture("modaa", "/../../secret"));
    EXPECT_FALSE(mods.getTexture("modaa", 7));
    EXPECT_FALSE(mods.getModSeriesImage("modaa", 1));
    EXPECT_THAT(mods.folderNames(), testing::ElementsAre("modaa"));
}

TEST_F(ModDataTest, FilesAreKeptUntilTheyChange) {
    writePicture("cup.png", 1);
    const auto config = mods.getConfig("modaa");
    const TexturePtr picture = mods.getModSeriesImage("modaa", 0);
    ASSERT_EQ(widthOf(picture), 1);
    // Equal pointers show that the same object was handed out again. The test goes on holding
    // both, so the objects loaded after invalidate() cannot reuse their addresses.
    EXPECT_EQ(mods.getConfig("modaa"), config);
    EXPECT_EQ(mods.getModSeriesImage("modaa", 0), picture);

    mods.invalidate();
    EXPECT_NE(mods.getConfig("modaa"), config);
    EXPECT_NE(mods.getModSeriesImage("modaa", 0), picture);

    // From here on nothing calls invalidate(): rewritten and deleted files must be noticed by
    // themselves.
    writePicture("cup.png", 900);
    EXPECT_EQ(widthOf(mods.getModSeriesImage("modaa", 0)), 900);
    writeConfig(R"({"modName": "Second"})");
    EXPECT_EQ(mods.getSeriesNiceName("modaa"), "Second");

    fs::remove_all(folder.path() / "Mods/modaa");
    EXPECT_FALSE(mods.getConfig("modaa") || mods.isModSeries("modaa"));
    EXPECT_TRUE(mods.folderNames().empty());
}

TEST_F(ModDataTest, AnUnusablePictureShowsAPlaceholder) {
    const std::string whole = encodePng(Image(100, 100, colors::white));
    for (const std::string& bytes :
         {std::string("GIF89a"), whole.substr(0, whole.size() / 2), encodePng(Image(maxImageSide + 1, 1))}) {
        folder.write("Mods/modaa/modaa-7alt1.png", bytes);
        mods.invalidate();
        // A file that exists but cannot be used gives a picture 8 wide, whereas a missing file
        // gives none.
        EXPECT_EQ(widthOf(mods.getAltTexture("modaa", 7, 1)), 8);
    }
    EXPECT_FALSE(mods.getAltTexture("modaa", 7, 2));
}

TEST_F(ModDataTest, ThePictureUsedLongestAgoIsLetGoFirst) {
    // Each picture takes 100 colours, so two fit into 250 and a third does not.
    ModFiles files(250 * sizeof(Color));
    const auto use = [&](const char* name) {
        // A weak pointer does not keep the picture alive, so expired() tells whether ModFiles has
        // let it go.
        return std::weak_ptr(files.picture(folder.path() / "Mods/modaa" / name));
    };
    for (const char* name : {"a.png", "b.png", "c.png"}) writePicture(name, 100);
    const auto first = use("a.png");
    const auto second = use("b.png");
    // Using the first picture again makes the second the oldest, so loading the third pushes out
    // the second.
    use("a.png");
    const auto third = use("c.png");
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(third.expired());
}

}  // namespace
}  // namespace corvane::test
