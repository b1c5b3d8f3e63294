/*
 * Checks how progress travels between a device and the cloud, and how the two are merged. The
 * first tests use a server with several devices, where logging in and syncing load and store the
 * records. The Merge tests skip the network and hand records straight to mergeCloudSave over a
 * local save. Throughout, a merge keeps the better progress: the higher class with its own parts,
 * the larger token count, and wins limited by starts. Money and Gears follow another rule, as a
 * device that has been played on keeps its own.
 */
#include "online/cloud_save.h"

#include <gmock/gmock.h>

#include <climits>

#include "backend/operator.h"
#include "catalogue/alt_paints.h"
#include "device.h"
#include "online/cloud_records.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"

namespace corvane::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const CarId starter = {"cup26", 10};
const CarId gifted = {"cup20", 18};

// Without parts the key stays unset, which is how the tests get a car that has a class but no
// stored parts.
void own(Settings& settings, const CarId& car, int carClass, std::optional<int> parts) {
    settings.set(keys::carUnlocked(car), 1);
    settings.set(keys::carClass(car), carClass);
    if (parts) settings.set(keys::carGears(car), *parts);
}

// A missing parts key reads as 0, so a car owned without parts gives (class, 0).
std::pair<int, int> classAndParts(const Settings& settings, const CarId& car) {
    return {settings.get(keys::carClass(car)), settings.get(keys::carGears(car))};
}

// Builds the record from an otherwise empty save, so every other car in the carset is locked in
// it.
std::string recordWith(const CarId& car, int carClass, int parts) {
    Settings settings;
    own(settings, car, carClass, parts);
    return JSONifySeriesProgress(settings, car.carset);
}

TEST(CloudSave, TwoDevicesAndAReinstallShareOneAccount) {
    Server server;
    Device phone(server.endpoint);
    ASSERT_TRUE(phone.registerAs("mira"));
    const PaintId paint = AltPaints::all().front().id();
    own(phone.settings, starter, 3, 40);
    own(phone.settings, gifted, 4, std::nullopt);
    phone.settings.set(keys::altUnlocked(paint.car, paint.alt), 1);
    phone.settings.set(keys::level, 20);
    phone.settings.set(keys::gears, 77);
    phone.settings.set(keys::prizeMoney, 54000);
    phone.settings.set(keys::totalStarts, 30);
    phone.sync();
    EXPECT_EQ(phone.settings.get(keys::loadOutput), "No cloud save data found for this player account.");
    // The starter is class 3 and counts 65 per rarity plus its 40 parts. The gifted car is class 4
    // and counts 115, the 50 more being the parts that class 3 needs for its next step.
    const int garageValue = phone.cars.getRarity(starter) * 65 + 40 + phone.cars.getRarity(gifted) * 115;
    EXPECT_EQ(phone.settings.get(keys::garageValue), garageValue);

    Device tablet(server.endpoint);
    tablet.settings.set(keys::gears, 9);
    // Class 4 with 5 parts must beat the phone's class 3 with 40 parts, and the 40 are not carried
    // over.
    own(tablet.settings, starter, 4, 5);
    ASSERT_TRUE(tablet.logInAs("mira"));
    EXPECT_EQ(tablet.settings.get(keys::loadOutput), "Loaded cloud save - 2 unlocked cars.");
    EXPECT_EQ(tablet.settings.get(keys::gears), 9) << "a device that has been played on keeps its balances";
    // The tablet has only logged in, so the phone can get class 4 here only if that login also
    // stored the merged progress.
    phone.sync();

    Device reinstalled(server.endpoint);
    ASSERT_TRUE(reinstalled.logInAs("mira"));
    for (const Device* device : {&phone, &tablet, &reinstalled}) {
        const Settings& settings = device->settings;
        EXPECT_EQ(classAndParts(settings, starter), std::pair(4, 5));
        EXPECT_EQ(classAndParts(settings, gifted), std::pair(4, 0));
        EXPECT_EQ(settings.get(keys::carUnlocked(gifted)), 1);
        EXPECT_EQ(settings.get(keys::altUnlocked(paint.car, paint.alt)), 1);
        EXPECT_EQ(settings.get(keys::level), 20);
        EXPECT_EQ(settings.get(keys::totalStarts), 30);
        // No device was given tokens. They come from level 20, which guarantees a minimum number.
        EXPECT_EQ(settings.get(keys::transferTokens), GameData::minTransferTokensFromLevel(20));
    }
    // The new device has no progress of its own and takes the phone's balances, not the tablet's 9
    // Gears.
    EXPECT_EQ(reinstalled.settings.get(keys::gears), 77);
    EXPECT_EQ(reinstalled.settings.get(keys::prizeMoney), 54000);

    Device stranger(server.endpoint);
    ASSERT_TRUE(stranger.registerAs("theo"));
    stranger.sync();
    EXPECT_EQ(stranger.settings.get(keys::carUnlocked(starter)), 0);
}

TEST(CloudSave, TokensGivenOnOneDeviceAreTransfersToMakeOnTheNext) {
    Server server;
    Device phone(server.endpoint);
    ASSERT_TRUE(phone.registerAs("mira"));
    // An empty result means the gift was accepted. It waits on the server until the phone opens
    // its main menu.
    ASSERT_EQ(giveGift(server.folder.path(), "mira", "RewardTokens", "3"), std::nullopt);
    phone.settings.set(keys::transferTokens, 1);
    phone.settings.set(keys::transfersLeft, 0);  // one transfer made here
    phone.openMainMenu();
    phone.sync();
    EXPECT_EQ(phone.settings.get(keys::transferTokens), 4);
    // The gift adds 3 to both counts, so 0 left becomes 3 and the transfer already made stays
    // counted: 4 tokens less 1.
    EXPECT_EQ(phone.settings.get(keys::transfersLeft), 3);

    Device tablet(server.endpoint);
    tablet.settings.set(keys::transferTokens, 1);
    tablet.settings.set(keys::transfersLeft, 1);
    ASSERT_TRUE(tablet.logInAs("mira"));
    EXPECT_EQ(tablet.settings.get(keys::transferTokens), 4);
    EXPECT_EQ(tablet.settings.get(keys::transfersLeft), 4) << "no transfer has been made on the tablet";
    tablet.settings.add(keys::transfersLeft, -1);
    tablet.sync();
    EXPECT_EQ(tablet.settings.get(keys::transfersLeft), 3) << "a load that brings no tokens leaves the transfers";
    // Transfers made are counted per device. The tablet's transfer must not lower the phone's 3.
    phone.sync();
    EXPECT_EQ(phone.settings.get(keys::transfersLeft), 3);
}

// A merge keeps the larger token count, so a reduction that stayed on the phone would be undone by
// the next load. The cloud copy has to be lowered together with the local one.
TEST(CloudSave, WhatAGiftTakesAwayReachesTheCloudAtOnce) {
    Server server;
    Device phone(server.endpoint);
    phone.settings.set(keys::level, 1);
    phone.settings.set(keys::gears, 15);
    phone.settings.set(keys::transferTokens, 3);
    phone.settings.set(keys::transfersLeft, 2);  // one transfer made here
    ASSERT_TRUE(phone.registerAs("mira"));
    phone.sync();
    Device tablet(server.endpoint);
    ASSERT_TRUE(tablet.logInAs("mira"));
    own(tablet.settings, starter, 3, 40);
    tablet.sync();

    ASSERT_EQ(giveGift(server.folder.path(), "mira", "RewardTokens", "-3"), std::nullopt);
    ASSERT_EQ(giveGift(server.folder.path(), "mira", "RewardGears", "-5"), std::nullopt);
    // No sync follows before the new device logs in, so the lower balances must already be stored.
    // The phone has not seen the tablet's car either, and storing its own progress must not erase
    // it.
    phone.openMainMenu();
    Device reinstalled(server.endpoint);
    ASSERT_TRUE(reinstalled.logInAs("mira"));
    EXPECT_EQ(reinstalled.settings.get(keys::transferTokens), 0);
    EXPECT_EQ(reinstalled.settings.get(keys::gears), 10) << "a new device takes the cloud's Gears";
    EXPECT_EQ(classAndParts(reinstalled.settings, starter), std::pair(3, 40)) << "the tablet's car stays in the cloud";

    phone.sync();  // the Gears are those of a device not yet played on, and the cloud has no more
    EXPECT_EQ(phone.settings.get(keys::gears), 10);
    EXPECT_EQ(phone.settings.get(keys::transferTokens), 0);
    EXPECT_EQ(phone.settings.get(keys::transfersLeft), -1) << "the transfer made still stands";
}

TEST(CloudSave, ALoadReadBeforeAGiftWasGrantedDoesNotTakeItBack) {
    Server server;
    Device phone(server.endpoint);
    phone.settings.set(keys::level, 1);
    phone.settings.set(keys::transferTokens, 3);
    phone.settings.set(keys::transfersLeft, 3);
    ASSERT_TRUE(phone.registerAs("mira"));
    phone.sync();
    ASSERT_EQ(giveGift(server.folder.path(), "mira", "RewardTokens", "-3"), std::nullopt);

    phone.online.LoginFromPrefs();
    phone.step();  // signed in, and reading the gifts
    // This load may still read the 3 tokens from before the gift of -3. Taking the larger count
    // from it would bring them back.
    phone.sync();  // as the garage does when it opens straight away
    EXPECT_EQ(phone.settings.get(keys::transferTokens), 0);
    // A second load shows that the old count was not written back to the cloud either.
    phone.sync();
    EXPECT_EQ(phone.settings.get(keys::transferTokens), 0);
}

// Members are built in the order declared, and cars needs both settings and mods, so the order
// must stay.
class Merge : public testing::Test {
protected:
    void merge(const DataTable& data) { mergeCloudSave(settings, cars, data); }
    void mergePlayer(const std::string& record) { merge({{"AutosavePlayerProgress", record}}); }

    Settings settings;
    ModData mods{settings, "no-mods"};
    DriverNames cars{settings, mods};
};

TEST_F(Merge, RecordsKeepTheirLayout) {
    settings.set(keys::level, 3);
    settings.set(keys::prizeMoney, 10000);
    settings.set(keys::gears, 10);
    settings.set(keys::totalStarts, 4);
    settings.set(keys::totalWins, 1);
    settings.set(keys::transferTokens, 2);
    // The text is compared in full because saved records are read back by these names. Numbers are
    // written as strings, and a value never set, like the garage value, becomes "0".
    EXPECT_EQ(JSONifyPlayerProgress(settings),
              R"({"playerLevel": "3","playerMoney": "10000","playerGears": "10","playerStarts": "4",)"
              R"("playerWins": "1","playerGarageValue": "0","transferTokens": "2"})");

    const CarId car = AltPaints::all().front().id().car;
    own(settings, car, 3, 12);
    settings.set(keys::altUnlocked(car, 1), 1);
    settings.set(keys::altUnlocked(car, 9), 1);  // there is no such paint
    // The drivers run from number 0 to 109 whether or not such a car is owned. Paint 0 is listed
    // for every car, and the unlocked paint 9 is left out because the catalogue has none.
    EXPECT_THAT(JSONifySeriesProgress(settings, car.carset),
                AllOf(StartsWith(R"({"seriesName": ")" + car.carset + R"(","drivers": [{"carNo": "0",)"),
                      HasSubstr(R"({"carNo": ")" + std::to_string(car.number) +
                                R"(","carUnlocked": "1","carClass": "3","carGears": "12","altPaints": "0,1"},)"),
                      EndsWith(R"({"carNo": "109","carUnlocked": "0","carClass": "0","carGears": "0",)"
                               R"("altPaints": "0"}],"totalCars": "1"})")));
}

TEST_F(Merge, PartsGoWithTheHigherClass) {
    // Parts count towards the next class, so they are compared only within the same class. (3,40)
    // with (4,5) gives (4,5), while (4,40) with (4,5) keeps the 40.
    const struct {
        std::pair<int, int> local, cloud, merged;
    } cases[] = {
        {{3, 40}, {4, 5}, {4, 5}}, {{4, 40}, {4, 5}, {4, 40}}, {{4, 5}, {4, 40}, {4, 40}}, {{5, 1}, {4, 40}, {5, 1}}};
    for (const auto& [local, cloud, merged] : cases) {
        own(settings, starter, local.first, local.second);
        merge({{"AutosaveSeriesProgresscup26", recordWith(starter, cloud.first, cloud.second)}});
        EXPECT_EQ(classAndParts(settings, starter), merged);
    }
}

TEST_F(Merge, EachCarsetIsLookedForOnItsOwn) {
    // A carset stored under the older key is still read, and the message says so when nothing
    // newer was found.
    merge({{"AutosavePlayerProgresscup26", recordWith(starter, 2, 0)}});
    EXPECT_EQ(settings.get(keys::loadOutput), "Loaded legacy cloud save - 1 unlocked cars.");

    // For cup26 the newer key wins: had the older one been merged too, the class would be 6. cup20
    // has only the older key and is still loaded, and the unreadable records for cup22 and cup23
    // do not stop the others.
    merge({{"AutosaveSeriesProgresscup26", recordWith(starter, 3, 0)},
           {"AutosavePlayerProgresscup26", recordWith(starter, 6, 0)},
           {"AutosavePlayerProgresscup20", recordWith(gifted, 5, 0)},
           {"AutosaveSeriesProgresscup22", "{broken"},
           {"AutosaveSeriesProgresscup23", R"({"drivers": [7, {"carUnlocked": "x"}]})"}});
    EXPECT_EQ(settings.get(keys::loadOutput), "Loaded cloud save - 2 unlocked cars.");
    EXPECT_EQ(settings.get(keys::carClass(starter)), 3);
    EXPECT_EQ(settings.get(keys::carClass(gifted)), 5);
}

TEST_F(Merge, WinsCannotExceedStarts) {
    // The cloud's wins are first cut to the cloud's own starts and then compared with the local
    // 10. With 50 starts, 120 wins become 50, although the device has 100 starts, and with 200
    // starts all 120 count.
    const struct {
        int cloudStarts, cloudWins, wins;
    } cases[] = {{50, 5, 10}, {50, 30, 30}, {50, 120, 50}, {200, 120, 120}};
    for (const auto& [cloudStarts, cloudWins, wins] : cases) {
        settings.set(keys::totalStarts, 100);
        settings.set(keys::totalWins, 10);
        mergePlayer(toText(Player{.playerStarts = cloudStarts, .playerWins = cloudWins}));
        EXPECT_EQ(settings.get(keys::totalWins), wins);
    }
}

TEST_F(Merge, TokensTheCloudBringsAreTransfersLeftToMake) {
    const int level20 = GameData::minTransferTokensFromLevel(20);
    // Merged tokens are the largest of the local count, the cloud's count and the minimum for the
    // cloud's level. The transfers left rise by the same gain: 1 token and 0 left with 4 in the
    // cloud gives 4 and 3. Where nothing is gained, left stays as it was, even below zero.
    const struct {
        int tokens, left;
        Player cloud;
        int mergedTokens, mergedLeft;
    } cases[] = {
        {1, 1, {.playerLevel = 1, .transferTokens = 4}, 4, 4},
        {1, 0, {.playerLevel = 1, .transferTokens = 4}, 4, 3},
        {4, 2, {.playerLevel = 1, .transferTokens = 4}, 4, 2},
        {5, 1, {.playerLevel = 1, .transferTokens = 3}, 5, 1},
        {1, 1, {.playerLevel = 20, .transferTokens = 0}, level20, level20},
        {1, 1, {.playerLevel = 20}, level20, level20},
        {1, -3, {.playerLevel = 1, .transferTokens = 2}, 2, -2},
        {2, -3, {.playerLevel = 1, .transferTokens = 2}, 2, -3},
    };
    for (const auto& [tokens, left, cloud, mergedTokens, mergedLeft] : cases) {
        settings.set(keys::transferTokens, tokens);
        settings.set(keys::transfersLeft, left);
        mergePlayer(toText(cloud));
        EXPECT_EQ(settings.get(keys::transferTokens), mergedTokens) << tokens << " " << left;
        EXPECT_EQ(settings.get(keys::transfersLeft), mergedLeft) << tokens << " " << left;
    }
}

TEST_F(Merge, ADamagedPlayerRecordTakesNothingAway) {
    // Starting balances mark a device not yet played on, the case in which the cloud's Gears and
    // money may be taken.
    settings.set(keys::prizeMoney, startingMoney);
    settings.set(keys::gears, startingGears);
    settings.set(keys::transferTokens, 9);
    settings.set(keys::totalStarts, 20);
    // Gears and wins can be read and are taken. Unreadable money and missing tokens keep the local
    // values, and missing starts must not cut the 4 wins to 0.
    mergePlayer(R"({"playerLevel": "30","playerGears": "50","playerMoney": "lots","playerWins": "4"})");
    EXPECT_EQ(settings.get(keys::gears), 50);
    EXPECT_EQ(settings.get(keys::prizeMoney), startingMoney);
    EXPECT_EQ(settings.get(keys::level), 1);
    EXPECT_EQ(settings.get(keys::transferTokens), 9);
    EXPECT_EQ(settings.get(keys::totalWins), 4);
    EXPECT_EQ(settings.get(keys::newUser), 1);
}

TEST_F(Merge, ADamagedUnlockedFlagDoesNotLockACar) {
    own(settings, starter, 3, 0);
    Series record = {.drivers = std::vector<Driver>(carNumberCount)};
    // The value is neither 0 nor 1, and the stored flag must still be exactly 1 afterwards.
    // Drivers are indexed by car number, hence a list of carNumberCount entries.
    record.drivers[starter.number].carUnlocked = 2;
    merge({{"AutosaveSeriesProgresscup26", toText(record)}});
    EXPECT_EQ(settings.get(keys::carUnlocked(starter)), 1);
}

TEST_F(Merge, AnAbsurdGarageDoesNotOverflowItsValue) {
    // A single car already reaches the largest int through its parts, so the sum has to stop at
    // INT_MAX and not wrap round. The class is also far beyond any real one.
    for (const CarId& car : cars.getCars("cup20")) own(settings, car, INT_MAX, INT_MAX);
    EXPECT_EQ(carsetValue(settings, cars, "cup20"), INT_MAX);
}

}  // namespace
}  // namespace corvane::test
