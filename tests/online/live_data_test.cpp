/*
 * Tests how data that the operator publishes or gives reaches a player's settings. LiveData runs a
 * whole server and device, so a value goes from the backend folder through a sign-in into
 * Settings, and notices come out. TitleData leaves the network out and hands tables straight to
 * applyTitleData. Both use the moment table, which tests vary with changed(). Values are judged on
 * arrival and again when the menu and the events read them, and the tests cover both places.
 */
#include <gmock/gmock.h>

#include <climits>

#include "backend/operator.h"
#include "catalogue/alt_paints.h"
#include "device.h"
#include "menus/main_menu/live_texts.h"
#include "online/cloud_save.h"
#include "online/gifts.h"
#include "online/title_data.h"
#include "rules/event_data.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A complete moment that passes the checks: car 18 belongs to cup20, and lap 8 does not exceed the
// 8 laps that track 1 runs at AI level 5. Tests change a value or two at a time, so a failure
// points to the value changed.
const DataTable moment = {{"MomentName", "Last Lap"},
                          {"MomentVisibility", "Public"},
                          {"MomentDescription", "Win."},
                          {"MomentImage", "cup20livery18"},
                          {"MomentAILevel", "5"},
                          {"MomentSeries", "cup20"},
                          {"MomentCar", "cup20livery18"},
                          {"MomentTrack", "1"},
                          {"MomentLap", "8"},
                          {"MomentCriteria1", "FinishPositionLowerThan,1"},
                          {"MomentCriteria3", "CarWrecks,1"},
                          {"MomentMods", "delicate"}};

// Works on its own copy, so the table passed in stays as it was. nullopt removes the key, while an
// empty string keeps it with an empty value; the tests rely on the difference, as a missing
// LiveTimeTrial and an empty one give different results.
DataTable changed(DataTable table, const std::string& key, const std::optional<std::string>& value) {
    table.erase(key);
    if (value) table[key] = *value;
    return table;
}

class LiveData : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.registerAs("mira")); }

    void give(std::string_view key, std::string_view value) {
        EXPECT_EQ(giveGift(server.folder.path(), "mira", key, value), std::nullopt);
    }

    // The server is declared first because the device takes its endpoint while being built, and
    // the device is destroyed before the server.
    Server server;
    Device device{server.endpoint};
    Settings& settings = device.settings;
};

TEST_F(LiveData, WhatIsPublishedArrivesWithTheNextSignIn) {
    server.publish(moment);
    server.publish({{"LiveTimeTrial", "Daytona"},
                    {"LiveTimeTrialActive", "Yes"},
                    {"EventTournament", "Winter Cup"},
                    {"ShopDiscount", "Yes"},
                    {"StoreDailySelects", "cup2534"},
                    {"MessageAlert", "New cars!"},
                    {"MessageAlertId", "4"}});
    // The menu opens twice, yet one News notice is expected below, so a second opening must not
    // repeat the message.
    device.openMainMenu();
    device.openMainMenu();

    EXPECT_EQ(settings.get(keys::momentName), "Last Lap");
    EXPECT_EQ(settings.get(keys::momentCriteria(3)), "CarWrecks,1");
    EXPECT_EQ(settings.get(keys::liveMomentMods), "delicate");
    EXPECT_EQ(settings.get(keys::liveTimeTrial), "Daytona");
    EXPECT_EQ(settings.get(keys::liveTimeTrialActive), 1);
    EXPECT_EQ(settings.get(keys::eventTournament), "Winter Cup");
    EXPECT_EQ(settings.get(keys::shopDiscount), 1);
    EXPECT_EQ(settings.get(keys::storeDailySelects), "cup2534");
    EXPECT_THAT(device.takeNotices(), ElementsAre(FieldsAre("News", "New cars!", "qz2logo")));

    // Withdrawing the circuit alone also turns the time trial off on the device, though
    // LiveTimeTrialActive is still published as Yes.
    EXPECT_EQ(setTitleData(server.folder.path(), "LiveTimeTrial", std::nullopt), std::nullopt);
    device.online.CheckLiveTimeTrial([] {});
    device.settle();
    EXPECT_EQ(settings.get(keys::liveTimeTrial), "");
    EXPECT_EQ(settings.get(keys::liveTimeTrialActive), 0);
}

TEST_F(LiveData, GiftsAreGrantedOnceEvenWhenSignInsOverlap) {
    const CarId car = {"cup20", 18};
    const AltPaint& paint = AltPaints::all().front();
    const CarId painted = paint.id().car;
    give("RewardGears", "25");
    give("RewardAltVouchers", "1");
    give("RewardCar", "cup2018");
    give("RewardAlt", liveryName(painted, paint.alt));

    // This login is not settled before the menu opens twice, so several sign-ins may find the same
    // waiting gifts.
    device.online.LoginFromPrefs();
    device.openMainMenu();
    device.openMainMenu();

    // A new player has 10 Gears, so 35 stands for one grant of 25; a second would give 60.
    EXPECT_EQ(settings.get(keys::gears), 35);
    EXPECT_EQ(settings.get(keys::carUnlocked(car)), 1);
    EXPECT_EQ(settings.get(keys::carClass(car)), device.cars.getRarity(car));
    EXPECT_EQ(settings.get(keys::altUnlocked(painted, paint.alt)), 1);
    const auto nameOf = [&](const CarId& id) {
        return DriverNames::getSeriesNiceName(id.carset) + " " + *device.cars.getName(id);
    };
    const std::string text = "You've received..\n25 Gears!\n1 Alt Paint Voucher!\n" + nameOf(car) + " Car!\n" +
                             nameOf(painted) + " " + std::string(paint.name) + " Paint!\n";
    EXPECT_THAT(device.takeNotices(), ElementsAre(FieldsAre("Rewards", text, liveryName(painted, paint.alt))));
}

TEST_F(LiveData, ACarGivenDirectlyRisesNoHigherThanTheTopClass) {
    const CarId car = {"cup20", 18};
    // From class 5 the first direct gift reaches 6 and the second has nowhere to go; without the
    // limit the result would be 7.
    settings.set(keys::carClass(car), 5);
    give("RewardCar", "cup2018");
    device.online.receiveCarGift("cup2018");
    device.online.receiveCarGift("cup2018");
    device.settle();
    EXPECT_EQ(settings.get(keys::carClass(car)), 6);
    EXPECT_EQ(device.takeNotices().at(1).title, "Thanks For Playing");

    device.openMainMenu();
    EXPECT_THAT(device.takeNotices(), IsEmpty()) << "the waiting gift was consumed";
}

TEST_F(LiveData, MalformedGiftsAreSkippedOneByOne) {
    const struct {
        std::string_view key, value, fault;
    } refused[] = {
        {"RewardGear", "5", "The game reads no gift RewardGear"},
        {"RewardGears", "lots", R"(RewardGears takes a whole number other than 0, such as 25 or -5, not "lots")"},
        {"RewardTokens", "0", R"(RewardTokens takes a whole number other than 0, such as 25 or -5, not "0")"},
        {"RewardCar", "cup99", R"(RewardCar takes the key of a car of the game, such as cup2018, not "cup99")"},
        {"RewardAlt", "cup20livery18alt9",
         R"(RewardAlt takes an alt paint of the game, such as cup20livery18alt1, not "cup20livery18alt9")"},
    };
    for (const auto& [key, value, fault] : refused) {
        EXPECT_EQ(giveGift(server.folder.path(), "mira", key, value), fault);
    }
    EXPECT_EQ(giveGift(server.folder.path(), "nobody", "RewardGears", "5"), R"(There is no player "nobody")");

    // One below the largest int, so that 5 more tokens would overflow. The total stops at INT_MAX,
    // and the notice tells the 1 token really added, not the 5 given.
    settings.set(keys::transferTokens, INT_MAX - 1);
    // Handed straight to applyGifts, as giveGift refuses values like these. The faulty ones are
    // left out of keys as well as of the settings, and the one good gift among them still counts.
    const auto granted = applyGifts(settings, device.cars,
                                    {{"RewardGears", "99999999999"},
                                     {"RewardTokens", "5"},
                                     {"RewardAltVouchers", "0"},
                                     {"RewardCar", "cup"},
                                     {"RewardAlt", "cup20livery18alt9"}});
    ASSERT_TRUE(granted);
    EXPECT_THAT(granted->keys, ElementsAre("RewardTokens"));
    EXPECT_EQ(settings.get(keys::transferTokens), INT_MAX);
    EXPECT_EQ(granted->notice.value_or(Notice{}).text, "You've received..\n1 Transfer Tokens!\n");
    EXPECT_EQ(settings.get(keys::gears), 10);
}

// At level 20 with 10 Gears, the level's tokens and no vouchers.
TEST_F(LiveData, TheRewardsTellWhatEachGiftReallyChanged) {
    const int level20 = GameData::minTransferTokensFromLevel(20);
    const CarId car = {"cup20", 18};
    const std::string carLine =
        DriverNames::getSeriesNiceName(car.carset) + " " + *device.cars.getName(car) + " Car!\n";
    // Each row tells the change that remains after the limits. With 10 Gears a gift of -50 takes
    // 10. With two tokens above those of level 20 a gift of -5 takes 2, and with none above it
    // takes nothing, so no line is told for it.
    const struct {
        int tokens;
        DataTable gifts;
        std::string told;  // after "You've received..\n", or nothing for no popup
    } cases[] = {
        {level20 + 2, {{"RewardGears", "-50"}, {"RewardTokens", "-5"}}, "-10 Gears!\n-2 Transfer Tokens!\n"},
        {level20, {{"RewardGears", "-50"}, {"RewardTokens", "-5"}}, "-10 Gears!\n"},
        {level20, {{"RewardTokens", "-5"}, {"RewardAltVouchers", "-1"}}, ""},
        {level20, {{"RewardTokens", "-5"}, {"RewardAltVouchers", "2"}}, "2 Alt Paint Vouchers!\n"},
        {level20, {{"RewardAltVouchers", "-1"}, {"RewardCar", "cup2018"}}, carLine},
    };
    for (const auto& [tokens, gifts, told] : cases) {
        SCOPED_TRACE(told);
        Settings player;
        player.set(keys::level, 20);
        player.set(keys::gears, 10);
        player.set(keys::transferTokens, tokens);
        const std::optional<GrantedGifts> granted = applyGifts(player, device.cars, gifts);
        ASSERT_TRUE(granted);
        EXPECT_EQ(granted->keys.size(), gifts.size()) << "each gift is claimed, whatever it changed";
        if (told.empty()) {
            EXPECT_FALSE(granted->notice);
        } else {
            EXPECT_EQ(granted->notice.value_or(Notice{}).text, "You've received..\n" + told);
        }
    }
}

TEST_F(LiveData, ANegativeGiftTakesNoMoreThanThePlayerHasAndLeavesTheTransfersMade) {
    const int level20 = GameData::minTransferTokensFromLevel(20);
    // Transfers made are tokens less left, and that difference must survive the gift. In the first
    // row 8 - 2 = 6 transfers were made; 5 tokens go, 3 stay, and left becomes 3 - 6 = -3. In the
    // last row the tokens stop at those of level 20, so 2 of the 5 go and left falls from 1 to -1.
    const struct {
        int level, tokens, left, taken;
        int keptTokens, keptLeft;
    } cases[] = {
        {1, 8, 2, 5, 3, -3},  // six transfers stand on three tokens
        {1, 4, 3, 10, 0, -1},
        {1, 4, 4, 10, 0, 0},
        {20, level20 + 2, 1, 5, level20, -1},  // a load would give the level's tokens back
    };
    for (const auto& [level, tokens, left, taken, keptTokens, keptLeft] : cases) {
        settings.set(keys::level, level);
        settings.set(keys::transferTokens, tokens);
        settings.set(keys::transfersLeft, left);
        applyGifts(settings, device.cars, {{"RewardGears", "-50"}, {"RewardTokens", std::to_string(-taken)}});
        // Merges the player's own progress back in, so the expectations hold after a load too: the
        // merge must not return what the gift took.
        mergeCloudSave(settings, device.cars, {{"AutosavePlayerProgress", JSONifyPlayerProgress(settings)}});
        EXPECT_EQ(settings.get(keys::gears), 0);
        EXPECT_EQ(settings.get(keys::transferTokens), keptTokens) << level << " " << tokens << " " << taken;
        EXPECT_EQ(settings.get(keys::transfersLeft), keptLeft) << level << " " << tokens << " " << taken;
    }
}

// The cars by which a live moment is read.
class TitleData : public testing::Test {
protected:
    Settings noSave;
    ModData noMods{noSave, "no-mods"};
    DriverNames cars{noSave, noMods};
};

TEST_F(TitleData, VersionsCompareNumberByNumber) {
    // Parts are compared as numbers, so 1.2.10 is newer than 1.2.9, which a comparison of text
    // would reverse. Parts that one side lacks do not count: 1.2 satisfies 1.2.1. An empty or
    // malformed latest version shuts nobody out.
    const struct {
        std::string_view version, latest;
        bool upToDate;
    } cases[] = {{"1.2.10", "1.2.11", false}, {"1.2.10", "1.2.9", true}, {"1.2", "1.2.1", true},  {"1.9.9", "2", false},
                 {"2.0.0", "1.9.9", true},    {"1.0.0", "", true},       {"1.0.0", "1.x.5", true}};
    for (const auto& [version, latest, upToDate] : cases) EXPECT_EQ(isUpToDate(version, latest), upToDate) << latest;
}

TEST_F(TitleData, TheTimeTrialNeedsACircuitAndTheLatestVersion) {
    const DataTable running = {{"LiveTimeTrial", "Daytona"}, {"LiveTimeTrialActive", "Yes"}, {"TargetVersion", "1.0"}};
    // A circuit that is present but empty leaves the flag as published, while a missing one, a
    // newer TargetVersion or no table at all clears both settings.
    const struct {
        std::optional<DataTable> table;
        std::string circuit;
        int active;
    } cases[] = {{running, "Daytona", 1},
                 {changed(running, "TargetVersion", "1.1"), "", 0},
                 {changed(running, "LiveTimeTrialActive", "No"), "Daytona", 0},
                 {changed(running, "LiveTimeTrial", ""), "", 1},
                 {changed(running, "LiveTimeTrial", std::nullopt), "", 0},
                 {std::nullopt, "", 0}};
    for (const auto& [table, circuit, active] : cases) {
        Settings settings;
        // The running trial is applied first, so that a value the second table fails to clear
        // shows up as a leftover.
        applyTitleData(settings, cars, running, "1.0");
        applyTitleData(settings, cars, table, "1.0");
        EXPECT_EQ(settings.get(keys::liveTimeTrial), circuit);
        EXPECT_EQ(settings.get(keys::liveTimeTrialActive), active);
    }
}

TEST_F(TitleData, AMomentLeavesNothingToTheNextAndOneThatCannotBeRacedIsNotPublished) {
    Settings settings;
    applyTitleData(settings, cars, moment, "1");
    applyTitleData(settings, cars, changed(changed(moment, "MomentCriteria3", std::nullopt), "MomentMods", ""), "1");
    EXPECT_EQ(settings.get(keys::momentName), "Last Lap");
    EXPECT_FALSE(settings.has(keys::momentCriteria(3)));
    EXPECT_FALSE(settings.has(keys::liveMomentMods));

    applyTitleData(settings, cars, changed(moment, "MomentMods", "rain"), "1");
    EXPECT_EQ(settings.get(keys::momentName), "Last Lap");
    EXPECT_FALSE(settings.has(keys::liveMomentMods)) << "the race goes without a modifier that it does not know";

    // Each table has one fault that rules the moment out: not public, no track, an AI level above
    // 15, a car that is not accepted, an unknown kind of criterion. Unlike the unknown modifier
    // above, these drop the whole moment.
    for (const DataTable& unusable :
         {changed(moment, "MomentVisibility", "Private"), changed(moment, "MomentTrack", {}),
          changed(moment, "MomentAILevel", "16"), changed(moment, "MomentCar", "cup20livery110"),
          changed(moment, "MomentCriteria1", "FinishPosition,1")}) {
        // A good moment goes first so that the faulty one has something to clear. SpecialEvent
        // travels in the same table and must still arrive, as a refused moment does not hold back
        // the other values.
        applyTitleData(settings, cars, moment, "1");
        applyTitleData(settings, cars, changed(unusable, "SpecialEvent", "cup24Final4"), "1");
        EXPECT_EQ(settings.get(keys::momentName), "");
        EXPECT_FALSE(settings.has(keys::momentCar));
        EXPECT_EQ(settings.get(keys::specialEvent), "cup24Final4");
    }
}

TEST_F(TitleData, AMomentsValuesAreJudgedTogetherAndTheMenuAndTheEventsAgree) {
    const auto with = [](std::initializer_list<std::pair<std::string, std::string>> values) {
        DataTable table = moment;
        for (const auto& [key, value] : values) table[key] = value;
        return table;
    };
    // At AI level 5 the race runs 8 laps at Daytona and 20 at Bristol.
    const struct {
        // The lap may equal the length of the race but not exceed it: 8 passes at level 5, while 9
        // fails there and passes at level 8. A series needs the car's number, not its carset, so
        // cup24 takes cup20livery9 and refuses cup20livery18.
        DataTable table;
        bool raced;
    } cases[] = {
        {moment, true},
        {with({{"MomentLap", "0"}}), true},
        {with({{"MomentLap", "9"}}), false},
        {with({{"MomentLap", "1000000"}}), false},
        {with({{"MomentLap", "9"}, {"MomentAILevel", "8"}}), true},
        {with({{"MomentLap", "20"}, {"MomentTrack", "8"}}), true},
        {with({{"MomentLap", "21"}, {"MomentTrack", "8"}}), false},
        {with({{"MomentSeries", "cup24"}}), false},
        {with({{"MomentSeries", "cup24"}, {"MomentCar", "cup20livery9"}}), true},
        {with({{"MomentSeries", ""}}), true},
    };
    // Asks both readers of the stored moment, the events for its chapter and the menu for its
    // text, and returns the answer they must share.
    const auto announced = [&](const Settings& settings) {
        EventData events(settings, cars);
        const bool listed = events.findChapter(4, 9).has_value();
        const bool onMenu = LiveTexts::read(settings, events, true).challenge.starts_with("Live Moments Challenge");
        EXPECT_EQ(listed, onMenu) << "the main menu and the events disagree";
        return listed;
    };
    for (const auto& [table, raced] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        Settings read;
        applyTitleData(read, cars, table, "1");
        EXPECT_EQ(!read.get(keys::momentName).empty(), raced);
        EXPECT_EQ(announced(read), raced);

        // As a game that took each value alone has stored them.
        Settings stored;
        // setNamed stores the published values without the judgement of applyTitleData, so the
        // readers have to refuse the bad combinations themselves.
        for (const auto& [key, value] : table) stored.setNamed(key, value);
        EXPECT_EQ(announced(stored), raced);
    }
}

TEST_F(TitleData, AGridOrderOrACriterionNamingACarThatTheSeriesLacksIsLeftOut) {
    const auto announced = [&](const Settings& settings) {
        EventData events(settings, cars);
        const bool onMenu = LiveTexts::read(settings, events, true).challenge.starts_with("Live Moments Challenge");
        EXPECT_EQ(events.findChapter(4, 9).has_value(), onMenu) << "the main menu and the events disagree";
        return onMenu;
    };
    // The moment's field is of cup20, which has cars 24 and 9 but no 23. Without a series it is of its car's carset:
    // cup24 has cars 23 and 9 but no 18.
    const DataTable ofItsCar = changed(changed(moment, "MomentSeries", ""), "MomentCar", "cup24livery9");
    // A number has to belong to the field where it names a car. WreckTotalCars,23 fits cup20
    // because its 23 does not name one, and the entries player and x of a grid order are no car
    // numbers either.
    const struct {
        const DataTable& moment;
        std::string key, value;
        bool fits;
    } cases[] = {{moment, "MomentCustomField", "23,player", false},
                 {moment, "MomentCustomField", "player,24,x,9", true},
                 {moment, "MomentCriteria2", "CarWrecks,23", false},
                 {moment, "MomentCriteria2", "Top3Finish,24", true},
                 {moment, "MomentCriteria5", "CarAvoidsWreckAlso,23", false},
                 {moment, "MomentCriteria2", "WreckTotalCars,23", true},
                 {ofItsCar, "MomentCustomField", "18,player", false},
                 {ofItsCar, "MomentCustomField", "23,player,x,9", true},
                 {ofItsCar, "MomentCriteria2", "CarAvoidsWreck,18", false},
                 {ofItsCar, "MomentCriteria2", "Top3Finish,23", true}};
    for (const auto& [published, key, value, fits] : cases) {
        SCOPED_TRACE(valueIn(published, "MomentCar").value_or("") + " " + key + " " + value);
        Settings read;
        applyTitleData(read, cars, changed(published, key, value), "1");
        EXPECT_EQ(read.get(keys::momentName), "Last Lap") << "the race goes without what it cannot use";
        EXPECT_EQ(read.find(storedMomentKey(key)) != nullptr, fits);
        EXPECT_TRUE(announced(read));

        // As a game that took it without its series has stored it.
        read.setNamed(storedMomentKey(key), value);
        EXPECT_EQ(announced(read), fits);
    }
}

// Any change of the id shows the news, even back to 0.
TEST_F(TitleData, NewsIsShownOnceForEachId) {
    // The rows share these settings, so their order matters: each is judged against the id left by
    // the rows before. The first 0 shows nothing, as new settings count as id 0. The text "soon"
    // is no number and leaves 7 in place, so the 7 after it stays quiet.
    Settings settings;
    const struct {
        std::string id;
        bool shown;
    } inTurn[] = {{"0", false}, {"7", true}, {"7", false}, {"soon", false}, {"7", false}, {"3", true}, {"0", true}};
    for (const auto& [id, shown] : inTurn) {
        const DataTable table = {{"MessageAlert", "Hello"}, {"MessageAlertId", id}};
        EXPECT_EQ(applyTitleData(settings, cars, table, "1").has_value(), shown) << id;
    }
}

}  // namespace
}  // namespace corvane::test
